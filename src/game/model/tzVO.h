#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A suit record of `db_tz`; no service reads it.
class tzVO : public BaseVO {
public:
    int par = 0;
    std::string name;
    int hp = 0;
    int mp = 0;
    int ac = 0;
    int mac = 0;
    int dc = 0;
    int mc = 0;
    int sc = 0;
    std::string uid;
};
