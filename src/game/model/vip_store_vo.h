#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One offer of the VIP store `vipstore`.
class vip_store_vo : public BaseVO {
public:
    int index = 0;
    std::string store_name;  // "name*count"
    int store_price = 0;
    int store_unit = 0;  // currency number; 1 is gold
    int store_maxnumber = 0;
    int store_type = 0;
    int StdMode = 3;

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
