/*
 * Turns a pet's bonuses into text values: the insert carries account and pet uid, the update just
 * the five bonuses, names and values in the same order.
 */
#include "game/model/PetLvVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> PetLvVO::SetMySqlInstaceString() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), uid, hp, def, magicdef, damage, healHp);
}

std::vector<std::string> PetLvVO::GetUpdateCharacter() const {
    return {"hp", "def", "magicdef", "damage", "healHp"};
}

std::vector<std::string> PetLvVO::SetUptadeString() const {
    return model::ValueList(hp, def, magicdef, damage, healHp);
}
