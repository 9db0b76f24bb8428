/*
 * Turns a treasure into value lists for storage: a full row, and a three-column update whose names
 * and values pair by position.
 */
#include "game/model/UserExtractVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> UserExtractVO::FillMySqlite() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), herouid, uid, name, lv, exp, "");
}

std::vector<std::string> UserExtractVO::GetMySqlUpdateCharacter() const {
    return {"herouid", "extractlv", "extractExp"};
}

std::vector<std::string> UserExtractVO::SetMySqlInstaceString() const {
    return model::ValueList(herouid, lv, exp);
}
