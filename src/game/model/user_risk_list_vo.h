#pragma once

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
    int risk_damage = 0;
    int risk_attacked = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
