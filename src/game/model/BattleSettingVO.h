#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// Automatic potion settings, table `Base_BattleSetting` keyed by `userid`.
class BattleSettingVO : public BaseVO {
public:
    int ID = 1;  // not stored
    std::string hp;  // potion used for HP
    int hpValue = 0;  // HP percentage below which it is used
    std::string mp;
    int mpValue = 0;
    std::string moment;  // instant HP and MP potion
    int momentValue = 0;
    std::string auxiliary;

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
