/*
 * Keeps the realm counts as a comma-joined text for storage and as a list for use; Getting must
 * follow a change to the list, because the stored values come from the text.
 */
#include "game/model/anto_setting_vo.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> anto_setting_vo::SetInstaceString() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), animal_setting_anto, "", "");
}

std::vector<std::string> anto_setting_vo::GetMySqlUpdateCharacter() const {
    return {"animal_setting_anto"};
}

std::vector<std::string> anto_setting_vo::SetMySqlUptadeString() const {
    return model::ValueList(animal_setting_anto);
}

// A failed parse leaves the old animal_anto, since the assignment comes last.
void anto_setting_vo::setting() { animal_anto = model::ParseIntList(animal_setting_anto, ',', "hidden-realm progress"); }

void anto_setting_vo::Getting() { animal_setting_anto = model::JoinInts(animal_anto, ','); }
