// The player market of the server-data proxy: the shared table `onlinestores1` of every zone.
// Every change of a listing is conditional on the state it was read in (for sale, sold), so two
// clients at once never both take one listing; goods, gold and yuanbao move in the same
// transaction as the row.
#include <memory>
#include <string>
#include <vector>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/shops/rules/RechargeRules.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/OnlinStoreVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/ValueText.h"
#include "game/shops/rules/MarketRules.h"

using Common::Addition;
using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr const char* kTable = "onlinestores1";

// Gives the text used in the toasts and in the spend record, so 5 of an item X reads "X * 5".
std::string Goods(const OnlinStoreVO& listing) { return listing.name + " * " + std::to_string(listing.number); }

// Reads the reader to its end. A row that TakeRow turns down is left out, so the result can be
// shorter than the result set, and an empty result does not prove that the table had no match.
// Entries are never null, which lets callers dereference `rows.front()` once they have checked for
// empty.
std::vector<std::shared_ptr<OnlinStoreVO>> Rows(db::DbReader& reader) {
    std::vector<std::shared_ptr<OnlinStoreVO>> rows;
    while (reader.Read()) {
        auto row = std::make_shared<OnlinStoreVO>();
        if (cloud::TakeRow(kTable, [&] { ReadDb::Read(reader, *row); })) rows.push_back(row);
    }
    return rows;
}

// Touches only this client's cached list, not the table. A list that was never loaded stays
// unloaded, and null entries are stepped over.
void Forget(int id) {
    if (!SumSave::AllOnlinStores) return;
    std::erase_if(*SumSave::AllOnlinStores, [id](const auto& l) { return l && l->id == id; });
}

} // namespace

// `sign` is 1 to put the goods into the bag and -1 to take them out: a listing of 5 with -1 drops
// -5. UserConsumables is the list of pending changes. It is emptied first so that whatever remains
// after the refresh belongs to this move and means the bag was not written. Callers must have
// saved that list beforehand and must leave without Commit on false.
bool MySqlProxy::MoveMarketGoods(const OnlinStoreVO& listing, int sign) {
    SumSave::UserConsumables.clear();
    Addition::DropBag(listing.name, sign * listing.number, listing.type, 1);
    SendNotification(NotiList::RefreshConsumables);
    if (SumSave::UserConsumables.empty()) return true;
    engine::Log::Warningf("market: the bag of {} was not written: the goods stay where they were", Uid());
    return false;
}

void MySqlProxy::RefreshOnlinStore() {
    // When the database does not open, the previously loaded list stays in place instead of
    // becoming empty.
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectOrderASC(kTable, "id");
    SumSave::AllOnlinStores = Rows(*mysqlReader);
    CloseMySqlDB();
}

void MySqlProxy::PutOnlinStore(const std::shared_ptr<OnlinStoreVO>& listing) {
    if (!listing || !SumSave::UserBase) return;
    if (!shops::rules::Listable(listing->type, listing->number, listing->Price)) {
        engine::Log::Warningf("market: a listing of {} * {} for {} is refused", listing->name, listing->number,
                              listing->Price);
        cloud::ScreenCalls::Toast("请输入正确的金额");
        return;
    }
    if (!OpenMySqlDB()) return;
    // Declared before the transaction on purpose: locals are destroyed in reverse order, so on an
    // early return the transaction ends first and the saved memory values are handled after it.
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::UserBase->Money).Save(SumSave::UserConsumables).Save(SumSave::CrtAllConsumables)
        .Save(SumSave::AllOnlinStores);
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    mysqlReader = MysqlDb->InsertInto(kTable, listing->SetMySqlInstaceString());
    {
        // The new id has to be read on the same connection, before any other insert. The later
        // buy, withdraw and update calls find the row by this id. The inner scope ends the reader
        // before the next step.
        auto id = MysqlDb->ExecuteQuery(cloud::statements::kLastInsertId);
        while (id->Read()) listing->id = static_cast<int>(id->GetInt64(0));
    }
    // The notification hands back no result, so the fee counts as taken only if the balance moved.
    // This test relies on a listing fee other than zero.
    const int goldBefore = SumSave::UserBase->Money;
    SendNotification(NotiList::Add_Money, -shops::rules::kListingFee);
    if (SumSave::UserBase->Money == goldBefore) {
        engine::Log::Warningf("market: the listing fee of {} was not taken: nothing is listed", Uid());
        return;
    }
    // A bag that was not written ends the call before Commit, so the inserted row and the fee do
    // not stand without the goods.
    if (!MoveMarketGoods(*listing, -1)) return;
    all.Commit();
    // Keep comes after Commit: if Commit throws, the saved values are still due to be restored.
    // The cached list gets the listing only once the row is final.
    undo.Keep();
    if (!SumSave::AllOnlinStores) SumSave::AllOnlinStores.emplace();
    SumSave::AllOnlinStores->push_back(listing);
    CloseMySqlDB();
}

// Buys one listing. The row is read, checked and claimed first, then the goods and the payment
// follow, and memory outside the bag changes only after Commit. A current hero is required because
// its name is stored as the purchaser.
void MySqlProxy::Inquiry(const std::shared_ptr<OnlinStoreVO>& listing) {
    if (!listing || !SumSave::UserBase || !SumSave::crtHero) return;
    if (!OpenMySqlDB()) return;
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::UserBase->VIPDiamonds).Save(SumSave::UserConsumables).Save(SumSave::CrtAllConsumables);
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    // The stored row decides what is bought and for how much, not this client's last read.
    mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kMarketListing,
                                        {std::to_string(listing->id)});
    const auto rows = Rows(*mysqlReader);
    // A `sale` of 0 means still for sale. A withdrawn row gives an empty result and gets the same
    // message as a sold one.
    if (rows.empty() || rows.front()->sale != 0) {
        cloud::ScreenCalls::Toast("物品已出售");
        return;
    }
    const OnlinStoreVO& row = *rows.front();
    if (!shops::rules::Listable(row.type, row.number, row.Price)) {
        engine::Log::Warningf("market: listing {} ({} * {} for {}) is no listing a player could make; not bought",
                              row.id, row.name, row.number, row.Price);
        cloud::ScreenCalls::Toast("该物品暂不出售");
        return;
    }
    // A balance equal to the price is enough: 50 yuanbao buy a listing priced 50.
    if (SumSave::UserBase->VIPDiamonds < static_cast<float>(row.Price)) {
        cloud::ScreenCalls::Toast("元宝不足");
        return;
    }
    const std::string buyer = SumSave::crtHero->Name;
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kMarketBuy,
        {buyer, std::to_string(row.id)});
    // Another client may have bought the row since it was read above. The affected-row count
    // decides: exactly 1 means this client claimed it, and only then may goods and yuanbao move.
    if (mysqlReader->RecordsAffected() != 1) {
        cloud::ScreenCalls::Toast("物品已出售");
        return;
    }
    if (!MoveMarketGoods(row, 1)) return;
    // Returns the new balance, or nothing on failure. It is held in a local until Commit, so the
    // balance in memory never runs ahead of the stored one.
    const auto diamonds = WriteDiamondsSpend(row.Price, std::to_string(row.Price), " 购买" + Goods(row));
    if (!diamonds) return;
    all.Commit();
    undo.Keep();
    SumSave::UserBase->VIPDiamonds = *diamonds;
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyGold);
    // Marks the caller's own object as sold. The cached list is neither reloaded nor shortened
    // here.
    listing->purchaser = buyer;
    listing->sale = 1;
    CloseMySqlDB();
    cloud::ScreenCalls::Toast("购买成功,获得" + Goods(row));
}

// Despite its name it deletes nothing: it writes the listing's current `purchaser` and `sale` into
// the stored row, so the caller has to set both fields first.
void MySqlProxy::RemoveOnlinStore(const std::shared_ptr<OnlinStoreVO>& listing) {
    if (!listing) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto(kTable, {"purchaser", "sale"},
                                      {listing->purchaser, std::to_string(listing->sale)}, "id",
                                      std::to_string(listing->id));
    CloseMySqlDB();
}

void MySqlProxy::DeleteOnlinStore(const std::shared_ptr<OnlinStoreVO>& listing) {
    if (!listing || !SumSave::UserBase) return;
    if (!OpenMySqlDB()) return;
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::UserConsumables).Save(SumSave::CrtAllConsumables);
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    // The query takes the player's id along with the listing id, so a listing of someone else
    // comes back empty and is answered like a sold one.
    mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kMarketOwnListing,
                                        {std::to_string(listing->id), Uid()});
    const auto rows = Rows(*mysqlReader);
    // Bought meanwhile: the goods are the buyer's and the price waits for the settlement.
    if (rows.empty() || rows.front()->sale != 0) {
        cloud::ScreenCalls::Toast("物品已出售");
        return;
    }
    const OnlinStoreVO& row = *rows.front();
    mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kMarketWithdraw,
                                        {std::to_string(row.id)});
    if (mysqlReader->RecordsAffected() != 1) {
        cloud::ScreenCalls::Toast("物品已出售");
        return;
    }
    // Returns the name, type and number of the stored row, not those of the object passed in.
    if (!MoveMarketGoods(row, 1)) return;
    all.Commit();
    undo.Keep();
    // Runs after Commit, which is why the cached list is not among the values saved above.
    Forget(row.id);
    CloseMySqlDB();
    cloud::ScreenCalls::Toast("下架物品,获得" + Goods(row));
}

void MySqlProxy::RemoveAllOnlinStore() {
    if (!SumSave::UserBase) return;
    if (!OpenMySqlDB()) return;
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::UserConsumables).Save(SumSave::CrtAllConsumables);
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kMarketOwnUnsold, {Uid()});
    const auto rows = Rows(*mysqlReader);
    // Cleared once for the whole batch. MoveMarketGoods would empty the pending list for each row,
    // whereas here the goods of all rows collect and one refresh writes them together.
    SumSave::UserConsumables.clear();
    std::vector<int> gone;
    for (const auto& row : rows) {
        mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kMarketWithdraw,
                                            {std::to_string(row->id)});
        // A row bought in the meantime is skipped without stopping the batch: of three listings
        // with one just sold, two return to the bag and the third is left to the settlement.
        if (mysqlReader->RecordsAffected() != 1) continue;
        Addition::DropBag(row->name, row->number, row->type, 1);
        gone.push_back(row->id);
    }
    if (!gone.empty()) {
        SendNotification(NotiList::RefreshConsumables);
        // Anything still pending means the bag was not written, so the whole batch of withdrawals
        // is given up before Commit.
        if (!SumSave::UserConsumables.empty()) return;
    }
    all.Commit();
    undo.Keep();
    for (int id : gone) Forget(id);
    CloseMySqlDB();
}

void MySqlProxy::AllOnlinSettlement() {
    if (!SumSave::UserBase) return;
    if (!OpenMySqlDB()) return;
    cloud::UndoOnFailure undo;
    // The cached list is saved here because the loop below already removes entries from it before
    // Commit.
    undo.Save(SumSave::UserBase->VIPDiamonds).Save(SumSave::AllOnlinStores);
    db::Transaction all(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kMarketOwnSold, {Uid()});
    const auto rows = Rows(*mysqlReader);
    long long income = 0;
    for (const auto& row : rows) {
        // Each sold row pays once: only the client whose delete removed it counts its price.
        mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kMarketSettle,
                                            {std::to_string(row->id)});
        if (mysqlReader->RecordsAffected() != 1) continue;
        // A row no player could have listed pays nothing; the sum runs in 64 bits and the
        // journal holds it inside its columns.
        if (shops::rules::Listable(row->type, row->number, row->Price)) income += row->Price;
        // Applies to rows that paid nothing as well, since their delete also went through.
        Forget(row->id);
    }
    // Leaves before Commit, so with nothing to pay the deletes are not committed and the cached
    // list is not kept in its shortened form.
    if (income <= 0) return;
    // Worked out once on the total, not per row: sold rows of 100 and 250 pass 350.
    const float proceeds = shops::rules::Proceeds(income);
    // Market income is booked as a recharge: the recharge total and its level follow at once.
    const float amount = WriteRecharge(proceeds, proceeds, shops::rules::KindText(3));
    all.Commit();
    undo.Keep();
    // The recharge was written inside the transaction; its effect on memory waits until Commit has
    // succeeded.
    ApplyRecharge(proceeds, amount);
    CloseMySqlDB();
    cloud::ScreenCalls::Toast("摊位收益" + model::ValueText(proceeds));
}
