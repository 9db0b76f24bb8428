// Yuanbao and silver of the server-data proxy, with their ledgers, and the bag-page count.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/DeviceClock.h"
#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/framework/HeroHooks.h"
#include "game/cloud/MySqlProxy.h"
#include "game/cloud/称号中心.h"
#include "game/model/JournalVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SilverCoinVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/ValueText.h"

using Common::SumSave;

namespace {

// `sumjournal` keeps whole numbers.
std::string Whole(float value) { return std::to_string(std::llround(value)); }

} // namespace

// Works on the connection the caller has already opened and replaces mysqlReader, so a reader the
// caller still needs must be finished first. With create false a missing row gives null; with
// create true a zero row is inserted and read back, so the result holds what the database stored.
// Null is still possible then, if the second read finds no row, and callers test for it.
std::shared_ptr<JournalVO> MySqlProxy::ReadSumJournal(bool create) {
    mysqlReader = MysqlDb->Select("sumjournal", "uid", Uid());
    std::shared_ptr<JournalVO> journal;
    // Should several rows match, the last one read wins.
    while (mysqlReader->Read()) {
        journal = std::make_shared<JournalVO>();
        ReadDb::Read(*mysqlReader, *journal);
    }
    if (journal || !create) return journal;
    JournalVO zero;
    zero.uid = Uid();
    // The values go in by column position, with the uid second, so a change to the table's column
    // order has to be followed here.
    mysqlReader = MysqlDb->InsertInto("sumjournal", {"0", zero.uid, "0", "0", "0", "0", "0", "0", "0"});
    mysqlReader = MysqlDb->Select("sumjournal", "uid", Uid());
    while (mysqlReader->Read()) {
        journal = std::make_shared<JournalVO>();
        ReadDb::Read(*mysqlReader, *journal);
    }
    return journal;
}

// Spends yuanbao: "50+shop" takes 50 and logs the reason "shop". The rows are written first by
// WriteDiamondsSpend; memory and the counter follow once they are committed.
void MySqlProxy::SubtractDiamonds(const std::string& payload) {
    if (!SumSave::UserBase) {
        engine::Log::Warning("获取/使用元宝 before sign-in: nothing changes");
        return;
    }
    // Without a plus sign find gives npos, so substr takes the whole payload as the amount and the
    // reason stays empty.
    const std::size_t plus = payload.find('+');
    const std::string amountText = payload.substr(0, plus);
    std::string reason;
    if (plus != std::string::npos) {
        reason = payload.substr(plus + 1);
        // A second plus ends the reason: "50+shop+x" gives "shop" and drops the rest.
        reason = reason.substr(0, reason.find('+'));
    }
    const int amount = model::ParseInt32(amountText, "yuanbao amount");

    if (!OpenMySqlDB()) return;
    // The journal line, the journal sums and the balance land together, or none of them.
    db::Transaction ledger(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
    const auto diamonds = WriteDiamondsSpend(amount, amountText, reason);
    if (!diamonds) return;
    ledger.Commit();
    // Set after Commit, so an early return above leaves memory at the old balance. The counter is
    // redrawn from SumSave and therefore has to come after this line.
    SumSave::UserBase->VIPDiamonds = *diamonds;
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyGold);
    CloseMySqlDB();
}

// Writes the ledger line, the totals and the balance, but neither commits nor touches SumSave; the
// caller does both with the returned balance. It needs an open connection, a running transaction
// and a loaded UserBase. With 500 yuanbao and amount 50, expenditure rises by 50, the journal
// balance falls by 50, number rises by 1 and 450 is returned.
std::optional<float> MySqlProxy::WriteDiamondsSpend(int amount, const std::string& amountText,
                                                    const std::string& reason) {
    const auto journal = ReadSumJournal(true);
    if (!journal) {
        engine::Log::Warningf("sumjournal of {} could not be made: the yuanbao are not spent", Uid());
        return std::nullopt;
    }
    journal->expenditure += static_cast<float>(amount);
    journal->balance -= static_cast<float>(amount);
    journal->number += 1;
    // The last two values are income and spend: a spend fills the last, while WriteDiamondsIncome
    // fills the one before it.
    mysqlReader = MysqlDb->InsertInto(
        "journal", {"0", Uid(), engine::DeviceClock::LocalNow().ToString(), reason, "0", amountText});
    mysqlReader = MysqlDb->UpdateInto("sumjournal", {"expenditure", "balance", "number"},
                                      {Whole(journal->expenditure), Whole(journal->balance), Whole(journal->number)},
                                      "uid", Uid());
    // The new balance comes from SumSave and is stored as an absolute value, not as a difference
    // applied to the row.
    const float diamonds = SumSave::UserBase->VIPDiamonds - static_cast<float>(amount);
    mysqlReader = MysqlDb->UpdateInto("User_Base", {"VIPDiamonds"}, {model::ValueText(diamonds)}, "uid", Uid());
    return diamonds;
}

// Adds a signed amount to the silver: with 100 in hand, "-30" stores 70 and "30" stores 130. The
// statistics row, made on first use, changes in the same transaction.
void MySqlProxy::GetSilverCoin(const std::string& payload) {
    if (!SumSave::UserBase) {
        engine::Log::Warning("获得/使用银币 before sign-in: nothing changes");
        return;
    }
    if (!OpenMySqlDB()) return;
    const int amount = model::ParseInt32(payload, "silver amount");

    const std::string zone = Zone();
    {
        // The statistics, the ledger line and the balance land together, or none of them.
        db::Transaction ledger(*MysqlDb);
        if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
        mysqlReader = MysqlDb->SelectWhere("silvercoinstatistics", {"uid", "par"}, {"=", "="}, {Uid(), zone});
        SilverCoinVO stats;
        bool found = false;
        while (mysqlReader->Read()) {
            ReadDb::Read(*mysqlReader, stats);
            found = true;
        }
        // The new row goes in with its starting values; the update further down then writes this
        // change into it.
        if (!found) {
            stats = SilverCoinVO{};
            stats.uid = Uid();
            mysqlReader = MysqlDb->InsertInto("silvercoinstatistics", stats.SetInstaceString());
        }
        // Spending is kept as a positive total, so -30 adds 30 to expenditure. Zero also lands
        // here and changes no figure.
        if (amount <= 0) {
            stats.expenditure += std::abs(amount);
        } else {
            stats.overBlance += amount;
            stats.balance += amount;
        }
        const int silver = SumSave::UserBase->Silver + amount;
        LogList("元宝 " + payload + " 总 " + std::to_string(silver));
        mysqlReader = MysqlDb->UpdateInto("silvercoinstatistics", stats.SetMySqlInstaceString(),
                                          stats.GetMySqlUpdateCharacter(), "uid", Uid());
        mysqlReader = MysqlDb->UpdateInto("user_base", {"Silver"}, {std::to_string(silver)}, "uid", Uid());
        ledger.Commit();
        // Memory follows the commit, as with yuanbao, so a refused login leaves the old silver in
        // place.
        SumSave::UserBase->Silver = silver;
    }
    // The block above has already ended the ledger object, so the transaction is finished before
    // its connection is closed.
    CloseMySqlDB();
    // The title centre's spending counter (its own connection) follows the stored spend.
    if (amount < 0) 称号中心::Instance().AddSliverCount(amount);
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencySilverCoin);
}

// Stores the page count already set in memory. One row changes, so no transaction is opened.
void MySqlProxy::BagPageUpdate() {
    if (!SumSave::UserBase) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("user_base", {"BagPage"}, {std::to_string(SumSave::UserBase->BagPage)}, "uid",
                                      Uid());
    CloseMySqlDB();
}

// The income counterpart of SubtractDiamonds, with the same order of transaction, login check,
// rows, commit and memory. It takes a number instead of a text and does not redraw the main menu's
// counter.
void MySqlProxy::BargainDiamonds(float amount) {
    if (!SumSave::UserBase) return;
    if (!OpenMySqlDB()) return;
    db::Transaction ledger(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;  // a second device signed in: nothing is written
    const auto diamonds = WriteDiamondsIncome(amount);
    if (!diamonds) return;
    ledger.Commit();
    SumSave::UserBase->VIPDiamonds = *diamonds;
    CloseMySqlDB();
}

// Like WriteDiamondsSpend it leaves the commit and SumSave to the caller. With 450 yuanbao and
// amount 20, the three totals rise by 20 each and 470 is returned.
std::optional<float> MySqlProxy::WriteDiamondsIncome(float amount) {
    // A seller who never spent yuanbao has no totals row yet: it is made, so the income lands.
    const auto journal = ReadSumJournal(true);
    if (!journal) return std::nullopt;
    journal->SumRecharge += amount;
    journal->balance += amount;
    // ReadSumjournal takes the player's recharge total from this column, so income booked here
    // also counts towards the recharge level at the next read.
    journal->amount += amount;
    const float diamonds = SumSave::UserBase->VIPDiamonds + amount;
    mysqlReader = MysqlDb->InsertInto(
        "journal", {"0", Uid(), engine::DeviceClock::LocalNow().ToString(), "坊市充值", model::ValueText(amount), "0"});
    // Whole rounds halves away from zero, so a total of 12.5 is stored as 13. Rechargenumber is
    // written back unchanged.
    mysqlReader = MysqlDb->UpdateInto(
        "sumjournal", {"SumRecharge", "balance", "Rechargenumber", "amount"},
        {Whole(journal->SumRecharge), Whole(journal->balance), std::to_string(journal->Rechargenumber),
         Whole(journal->amount)},
        "uid", Uid());
    mysqlReader = MysqlDb->UpdateInto("User_Base", {"VIPDiamonds"}, {model::ValueText(diamonds)}, "uid", Uid());
    return diamonds;
}
