#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A gem, a row of `user_gem` found by `uid`.
class Gem_VO : public BaseVO {
public:
    std::string useruid;
    std::string uid;
    std::string herouid;  // the hero the gem is set for
    std::string name;
    int type = 0;
    int lv = 0;  // experience to the next level: SumSave::GemUpLvNeed[lv]
    int exp = 0;
    int index = 0;  // kind 1 to 12, 0 for none
    int pos = 0;
    int OverLap = 0;  // above 1: locked
    bool exist = false;

    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
};
