#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The player's currencies and account values: one `User_Base` row per account and zone.
class UserBaseVO : public BaseVO {
public:
    std::string uid;  // account uid, 32 lowercase hexadecimal digits
    int Money = 0;  // gold
    int Evil = 0;
    int Silver = 0;  // spent before yuanbao
    float VIPDiamonds = 0;  // yuanbao
    int physical = 100;  // stamina
    std::string MemberTime;
    int BagPage = 2;
    int MilitaryExploits = 0;  // also the boss points of the pet screens
    float SumRecharge = 0;  // total paid in by recharges and market income
    int SumRechargeLv = 0;
    int EquityNumberLv = 0;  // VIP level

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
