/*
 * Keeps the player's place in the guide; `progress` is the one field its overrides write out.
 */
#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The player's novice-guide progress of `user_greentasknew`.
class GreenhandGuide_UserVO : public BaseVO {
public:
    std::string tableName = "user_greentask";
    // The insert values do not use this field; they take the uid from SumSave.
    std::string useruid;
    int taskid = 0;
    int progress = 0;
    int taskorder = 0;

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
