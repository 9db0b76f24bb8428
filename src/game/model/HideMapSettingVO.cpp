/*
 * Turns the hidden-realm record into text values: a full row led by "0" and the account uid, and
 * an update whose column names and values run in the same order.
 */
#include "game/model/HideMapSettingVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> HideMapSettingVO::SetInstaceString() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), time, pos, number, type, moenyOpen);
}

std::vector<std::string> HideMapSettingVO::GetUpdateCharacter() const {
    return {"time", "pos", "number", "type", "moenyOpen"};
}

std::vector<std::string> HideMapSettingVO::SetUptadeString() const {
    return model::ValueList(time, pos, number, type, moenyOpen);
}
