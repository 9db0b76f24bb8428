/*
 * Turns the gift record into column texts, pairing update names with values by position; a new
 * row's values throw unless an account is loaded.
 */
#include "game/model/ThreeDayLuxuryGIftVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> ThreeDayLuxuryGIftVO::InitDefaultValue() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), "0", "");
}

std::vector<std::string> ThreeDayLuxuryGIftVO::UpdateKey() const {
    return {"Stage", "LastTime"};
}

std::vector<std::string> ThreeDayLuxuryGIftVO::UpdateValue() const {
    return model::ValueList(Stage, LastTime);
}
