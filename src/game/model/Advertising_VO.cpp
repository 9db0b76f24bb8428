/*
 * Supplies a fixed row of values around the account uid, ignoring the fields.
 */
#include "game/model/Advertising_VO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> Advertising_VO::SetMySqlInstaceString() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), "5", "20", "5");
}
