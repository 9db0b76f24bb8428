#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The guild of a zone, one row of `db_gh` per zone.
class GHVO : public BaseVO {
public:
    std::string name;  // "Quorvane公会<zone>区" at creation
    int lv = 1;
    int exp = 0;
    int hp = 0;
    int magicattack = 0;
    int damage = 0;
    int taoism = 0;
    int def = 0;
    int magicdef = 0;
    int hit = 0;
    int skillbuff = 0;

    // Names the guild after the current zone.
    GHVO();

    std::vector<std::string> GetUpdataCols() const;
    std::vector<std::string> GetUpdataColsValue() const;

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
