#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A player's standing on a wild map, a row of `user_base_risk_values`.
class user_risk_list_vo : public BaseVO {
public:
    int id = 0;
    std::string uid;  // column `risk_uid`
    int risk_type = 0;
    std::string risk_value;  // hero values joined by "|"
    // Damage grows with every fight and a single roll may pass 2^31: 64 bits in memory and row.
    std::int64_t risk_damage = 0;
    int risk_attacked = 0;
    // What the row held when it was last read or written by this client, so a write adds only
    // this client's own gain to its own row (other clients of the zone write theirs meanwhile).
    std::int64_t stored_damage = 0;
    int stored_attacked = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
