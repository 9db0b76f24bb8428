#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One redeem code of the shared table `Exchange`; the redeem operations read and write the row.
class ExchangeVO : public BaseVO {
public:
    std::string inputvalue;  // the code, the table's key
    std::string Exchange;
    std::string ExchangeNumber;  // the reward named by PropType
    int Download = 0;  // single-use flag
    int PropLv = 0;  // the zone the code is limited to, 0 for all
    std::string PropType;
    std::string type;
};
