#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The advertisement-reward counters, table `advertising`.
class Advertising_VO : public BaseVO {
public:
    std::string useruid;
    int advertisingCount = 0;  // rewards left today
    int award = 0;
    int maxCount = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
};
