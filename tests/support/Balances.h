#pragma once

// A signed-in player's balance as a test sets it: the same in memory and in the `User_Base` row,
// since the game changes balances by additive statements on the row and then takes the stored value.

#include <string>

#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestRows.h"

namespace testsupport {

inline void HoldMoney(long long value) {
    Common::SumSave::UserBase->Money = static_cast<int>(value);
    Query("UPDATE `User_Base` SET `Money` = ? WHERE `uid` = ?", {std::to_string(value), Common::SumSave::UserBase->uid});
}
inline void HoldSilver(long long value) {
    Common::SumSave::UserBase->Silver = static_cast<int>(value);
    Query("UPDATE `User_Base` SET `Silver` = ? WHERE `uid` = ?", {std::to_string(value), Common::SumSave::UserBase->uid});
}
inline void HoldYuanbao(double value) {
    Common::SumSave::UserBase->VIPDiamonds = static_cast<float>(value);
    Query("UPDATE `User_Base` SET `VIPDiamonds` = ? WHERE `uid` = ?",
          {std::to_string(value), Common::SumSave::UserBase->uid});
}
inline void HoldExploits(long long value) {
    Common::SumSave::UserBase->MilitaryExploits = static_cast<int>(value);
    Query("UPDATE `User_Base` SET `MilitaryExploits` = ? WHERE `uid` = ?",
          {std::to_string(value), Common::SumSave::UserBase->uid});
}

// The silver points of the player's `user_silvercoin` row of the zone (its total kept), the same
// in memory: the game adds to the row and then takes what it holds.
inline void HoldSilverPoints(int points) {
    using Common::SumSave;
    const std::string uid = SumSave::UserBase->uid;
    const std::string zone = std::to_string(SumSave::Tap_server);
    if (Query("SELECT `id` FROM `user_silvercoin` WHERE `uid` = ? AND `par` = ?", {uid, zone}).empty()) {
        Query("INSERT INTO `user_silvercoin` (`uid`, `par`) VALUES (?, ?)", {uid, zone});
    }
    Query("UPDATE `user_silvercoin` SET `SilverCount` = ? WHERE `uid` = ? AND `par` = ?",
          {std::to_string(points), uid, zone});
    SumSave::UserSilverCount = points;
}

} // namespace testsupport
