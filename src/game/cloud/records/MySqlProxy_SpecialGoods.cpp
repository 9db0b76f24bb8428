// The special-goods store: the shared pool (row 14 of `lao_specialgoods_bag`) with its settings
// row, a purchase that takes its piece out of the stored pool, and the recycling that pays for bag
// pieces and gives them back to the pool.
#include <algorithm>
#include <cmath>

#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/cloud/heroes/BagProxy.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/RowReads.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/shops/SpecialGoodsRecords.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/ReadDb.h"
#include "game/model/SpecialGoodsOrder.h"
#include "game/model/SpecialGoods_InfoVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/specialgoods_VO.h"
#include "game/model/HeroVO.h"
#include "game/shops/rules/SpecialGoodsRules.h"

using Common::SumSave;
using MVC::NotiList;
namespace pool = cloud::specialgoods;

namespace {

// Gives the live pool list, creating the holder when there is none. The reference belongs to the
// current Crt_Specials, so do not keep it across SpecialGoods_Read_base or a recycle, which
// replace that object.
std::vector<std::shared_ptr<Bag_Base_VO>>& Pool() {
    if (!SumSave::Crt_Specials) SumSave::Crt_Specials = std::make_shared<specialgoods_VO>();
    return SumSave::Crt_Specials->specialgoods_list;
}

// Compares addresses, not contents: an equal copy does not count. A purchase uses this to see that
// its piece arrived in the bag, and a recycle to see that its pieces left.
bool Holds(const std::vector<std::shared_ptr<Bag_Base_VO>>& bag, const Bag_Base_VO* piece) {
    return std::any_of(bag.begin(), bag.end(), [&](const auto& p) { return p.get() == piece; });
}

}  // namespace

// Rebuilds the pool and its settings from the tables. The holder is replaced first because
// LoadPoolText appends; otherwise a second read would double the list.
void MySqlProxy::SpecialGoods_Read_base() {
    if (!OpenMySqlDB()) return;
    SumSave::Crt_Specials = std::make_shared<specialgoods_VO>();
    mysqlReader = MysqlDb->ReadFullTable(pool::kTable);
    // The rows are copied out first, so the reader is used up before any piece is built.
    std::vector<std::pair<int, std::string>> rows;
    while (mysqlReader->Read()) rows.emplace_back(mysqlReader->GetInt32("id"), mysqlReader->GetString("value"));
    for (const auto& [id, value] : rows) {
        LoadPoolText(value);
        // The raw text is kept exactly as stored, because SpecialGoods_Refresh compares the row
        // against it to detect another client's write.
        if (id == pool::kPoolRow) specialGoodsBase_ = value;
    }
    mysqlReader = MysqlDb->Select("specialgoods_info", "id", "1");
    while (mysqlReader->Read()) {
        auto info = std::make_shared<SpecialGoods_InfoVO>();
        // A settings row that cannot be read is skipped, and the settings held before stay in
        // place.
        if (cloud::TakeRow("specialgoods_info", [&] { ReadDb::Read(*mysqlReader, *info); })) {
            SumSave::SpecialGoods_InfoVO_ = info;
        }
    }
    CloseMySqlDB();
}

// Appends the pieces of one pool text to the list. It does not clear the list, so callers that
// want a fresh pool replace Crt_Specials first. One unreadable piece is left out and the rest
// still load.
void MySqlProxy::LoadPoolText(const std::string& text) {
    if (!SumSave::Crt_Specials) SumSave::Crt_Specials = std::make_shared<specialgoods_VO>();
    const std::string owner = SumSave::UserBase ? SumSave::UserBase->uid : std::string();
    for (const std::string& piece : pool::Pieces(text)) {
        auto item = std::make_shared<Bag_Base_VO>();
        const bool read = cloud::TakeRow(pool::kTable, [&] { item->SetPropertyValue(piece); });
        if (!read) continue;
        // The owner is set before Machining so that the piece already carries it there.
        item->HeroUid = owner;
        BagProxy::Machining(*item);
        SumSave::Crt_Specials->specialgoods_list.push_back(item);
    }
}

// Writes the pool only if the row still holds the text last seen. If another client changed it,
// the local list is given up and replaced by the stored one, so local changes not yet written are
// lost in that case.
void MySqlProxy::SpecialGoods_Refresh() {
    if (!SumSave::Crt_Specials) return;
    if (!OpenMySqlDB()) return;
    const std::string text = Instance_Wirte(SumSave::Crt_Specials->specialgoods_list, pool::kMaxPieces);
    if (pool::WriteIfUnchanged(*MysqlDb, specialGoodsBase_, text)) {
        // The row now holds this text, so the next refresh has to compare against it.
        specialGoodsBase_ = text;
        CloseMySqlDB();
        return;
    }
    // Another client wrote the pool since it was read here: take its pool instead of ours.
    engine::Log::Infof("special goods: the pool changed meanwhile; it is read again");
    // Closed first because SpecialGoods_Read_base opens the connection itself.
    CloseMySqlDB();
    SpecialGoods_Read_base();
}

void MySqlProxy::SpecialGoods_UpdataPools() {
    if (!SumSave::SpecialGoods_InfoVO_) return;
    if (!OpenMySqlDB()) return;
    // Held at 0, so a count of 0 is written back as 0 and not as -1.
    const int left = std::max(0, SumSave::SpecialGoods_InfoVO_->poolCount - 1);
    mysqlReader = MysqlDb->UpdateInto("specialgoods_info", {"poolCount"}, {std::to_string(left)}, "id", "1");
    CloseMySqlDB();
}

void MySqlProxy::SpecialGoods_UpdataEquip(const std::vector<std::shared_ptr<Bag_Base_VO>>&) {}

// Pays with silver as far as it goes and with diamonds for the rest, then checks that both
// balances moved by exactly those amounts. With 30 silver, 500 diamonds and a price of 100, it
// sends -30 silver and 70 diamonds, and succeeds if 0 silver and 430 diamonds remain. Diamonds are
// a float, so they are compared within half a unit.
bool MySqlProxy::SpendSilverFirst(int price, const std::string& reason) {
    auto& account = *SumSave::UserBase;
    // Both balances are noted before the notifications, which change the account.
    const int silver = account.Silver;
    const float diamonds = account.VIPDiamonds;
    // A negative silver balance counts as 0, leaving the whole price to diamonds.
    const int fromSilver = std::min(std::max(silver, 0), price);
    if (fromSilver > 0) SendNotification(NotiList::silverCoin, std::to_string(-fromSilver));
    const int rest = price - fromSilver;
    if (rest > 0) SendNotification(NotiList::SubtractDiamonds, std::to_string(rest) + "+" + reason);
    // Each payment changes memory once its rows landed.
    return account.Silver == silver - fromSilver &&
           std::fabs(account.VIPDiamonds - (diamonds - static_cast<float>(rest))) < 0.5f;
}

// Buys one piece: it leaves the stored pool, is paid for and enters the bag, all within one
// action. The caller learns the result from the order: bought on success, sold when the piece was
// already gone, neither when the purchase failed otherwise.
void MySqlProxy::SpecialGoods_Buy(const std::shared_ptr<SpecialGoodsPurchase>& order) {
    if (!order || !order->piece || !SumSave::UserBase) return;
    order->bought = false;
    order->sold = false;
    // Holds dereferences the bag, so it must exist even when empty.
    if (!SumSave::CrtAllBag) SumSave::CrtAllBag.emplace();
    // One operation: the currency proxies this one shares its connection with pay inside it.
    cloud::PlayerAction buy("购买奇货");
    const auto outcome = buy.Run([&] {
        order->sold = false;
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        // The stored pool decides: a piece another player bought since this list was drawn is gone.
        if (!pool::TakePiece(*MysqlDb, order->poolText)) {
            // Set before Refuse, which leaves the closure; afterwards the caller could not tell a
            // sold piece from a failed payment.
            order->sold = true;
            cloud::PlayerAction::Refuse("物品已出售");
        }
        if (!SpendSilverFirst(order->price, "奇货")) {
            engine::Log::Warningf("special goods: the price of {} was not paid; nothing is bought", Uid());
            cloud::PlayerAction::Refuse("元宝不足");
        }
        SendNotification(NotiList::CrateEquip, order->piece);
        // The notification gives no result here, so the bag itself is checked for this very
        // object.
        if (!Holds(*SumSave::CrtAllBag, order->piece.get())) {
            engine::Log::Warningf("special goods: the bag of {} was not written; nothing is bought", Uid());
            cloud::PlayerAction::Refuse("");
        }
        // The stored pool has just lost the piece. Keeping its new text lets the next
        // SpecialGoods_Refresh match the row instead of taking this purchase for another client's
        // write.
        if (const auto stored = pool::LockPool(*MysqlDb)) specialGoodsBase_ = *stored;
    });
    if (!outcome.Landed()) return;
    auto& list = Pool();
    // The list in memory changes only after the action has landed. The piece is matched by its
    // text, one match is removed even if identical pieces exist, and none is needed, as the list
    // may have been read anew.
    const auto mine = std::find_if(list.begin(), list.end(),
                                   [&](const auto& p) { return p && p->GetPropertyValue() == order->poolText; });
    if (mine != list.end()) list.erase(mine);
    order->bought = true;
    CloseMySqlDB();
}

// Takes pieces out of the bag, returns the order's back list to the pool and pays every reward in
// the order, all in one action. done turns true only if the action landed.
void MySqlProxy::SpecialGoods_Recycle(const std::shared_ptr<SpecialGoodsRecycle>& order) {
    if (!order || order->pieces.empty() || !SumSave::UserBase) return;
    order->done = false;
    if (!SumSave::CrtAllBag) SumSave::CrtAllBag.emplace();
    // Declared outside the closure to carry the pool text out to the rebuild after the run.
    std::optional<std::string> stored;
    cloud::PlayerAction recycle("回收奇货");
    const auto outcome = recycle.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        SendNotification(NotiList::Sale_Equips, order->pieces);
        // Checked before anything is paid: one piece still in the bag refuses the whole recycle.
        for (const auto& piece : order->pieces) {
            if (Holds(*SumSave::CrtAllBag, piece.get())) {
                engine::Log::Warningf("special goods: a recycled piece of {} stayed in the bag; nothing is recycled", Uid());
                cloud::PlayerAction::Refuse("");
            }
        }
        if (!order->back.empty()) {
            std::vector<std::string> texts;
            for (const auto& piece : order->back) texts.push_back(piece->GetPropertyValue());
            // A pool that another client filled past the limit meanwhile takes nothing back.
            pool::AddPieces(*MysqlDb, texts, shops::rules::specialgoods::kReturnUpTo);
        }
        if (order->exp > 0) SendNotification(NotiList::Add_Exp, static_cast<std::int64_t>(order->exp));
        if (order->gold > 0) SendNotification(NotiList::Add_Money, static_cast<int>(order->gold));
        if (order->silver > 0) SendNotification(NotiList::silverCoin, std::to_string(order->silver));
        if (!order->stacks.empty()) {
            // Reward stacks are handed over through this shared list, so they must be in it before
            // the notification goes out.
            for (const auto& stack : order->stacks) SumSave::UserConsumables.push_back(stack);
            SendNotification(NotiList::RefreshConsumables);
        }
        if (!order->gems.empty()) SendNotification(NotiList::Crate_Gems, order->gems);
        // Opened again because the notifications above run other code on the shared connection,
        // and LockPool needs it open.
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        stored = pool::LockPool(*MysqlDb);
    });
    if (!outcome.Landed()) return;
    order->done = true;
    CloseMySqlDB();
    // The list and the comparison text are both taken from the same locked row, so they agree.
    // When no pool text came back, the list in memory stays as it is.
    if (stored) {
        SumSave::Crt_Specials = std::make_shared<specialgoods_VO>();
        LoadPoolText(*stored);
        specialGoodsBase_ = *stored;
    }
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyMoney);
}
