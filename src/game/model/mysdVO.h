#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One small record of four tables: fate-temple seats (`mysd`, `mysd_count`), guild members
// (`user_gh`) and first-of-class holders (`txdy_db`).
class mysdVO : public BaseVO {
public:
    std::string name;
    std::string uid;
    int par = 0;
    int count = 0;
    int id = 0;
    std::string check;  // user_gh: daily counters joined by ","
    int attack = 0;
    int attack2 = 0;
};
