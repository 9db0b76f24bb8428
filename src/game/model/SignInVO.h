#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The daily sign-in row of `usersignininfo`.
class SignInVO : public BaseVO {
public:
    int ID = 1;  // not stored
    std::string time;  // date of the last sign-in, "yyyy-MM-dd"
    int ReceiveDay = 0;
    int ConsecutiveDay = 0;
    int UseExp = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
