#include "game/cloud/shops/StoreProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/core/Balances.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/ReadDb.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/shops/rules/StoreRules.h"

using Common::SumSave;

StoreProxy::StoreProxy() : BaseProxy(NAME) {}

void StoreProxy::UpdateData() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectOrderASC("Store", "ID");
    SumSave::List<StoreVO> entries;
    cloud::ReadRecords<StoreVO>("Store", *mysqlReader, entries);
    SumSave::AllStore = std::move(entries);
    CloseMySqlDB();
}

void StoreProxy::Buy(const std::shared_ptr<StoreOrder>& order) {
    if (!order || !order->item) {
        engine::Log::Warning("购买商店物品 without an entry: nothing is bought");
        return;
    }
    order->bought = false;
    if (!SumSave::UserBase) {
        engine::Log::Warning("购买商店物品 before sign-in: nothing is bought");
        return;
    }
    const StoreVO& entry = *order->item;
    const int number = order->number;
    // Refused on what memory shows first, so a short purse costs no statement.
    if (std::string why = shops::rules::Refusal(entry, number, SumSave::UserBase->Money); !why.empty()) {
        cloud::ScreenCalls::Toast(why);
        return;
    }
    // Pieces of equipment are made before anything is paid; a name the item catalogue lacks
    // makes no piece and is refused.
    std::vector<std::shared_ptr<Bag_Base_VO>> pieces;
    if (shops::rules::SellsPieces(entry)) {
        for (int n = 0; n < number; ++n) {
            auto piece = Common::CrateStditems::CrateStditem(entry.Name, false, 0);
            if (!piece || piece->Name.empty()) {
                engine::Log::Warningf("购买商店物品: {} is no catalogue item: nothing is bought", entry.Name);
                cloud::ScreenCalls::Toast("该物品暂不出售");
                return;
            }
            pieces.push_back(std::move(piece));
        }
    }
    if (!OpenMySqlDB()) return;

    // Memory goes back with the rows when anything fails below.
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::UserBase->Money).Save(SumSave::CrtAllConsumables).Save(SumSave::UserConsumables);
    undo.Save(SumSave::CrtAllBag);
    db::Transaction both(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    // The stored gold decides (another grant may be on its way); the spend is conditional on it
    // covering the price, so a purchase elsewhere between the read and the write is never erased
    // (a cluster's nodes share no locks).
    const auto stored = cloud::StoredBalance(*MysqlDb, cloud::Balance::Money, Uid());
    if (!stored) {
        engine::Log::Warningf("购买商店物品: no User_Base row of {}: nothing is bought", Uid());
        return;
    }
    if (std::string why = shops::rules::Refusal(entry, number, static_cast<std::int64_t>(*stored)); !why.empty()) {
        SumSave::UserBase->Money = static_cast<int>(*stored);
        undo.Keep();
        cloud::ScreenCalls::Toast(why);
        return;
    }
    const auto paid = cloud::AddToBalance(*MysqlDb, cloud::Balance::Money,
                                          -static_cast<double>(shops::rules::Cost(entry, number)), 0, Uid());
    if (!paid) {
        engine::Log::Warningf("购买商店物品: the gold of {} no longer covers the price: nothing is bought", Uid());
        cloud::ScreenCalls::Toast("金币不足");
        return;
    }
    const auto left = static_cast<std::int64_t>(*paid);
    LogList(shops::rules::LedgerText(entry, number, left));
    SumSave::UserBase->Money = static_cast<int>(left);

    if (!pieces.empty()) {
        // The equipment bag's row is written inside this transaction; a refused write ends it.
        const std::size_t held = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
        SendNotification(MVC::NotiList::CrateEquips, pieces);
        if (!SumSave::CrtAllBag || SumSave::CrtAllBag->size() != held + pieces.size()) {
            engine::Log::Warningf("购买商店物品: the equipment bag of {} was not written: nothing is bought", Uid());
            return;
        }
    } else {
        // The stacks join the bag through its merge of the pending stacks ("刷新材料数据": a fresh
        // read of the stored list, inside this transaction), so potion uses still pending from a
        // fight count once. The merge empties the pending list only when the list landed. A book
        // is stacked as every book grant stacks it (Addition::DropBag, kind "Skill").
        if (entry.StdMode == shops::rules::KindText(Store_Type::Skill)) {
            Common::Addition::Stacks book;
            Common::Addition::DropBag(book, entry.Name, number, 1, 0);
            SumSave::UserConsumables.insert(SumSave::UserConsumables.end(), book.begin(), book.end());
        } else {
            auto stack = std::make_shared<Bag_Consumables_VO>();
            stack->name = entry.Name;
            stack->stdMode = entry.StdMode;
            stack->number = number;
            SumSave::UserConsumables.push_back(stack);
        }
        SendNotification(MVC::NotiList::RefreshConsumables);
        if (!SumSave::UserConsumables.empty()) {
            engine::Log::Warningf("购买商店物品: the bag of {} was not written: nothing is bought", Uid());
            return;
        }
    }
    both.Commit();
    undo.Keep();
    CloseMySqlDB();
    order->bought = true;
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyMoney);
    cloud::ScreenCalls::Toast(shops::rules::BoughtText(entry, number));
}
