#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The server's feature switches, the single row of `base_openbool`; a switch is on when not 0.
class OpenBoolVO : public BaseVO {
public:
    int gh = 0;
    int mrt = 0;
    int cj = 0;  // achievements: screen opens when not 0, progress counts only at 1
    int rw = 0;
    int fssg = 0;
    int szhc = 0;
    int srsx = 0;
    int erqu = 0;
    int xsch = 0;
    int zbhc = 0;
    int mian = 0;
    int shuang = 0;  // double experience at 1
    int cw = 0;  // pets at 1
    int ces = 0;  // tester sign-in

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
