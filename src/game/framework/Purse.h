#pragma once

#include <string>

class BasePanel;
namespace MVC {
class BaseMono;
}

namespace framework {

// Payments a screen takes before it grants, each answering whether it was taken: the currency path
// reports a failed write itself ("网络链接失败") and leaves the purse as it was, so a caller that
// grants only on true never grants what was not paid.

// Gold out through the currency path (a price of 0 or less takes nothing and is taken).
bool ChargeGold(MVC::BaseMono& screen, int gold);
// Yuanbao (silver first, then yuanbao) through the screen's silver-coin path.
bool PayYuanbao(BasePanel& screen, int price, const std::string& reason);

}  // namespace framework
