/*
 * Writes a pet as a full row or as an update of three columns; the remaining fields appear in the
 * row list only.
 */
#include "game/model/UserPetVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> UserPetVO::SetInstaceString() const {
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), uid, IsSelect, Lv, type, Name, Exp, SkillLv, Advanced);
}

std::vector<std::string> UserPetVO::FillMySqlite() const { return SetInstaceString(); }

std::vector<std::string> UserPetVO::GetUpdateCharacter() const {
    return {"IsSelect", "Lv", "SkillLv"};
}

// Same order as GetUpdateCharacter: a new column needs its place in both lists.
std::vector<std::string> UserPetVO::SetUptadeString() const {
    return model::ValueList(IsSelect, Lv, SkillLv);
}

std::vector<std::string> UserPetVO::SetMySqlUptadeString() const { return SetUptadeString(); }
