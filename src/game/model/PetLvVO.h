#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A pet's upgrade bonuses, a row of `petuplv` found by `uid`.
class PetLvVO : public BaseVO {
public:
    std::string uid;  // the pet uid
    int hp = 0;
    int def = 0;
    int magicdef = 0;
    int damage = 0;
    int healHp = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
