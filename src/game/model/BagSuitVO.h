#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The suit record of one worn item, table `bag_suits`.
class BagSuitVO : public BaseVO {
public:
    std::string uid;  // not stored
    std::string heroid;
    int type = 0;
    int value = 0;
    int equiptype = 0;

    std::vector<std::string> FillMySqlite() const override;
};
