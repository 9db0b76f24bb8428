/*
 * Charges a workshop order and hands out its result as one unit. Pay checks the price against
 * memory, then against the stored purse inside a transaction; gold and exploits go first,
 * materials next, and the grant, the piece and gem notifications and the order's store step follow
 * before the commit. The stacks and pieces are written by the handlers of the notifications sent
 * here. Leaving before Keep restores the saved memory, and an uncommitted transaction rolls its
 * rows back.
 */
#include "game/cloud/crafting/WorkshopProxy.h"

#include <string>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WorkshopOrder.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// One name can lie in several stacks, kept apart by antoUse, so their numbers are added: stacks of
// 3 and 4 count as 7.
std::int64_t Held(const std::string& name) {
    std::int64_t held = 0;
    if (!SumSave::CrtAllConsumables) return 0;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        if (stack && stack->name == name) held += stack->number;
    }
    return held;
}

// The first shortage of the order against a purse and the held stacks, "" when none.
std::string Shortage(const WorkshopOrder& order, std::int64_t gold, std::int64_t exploits) {
    if (gold < order.gold) return "金币不足";
    if (exploits < order.exploits) return order.shortExploits;
    for (const auto& [name, count] : order.materials) {
        if (Held(name) < count) return name + "不足";
    }
    return {};
}

}  // namespace

WorkshopProxy::WorkshopProxy() : BaseProxy(NAME) {}

void WorkshopProxy::Pay(const std::shared_ptr<WorkshopOrder>& order) {
    if (!order) return;
    // Cleared first so a reused order shows no earlier result. Pay itself writes a refusal only
    // for a shortage; paid false without one means something else stopped the payment.
    order->paid = false;
    order->refusal.clear();
    if (!SumSave::UserBase) {
        engine::Log::Warning("工坊付款 before sign-in: nothing is paid");
        return;
    }
    auto& base = *SumSave::UserBase;
    if (std::string why = Shortage(*order, base.Money, base.MilitaryExploits); !why.empty()) {
        order->refusal = why;
        return;
    }
    if (!OpenMySqlDB()) return;

    cloud::UndoOnFailure undo;
    undo.Save(base.Money).Save(base.MilitaryExploits).Save(SumSave::CrtAllConsumables).Save(SumSave::UserConsumables);
    undo.Save(SumSave::CrtAllBag).Save(SumSave::CrtGems);
    // The bag list holds shared pointers, so its saved copy does not cover edits inside a piece;
    // each piece is saved by value.
    for (const auto& piece : order->pieces) {
        if (piece) undo.Save(*piece);
    }
    for (const auto& gem : order->gems) {
        if (gem) undo.Save(*gem);
    }
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;

    // The stored purse decides: another client may have spent from it since sign-in.
    std::int64_t gold = 0;
    std::int64_t exploits = 0;
    {
        auto row = MysqlDb->ExecuteQuery(
            cloud::statements::kReadPurse, {Uid()});
        bool found = false;
        while (row->Read()) {
            gold = row->GetInt64("Money");
            exploits = row->GetInt64("MilitaryExploits");
            found = true;
        }
        if (!found) {
            engine::Log::Warningf("工坊付款: no User_Base row of {}: nothing is paid", Uid());
            return;
        }
    }
    // Stored gold of 80 against a price of 100 is refused even if memory said 120; the purse in
    // memory takes the stored values, and Keep stops the undo from bringing the old ones back.
    if (std::string why = Shortage(*order, gold, exploits); !why.empty()) {
        base.Money = static_cast<int>(gold);
        base.MilitaryExploits = static_cast<int>(exploits);
        undo.Keep();
        order->refusal = why;
        return;
    }
    // A price of zero would change no row and fail the one-row check below, so an order paid in
    // materials alone skips this step.
    if (order->gold != 0 || order->exploits != 0) {
        const std::string g = std::to_string(order->gold);
        const std::string e = std::to_string(order->exploits);
        mysqlReader = MysqlDb->ExecuteQuery(
            cloud::statements::kSpendPurse,
            {g, e, Uid(), g, e});
        if (mysqlReader->RecordsAffected() != 1) {
            engine::Log::Warningf("工坊付款: the purse of {} did not change: nothing is paid", Uid());
            return;
        }
        gold -= order->gold;
        exploits -= order->exploits;
        LogList(order->reason + " 金币 -" + g + "总" + std::to_string(gold) + " 战功 -" + e);
        base.Money = static_cast<int>(gold);
        base.MilitaryExploits = static_cast<int>(exploits);
    }
    if (!order->materials.empty()) {
        for (const auto& [name, count] : order->materials) Common::Addition::DropBag(name, -count, 3, 1);
        SendNotification(NotiList::RefreshConsumables);
        // RefreshConsumable empties the pending list only after the stacks are stored, so entries
        // still here mean that write did not happen.
        if (!SumSave::UserConsumables.empty()) {
            engine::Log::Warningf("工坊付款: the stacks of {} were not written: nothing is paid", Uid());
            return;
        }
    }

    if (order->grant) order->grant(*order);
    for (const auto& piece : order->pieces) {
        if (piece) SendNotification(NotiList::RefreshEquip, piece);
    }
    if (!order->removePieces.empty()) SendNotification(NotiList::Sale_Equips, order->removePieces);
    if (!order->gems.empty()) SendNotification(NotiList::Refresh_Gems, order->gems);
    if (!order->newGems.empty()) SendNotification(NotiList::Crate_Gems, order->newGems);
    if (order->store) order->store();
    // Keep comes after Commit: a commit that throws still finds the saved copies and puts memory
    // back.
    all.Commit();
    undo.Keep();
    CloseMySqlDB();
    order->paid = true;
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyMoney);
}
