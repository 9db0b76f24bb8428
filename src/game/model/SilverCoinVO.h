#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The silver-coin statistics row of `silvercoinstatistics`. Its update pair is named crosswise:
// SetMySqlInstaceString gives the column names and GetMySqlUpdateCharacter the values.
class SilverCoinVO : public BaseVO {
public:
    std::string uid;
    int overBlance = 0;  // total silver gained
    int expenditure = 0;  // total silver spent
    int balance = 0;  // raised by every gain

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
