#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"
#include "game/model/OrderedMap.h"

// One festival-shop offer of `festivalactivity`.
class FestivalActivity_VO : public BaseVO {
public:
    std::string resultvalue;  // entries "name*count" separated by blanks
    int resulttype = 0;
    std::string need;  // the price, same form
    model::OrderedMap<std::string, int> results;
    model::OrderedMap<std::string, int> needs;
};
