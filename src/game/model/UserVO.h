#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The server's `versions` row.
class Dispose {
public:
    std::string version;  // column `Version`, compared with the versions this client accepts
    int Activity = 0;  // the server's activity (festival) number
};

// Carries the version row in `Dispose`; the other fields are set by no operation.
class UserVO : public BaseVO {
public:
    std::string uid;
    std::string username;
    std::string password;
    std::string loginDate;
    std::string nowDate;
    int Cheating = 0;
    int Download = 0;
    ::Dispose Dispose;

    std::vector<std::string> SetInstaceString() const override;
};
