#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The player's recharge journal, table `sumjournal`.
class JournalVO : public BaseVO {
public:
    int id = 0;
    std::string uid;
    float SumRecharge = 0;  // yuanbao credited by recharges and market income
    float expenditure = 0;  // yuanbao spent
    float balance = 0;
    float number = 0;  // number of spends
    int Rechargenumber = 0;
    float amount = 0;  // paid in before any bonus rate
    int EquityNumber = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
