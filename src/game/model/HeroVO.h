#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One hero of the player, a row of `user_base_hero`.
class HeroVO : public BaseVO {
public:
    std::string UserID;  // owner's account uid (column `useuid`)
    std::string HeroID;  // the hero's own id (column `HeroId`)
    std::string Name;
    int Type = 0;  // 1 warrior, 2 mage, 3 Taoist
    int Lv = 0;
    std::int64_t Exp = 0;  // experience inside the current level
    int StatPoints = 0;
    int SelectPos = 0;  // 1 marks the leading hero

    std::vector<std::string> GetString() const override;
    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetCharacter() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
};
