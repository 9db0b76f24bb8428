#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/BaseVO.h"

// A stack of a consumable or material; in the pending list a negative count spends.
class Bag_Consumables_VO : public BaseVO {
public:
    std::string HeroUid;  // not stored
    std::string uid = engine::Guid::NewText();
    std::string name;
    std::string stdMode;  // kind, e.g. "Skill" or "Material"
    int number = 0;
    int antoUse = 1;  // automatic use switch
    bool isCoding = true;  // not stored
    float CD = 5;  // cooldown seconds of a potion in battle
    int Replyvolume = 0;
    int ReplyType = 0;
    bool list = true;  // not stored
    int index = 1;  // not stored

    // Adds `amount` (negative spends) in 64 bits, held inside int: a stack at the largest count
    // stays there instead of wrapping negative and being dropped.
    void AddNumber(std::int64_t amount);

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
