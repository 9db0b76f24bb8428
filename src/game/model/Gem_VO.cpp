/*
 * Builds a gem's full row, with the owner taken from the record itself, and its update lists,
 * whose orders must agree.
 */
#include "game/model/Gem_VO.h"

#include "game/model/ValueText.h"

std::vector<std::string> Gem_VO::FillMySqlite() const {
    return model::ValueList("0", useruid, herouid, uid, name, type, lv, exp, index, pos);
}

std::vector<std::string> Gem_VO::GetUpdateCharacter() const {
    return {"herouid", "lv", "exp"};
}

std::vector<std::string> Gem_VO::SetUptadeString() const {
    return model::ValueList(herouid, lv, exp);
}
