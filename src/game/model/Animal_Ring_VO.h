#pragma once

#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/BaseVO.h"

// A soul ring: a row of `Bag_Animal_Ring` while in the bag, of `Hero_Animal_Ring` while worn.
class Animal_Ring_VO : public BaseVO {
public:
    std::string HeroID;  // the account uid in the bag, the hero id when worn
    std::string uid = engine::Guid::NewText();
    int type = 0;  // 1 to 12
    int lv = 0;
    int Pos = 0;  // slot, also the index into SumSave::ZodiacMaxAge
    int InitialGrow = 0;  // age
    int Damage = 0;
    int OneValue = 0;
    int TwoValue = 0;
    int OverLap = 0;  // 1: locked
    std::string Attribute;  // entries "kind index percent" joined by "+"
    bool Show = false;  // selection mark of the soul-ring screen

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
};
