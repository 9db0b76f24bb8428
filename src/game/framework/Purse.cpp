/*
 * Takes a payment by asking the screen to change the purse, then compares the record before and
 * after; that difference alone decides the answer. Prices of 0 or less return true before the
 * record is read.
 */
#include "game/framework/Purse.h"

#include "game/framework/BaseMono.h"
#include "game/framework/BasePanel.h"
#include "game/framework/NotiList.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

namespace framework {

namespace {

// With no user record the sum is 0 on both readings, so PayYuanbao answers false for a price of 1
// or more.
double SilverAndYuanbao() {
    const auto& base = Common::SumSave::UserBase;
    return base ? static_cast<double>(base->Silver) + static_cast<double>(base->VIPDiamonds) : 0.0;
}

}  // namespace

bool ChargeGold(MVC::BaseMono& screen, int gold) {
    if (gold <= 0) return true;
    const auto& base = Common::SumSave::UserBase;
    if (!base) return false;
    const int before = base->Money;
    screen.SendNotification(MVC::NotiList::Add_Money, -gold);
    // With 500 gold and a price of 120, this holds only if the record now shows 380.
    return base->Money == before - gold;
}

bool PayYuanbao(BasePanel& screen, int price, const std::string& reason) {
    if (price <= 0) return true;
    const double before = SilverAndYuanbao();
    screen.silverCoin(price, reason, 1);
    // Yuanbao is a float in the record: half a unit of slack for its rounding.
    return before - SilverAndYuanbao() >= static_cast<double>(price) - 0.5;
}

}  // namespace framework
