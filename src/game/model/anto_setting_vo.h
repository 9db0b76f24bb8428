#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The player's hidden-realm progress row of `anto_setting`: the best count per realm level.
class anto_setting_vo : public BaseVO {
public:
    std::string uid;  // not stored
    std::string animal_setting_anto = "0,0,0,0,0,0,0,0,0,0";
    std::vector<int> animal_anto = std::vector<int>(10, 0);

    // Reads animal_setting_anto into a new animal_anto, one entry per "," part. Throws
    // model::FormatError for a part that is not a decimal integer.
    void setting();
    // Writes animal_anto back into animal_setting_anto.
    void Getting();

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
};
