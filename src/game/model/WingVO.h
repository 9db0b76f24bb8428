#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A wing, a row of `wing` found by `id`.
class WingVO : public BaseVO {
public:
    int id = 0;
    std::string uid;  // owner's account uid
    std::string heroid;  // the wearing hero, the account uid while unworn
    int type = 0;
    std::string name;
    int pos = 0;
    std::string attributelist;
    std::string attributevalue;  // twelve decimal values separated by blanks
    int Hit_Point_Backstab = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
