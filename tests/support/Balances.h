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

} // namespace testsupport
