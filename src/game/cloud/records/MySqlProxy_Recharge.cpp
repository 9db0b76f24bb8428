// Recharges, month cards, the VIP level's package, the gift packages and their rewards, for the
// server-data proxy. No payment is taken here: a recharge arrives from the game's stand-in for a
// payment service (the recharge screen), from a redeem code or as market income.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/framework/HeroHooks.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/FormatError.h"
#include "game/model/JournalVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Console.h"
#include "game/model/ValueText.h"
#include "game/model/WingVO.h"
#include "game/cloud/core/Balances.h"
#include "game/cloud/core/Statements.h"
#include "game/shops/rules/RechargeRules.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// `sumjournal` keeps whole numbers.
std::string Whole(float value) { return std::to_string(std::llround(value)); }

}  // namespace

// Records one recharge in the journal, the ledger totals and the diamond balance, on the caller's
// open connection. value counts towards the recharge total, while credited is what the player
// receives; the two can differ. Memory is left to ApplyRecharge, which takes the total returned
// here.
float MySqlProxy::WriteRecharge(float value, float credited, const std::string& kind) {
    const auto journal = ReadSumJournal(true);
    // The lines below dereference journal, so they depend on Refuse not returning.
    if (!journal) cloud::PlayerAction::Refuse("网络链接失败");
    // These sums change only the record just read. The ledger row receives the increments instead,
    // rounded by Whole: 2.5 is added as 3, since llround rounds halves away from zero.
    journal->SumRecharge += credited;
    journal->balance += credited;
    journal->Rechargenumber += 1;
    journal->amount += value;
    mysqlReader = MysqlDb->InsertInto(
        "journal", {"0", Uid(), engine::DeviceClock::LocalNow().ToString(), kind, model::ValueText(value), "0"});
    // Added, each held in its INT column: another process's recharge between the read and this
    // write stays counted, and a huge market income cannot overflow the totals.
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kLedgerRecharge,
        {Whole(credited), Whole(credited), "1", Whole(value), Uid()});
    mysqlReader = MysqlDb->UpdateAdd("User_Base", "VIPDiamonds", model::ValueText(credited), "uid", Uid());
    // This is the total read above plus value, not a second read, so a recharge another process
    // makes in between shows up at the next ledger read.
    return journal->amount;
}

// The memory side of WriteRecharge, run after its statements so that a refusal there leaves these
// fields alone. Diamonds are added to the balance, but SumRecharge is replaced, because amount is
// already the full total. UserBase must be set.
void MySqlProxy::ApplyRecharge(float credited, float amount) {
    UserBaseVO& user = *SumSave::UserBase;
    user.VIPDiamonds += credited;
    user.SumRecharge = amount;
    user.SumRechargeLv = Common::Addition::SumRechargeLv(amount);
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyGold);
}

// Runs a whole recharge as one action and returns the diamonds credited, or 0 when there is no
// player or the action did not land. type decides both the credited amount and the kind written to
// the journal.
float MySqlProxy::RechargeDiamonds(int value, int type) {
    if (!SumSave::UserBase) return 0;
    const float credited = shops::rules::Credited(value, type);
    cloud::PlayerAction action("充值");
    // Registered before the run, while the record still holds its old values; ApplyRecharge
    // changes it inside the closure.
    action.SaveRecord(SumSave::UserBase);
    const auto outcome = action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        const float amount = WriteRecharge(static_cast<float>(value), credited, shops::rules::KindText(type));
        ApplyRecharge(credited, amount);
        CloseMySqlDB();
    });
    return outcome.Landed() ? credited : 0;
}

void MySqlProxy::On_Line_Exchange(int value) {
    if (value <= 0) {
        cloud::ScreenCalls::Toast("无效输入");
        return;
    }
    // The result is 0 when nothing landed, so the success message depends on it.
    if (RechargeDiamonds(value, 2) > 0) cloud::ScreenCalls::Toast("充值 " + MVC::ShowColor::Red(std::to_string(value)) + " 已完成");
}

// Pays the daily amount of a running card. MonthlyCard holds the days left, as Monthly_Card sets
// it, so 0 or less means there is no card to claim from.
void MySqlProxy::SignInMonthlyCard() {
    if (!SumSave::UserBase) return;
    if (SumSave::MonthlyCard <= 0) cloud::PlayerAction::Refuse("月卡未开通");
    cloud::PlayerAction action("领取月卡");
    action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        // The day is taken before the recharge, so a second claim on the same day is refused
        // before anything is credited.
        if (!TakeCardDay(1)) cloud::PlayerAction::Refuse("今日奖励已领取");
        RechargeDiamonds(1, 1);
        CloseMySqlDB();
    });
}

// Claims today for one card kind and returns whether this call got it. It needs an open
// connection, and kind keeps the claims of different cards apart.
bool MySqlProxy::TakeCardDay(int kind) {
    const std::string today = SumSave::nowTime.DateText();
    // One row per player and card; the day moves on only from another day, so of two clients
    // claiming at once the second changes nothing.
    mysqlReader = MysqlDb->ExecuteQuery(
        cloud::statements::kTakeCardDay,
        {today, Uid(), std::to_string(kind), today});
    if (mysqlReader->RecordsAffected() == 1) return true;
    // No row changed means either that today is already claimed or that the player never claimed
    // this card. The insert settles it: a first claim adds a row and returns true, while an
    // existing row makes it a duplicate, which adds 0 rows and returns false.
    mysqlReader = MysqlDb->InsertIgnore("user_card_claim", {"0", Uid(), std::to_string(kind), today});
    return mysqlReader->RecordsAffected() == 1;
}

// Reads the card text from the row instead of from UserConsole, so an extension builds on what is
// stored. Without a row the result is empty.
std::string MySqlProxy::StoredCard(bool super) {
    mysqlReader = MysqlDb->Select("user_console", "uid", Uid());
    std::string text;
    while (mysqlReader->Read()) text = mysqlReader->GetString(super ? "SuperMonthlyCard" : "MonthlyCard");
    return text;
}

void MySqlProxy::Monthly_Card(int value) {
    if (!SumSave::UserBase || value <= 0) return;
    cloud::PlayerAction action("月卡");
    // Both the day count and the console record change inside the closure, so both are registered
    // beforehand.
    action.Save(SumSave::MonthlyCard).SaveRecord(SumSave::UserConsole);
    action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        const std::string now = SumSave::nowTime.ToString();
        std::string text = now + "+1";
        if (value > 1) {
            const std::string stored = StoredCard(false);
            text = shops::rules::ExtendedCard(stored, SumSave::MonthlyCard > 0, now, value - 1);
        }
        mysqlReader = MysqlDb->UpdateInto("user_console", {"MonthlyCard"}, {text}, "uid", Uid());
        if (SumSave::UserConsole) SumSave::UserConsole->MonthlyCard = text;
        // The days as the next sign-in will count them from the stored text.
        SumSave::MonthlyCard = std::max(0, User_Console::CardRemainingDays(text, SumSave::nowTime));
        CloseMySqlDB();
    });
}

void MySqlProxy::SuperMonthly_Card(int value) {
    if (!SumSave::UserBase || value <= 0) return;
    cloud::PlayerAction action("超级月卡");
    action.Save(SumSave::SuperMonthlyCard).SaveRecord(SumSave::UserConsole);
    action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        // The day count tells the rule whether a card is still running, so it has to be read here,
        // before it is updated below.
        const std::string text = shops::rules::ExtendedCard(StoredCard(true), SumSave::SuperMonthlyCard > 0,
                                                               SumSave::nowTime.ToString(), value);
        mysqlReader = MysqlDb->UpdateInto("user_console", {"SuperMonthlyCard"}, {text}, "uid", Uid());
        if (SumSave::UserConsole) SumSave::UserConsole->SuperMonthlyCard = text;
        SumSave::SuperMonthlyCard = SumSave::SuperMonthlyCard > 0 ? SumSave::SuperMonthlyCard + 30 * value : 30;
        CloseMySqlDB();
    });
}

void MySqlProxy::ReceiveEquity(int lv) { GrantEquity(lv, true); }

void MySqlProxy::ActivityReceiveEquity(int lv) { GrantEquity(lv, false); }

// Grants the gift of level lv and records the level in the ledger, the console row and memory. A
// bought level must follow directly on the stored one; an activity grant has no such condition.
void MySqlProxy::GrantEquity(int lv, bool bought) {
    if (!SumSave::UserBase || lv <= 0) return;
    cloud::PlayerAction action("累充奖励");
    action.SaveRecord(SumSave::UserBase).SaveRecord(SumSave::UserConsole);
    const auto outcome = action.Run([&] {
        if (!OpenMySqlDB()) cloud::PlayerAction::Refuse("");
        const auto journal = ReadSumJournal(true);
        if (!journal) cloud::PlayerAction::Refuse("网络链接失败");
        // A grant never lowers the level: with 5 stored and lv 3, 5 is written back, yet the gift
        // and the journal entry are still those of level 3.
        const int level = std::max(journal->EquityNumber, lv);
        if (bought) {
            // A level is bought once: only from the level below it, as the row holds it.
            mysqlReader = MysqlDb->ExecuteQuery(
                cloud::statements::kBuyVipLevel,
                {std::to_string(lv), Uid(), std::to_string(lv - 1)});
            if (mysqlReader->RecordsAffected() != 1) cloud::PlayerAction::Refuse("VIP等级已购买");
        } else {
            mysqlReader = MysqlDb->UpdateInto("sumjournal", {"EquityNumber"}, {std::to_string(level)}, "uid", Uid());
        }
        mysqlReader = MysqlDb->InsertInto(
            "journal", {"0", Uid(), engine::DeviceClock::LocalNow().ToString(), "领取累充奖励+" + std::to_string(lv), "0", "0"});
        mysqlReader = MysqlDb->UpdateInto("user_console", {"EquityNumberLv"}, {std::to_string(level)}, "uid", Uid());
        SumSave::UserBase->EquityNumberLv = level;
        if (SumSave::UserConsole) SumSave::UserConsole->EquityNumberLv = level;
        // Emptied before the gift is dropped, so entries left from earlier are not handled
        // together with it by the notification below.
        SumSave::UserConsumables.clear();
        for (const auto& [name, count] : shops::rules::EquityGift(lv)) Common::Addition::DropBag(name, count, 3, 1);
        SendNotification(NotiList::RefreshConsumables);
        CloseMySqlDB();
    });
    // The dialog announces a gift, so it waits until the action has landed; a level for which
    // EquityDialog returns nothing shows none.
    if (!outcome.Landed()) return;
    if (const auto dialog = shops::rules::EquityDialog(lv)) cloud::ScreenCalls::Alert(dialog->first, dialog->second);
}

// Takes the number as text. Text that does not parse is logged and makes no wing; exceptions other
// than FormatError pass through.
void MySqlProxy::OpenWing(const std::string& number) {
    try {
        OpenWingOf(model::ParseInt32(number, "wing number"));
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("开启翅膀: {}; no wing is made", e.what());
    }
}

void MySqlProxy::OpenWingOf(int number) {
    if (!SumSave::UserBase) return;
    auto wing = std::make_shared<WingVO>();
    wing->uid = Uid();
    wing->heroid = Uid();
    wing->type = number;
    wing->name = number == 3 ? "月神羽翼" : "Velmir羽";
    // Appends twelve zeros, each with a space in front, so the added text begins with a space.
    for (int i = 0; i < 12; ++i) wing->attributevalue += " 0";
    cloud::PlayerAction action("开启翅膀");
    // Saved before CrateWing runs, since the new wing is meant for this list.
    action.Save(SumSave::CrtAllWing);
    if (action.Run([&] { CrateWing(wing); }).Landed()) cloud::ScreenCalls::Toast("开启翅膀成功");
}
