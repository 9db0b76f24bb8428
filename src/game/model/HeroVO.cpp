/*
 * Builds a hero's row in several forms. SetInstaceString is the shared full row behind
 * FillMySqlite and SetMySqlUptadeString, so a change to it reaches both.
 */
#include "game/model/HeroVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> HeroVO::GetString() const {
    // Differs from SetInstaceString by the zone placed right after the leading "0".
    return model::ValueList(
        "0", Common::SumSave::Tap_server, UserID, HeroID, Name, Type, Lv, Exp, StatPoints, SelectPos);
}

std::vector<std::string> HeroVO::SetInstaceString() const {
    return model::ValueList("0", UserID, HeroID, Name, Type, Lv, Exp, StatPoints, SelectPos);
}

std::vector<std::string> HeroVO::FillMySqlite() const { return SetInstaceString(); }

std::vector<std::string> HeroVO::SetMySqlUptadeString() const { return SetInstaceString(); }

std::vector<std::string> HeroVO::GetUpdateCharacter() const {
    return {"Lv", "Exp"};
}

std::vector<std::string> HeroVO::SetUptadeString() const {
    return model::ValueList(Lv, Exp);
}

std::vector<std::string> HeroVO::GetCharacter() const {
    // Names eight columns for the nine values of SetInstaceString, whose leading "0" has no name
    // here.
    return {"UserID", "HeroID", "Name", "Type", "Lv", "Exp", "StatPoints", "SelectPos"};
}
