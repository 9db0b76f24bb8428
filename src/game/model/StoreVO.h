#pragma once

#include <string>

// One NPC shop entry of `Store`.
class StoreVO {
public:
    int ID = 0;
    std::string Name;
    std::string StdMode;
    std::string GoodsType;
    int Price = 0;
    std::string icon;
};
