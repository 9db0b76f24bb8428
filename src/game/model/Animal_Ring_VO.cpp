/*
 * Turns a soul ring into database values: the full row for storing it, and the two columns that an
 * update rewrites.
 */
#include "game/model/Animal_Ring_VO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> Animal_Ring_VO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), HeroID, uid, type, lv, Pos, InitialGrow, Damage, OneValue,
        TwoValue, OverLap, Attribute);
}

std::vector<std::string> Animal_Ring_VO::FillMySqlite() const { return SetInstaceString(); }

// Names and values are matched by position, so this list and SetUptadeString must keep the same
// order.
std::vector<std::string> Animal_Ring_VO::GetUpdateCharacter() const {
    return {"OverLap", "Attribute"};
}

std::vector<std::string> Animal_Ring_VO::SetUptadeString() const {
    return model::ValueList(OverLap, Attribute);
}
