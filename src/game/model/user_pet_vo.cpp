#include "game/model/user_pet_vo.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> user_pet_vo::SetMySqlInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), pet_uid, pet_base_name, pet_lv, pet_exp, "", pet_skills,
        pet_reserve, pet_pos, pet_needs, pet_addlittle);
}

std::vector<std::string> user_pet_vo::GetMySqlUpdateCharacter() const {
    return {"pet_names", "pet_lv", "pet_exp", "pet_skills", "pet_reserve", "pet_needs", "pet_addlittle"};
}

std::vector<std::string> user_pet_vo::SetMySqlUptadeString() const {
    return model::ValueList(
        pet_base_name, pet_lv, pet_exp, pet_skills, pet_reserve, pet_needs, pet_addlittle);
}

namespace {
// A blank-separated list text of two or more values; shorter texts read as an empty list.
std::vector<int> ReadSlots(const std::string& text, std::string_view what) {
    const std::vector<std::string> parts = model::Split(text, ' ');
    std::vector<int> values;
    if (parts.size() < 2) return values;
    for (const std::string& part : parts) values.push_back(model::ParseInt32(part, what));
    return values;
}
} // namespace

void user_pet_vo::Init() {
    // The lists are rebuilt, not appended to, so reloading a record does not repeat its values.
    pet_needs_state = model::ParseIntList(pet_needs, ' ', "pet needs");
    addlittles = ReadSlots(pet_addlittle, "pet attribute points");
    pet_reserve_state = ReadSlots(pet_reserve, "pet reserve");
    pet_skill_state = ReadSlots(pet_skills, "pet skills");
    pet_names = model::Split(pet_base_name, ' ');
}

void user_pet_vo::SetInit() {
    pet_base_name = model::Join(pet_names, ' ');
    if (pet_needs_state.size() >= 2) pet_needs = model::JoinInts(pet_needs_state, ' ');
    pet_addlittle = model::JoinInts(addlittles, ' ');
    pet_skills = model::JoinInts(pet_skill_state, ' ');
    pet_reserve = model::JoinInts(pet_reserve_state, ' ');
}
