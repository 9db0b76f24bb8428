// Yuanbao and silver of the server-data proxy, with their ledgers, and the bag-page count.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/DeviceClock.h"
#include "db/Transaction.h"
#include "engine/Log.h"
#include "game/framework/HeroHooks.h"
#include "game/cloud/core/Balances.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/records/MySqlProxy.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/model/JournalVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SilverCoinVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/ValueText.h"

using Common::SumSave;

namespace {

// Yuanbao and silver balances are bounded where the columns and the game's counters hold them.
constexpr double kBalanceCap = 2147483647.0;

} // namespace

// The connection must be open already, because this runs inside the caller's operation and on its
// transaction. Each row read replaces the record before it, so with several rows the last one
// counts. Without a row the answer is null when `create` is false.
std::shared_ptr<JournalVO> MySqlProxy::ReadSumJournal(bool create) {
    mysqlReader = MysqlDb->Select("sumjournal", "uid", Uid());
    std::shared_ptr<JournalVO> journal;
    while (mysqlReader->Read()) {
        journal = std::make_shared<JournalVO>();
        ReadDb::Read(*mysqlReader, *journal);
    }
    if (journal || !create) return journal;
    JournalVO zero;
    zero.uid = Uid();
    // The new row is selected again rather than answering `zero`, so the caller gets what the
    // table holds. The answer is still null when that second read finds nothing, and callers have
    // to check for it.
    mysqlReader = MysqlDb->InsertInto("sumjournal", {"0", zero.uid, "0", "0", "0", "0", "0", "0", "0"});
    mysqlReader = MysqlDb->Select("sumjournal", "uid", Uid());
    while (mysqlReader->Read()) {
        journal = std::make_shared<JournalVO>();
        ReadDb::Read(*mysqlReader, *journal);
    }
    return journal;
}

void MySqlProxy::SubtractDiamonds(const std::string& payload) {
    if (!SumSave::UserBase) {
        engine::Log::Warning("获取/使用元宝 before sign-in: nothing changes");
        return;
    }
    // Only the text between the first and second plus sign becomes the reason: "50+shop+x" gives
    // the amount text "50" and the reason "shop". Without a plus sign the whole payload is the
    // amount and the reason stays empty.
    const std::size_t plus = payload.find('+');
    const std::string amountText = payload.substr(0, plus);
    std::string reason;
    if (plus != std::string::npos) {
        reason = payload.substr(plus + 1);
        reason = reason.substr(0, reason.find('+'));
    }
    const int amount = model::ParseInt32(amountText, "yuanbao amount");

    if (!OpenMySqlDB()) return;
    // The journal line, the journal sums and the balance land together, or none of them.
    db::Transaction ledger(*MysqlDb);
    if (!LoginHeld(*MysqlDb)) return;
    const auto diamonds = WriteDiamondsSpend(amount, amountText, reason);
    // Leaving before Commit also drops a `sumjournal` row that WriteDiamondsSpend may have just
    // made.
    if (!diamonds) return;
    ledger.Commit();
    // Memory changes only after the commit and takes the balance computed by the write, so it
    // cannot run ahead of the stored row.
    SumSave::UserBase->VIPDiamonds = *diamonds;
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencyGold);
    CloseMySqlDB();
}

// Runs inside the caller's transaction and never commits. The sign is turned here: an amount of 30
// adds -30 to the balance, and an amount of -30 credits 30. On nullopt the caller must leave
// without committing.
std::optional<float> MySqlProxy::WriteDiamondsSpend(int amount, const std::string& amountText,
                                                    const std::string& reason) {
    const auto journal = ReadSumJournal(true);
    if (!journal) {
        engine::Log::Warningf("sumjournal of {} could not be made: the yuanbao are not spent", Uid());
        return std::nullopt;
    }
    // The balance first: a spend the stored yuanbao do not cover changes nothing.
    const auto diamonds = cloud::AddToBalance(*MysqlDb, cloud::Balance::VIPDiamonds, -static_cast<double>(amount),
                                              kBalanceCap, Uid());
    if (!diamonds) {
        engine::Log::Warningf("元宝 {} of {}: the stored yuanbao do not cover it; nothing is spent", amount, Uid());
        cloud::ScreenCalls::Toast("元宝不足");
        return std::nullopt;
    }
    // The line keeps the amount as it was written in the payload and takes its time from the
    // device clock.
    mysqlReader = MysqlDb->InsertInto(
        "journal", {"0", Uid(), engine::DeviceClock::LocalNow().ToString(), reason, "0", amountText});
    // The negation is done in 64 bits because the lowest int, -2147483648, has no positive
    // counterpart in 32 bits.
    mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kLedgerSpend,
                                        {std::to_string(amount), std::to_string(-std::int64_t{amount}), "1", Uid()});
    return static_cast<float>(*diamonds);
}

// The sign runs opposite to SubtractDiamonds, and the payload is the number alone, without a
// reason. For "-200" the spend statistics receive 200, the balance receives -200, and after the
// commit the title centre is handed -200.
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
        if (!LoginHeld(*MysqlDb)) return;
        mysqlReader = MysqlDb->SelectWhere("silvercoinstatistics", {"uid", "par"}, {"=", "="}, {Uid(), zone});
        if (!mysqlReader->HasRows()) {
            SilverCoinVO stats;
            stats.uid = Uid();
            mysqlReader = MysqlDb->InsertInto("silvercoinstatistics", stats.SetInstaceString());
        }
        // Zero takes the spend branch and passes 0. The statistics get the spend as a positive
        // number, again negated in 64 bits.
        if (amount <= 0) {
            mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kSilverStatisticsSpend,
                                                {std::to_string(-std::int64_t{amount}), Uid()});
        } else {
            mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kSilverStatisticsGain,
                                                {std::to_string(amount), std::to_string(amount), Uid()});
        }
        const auto silver = cloud::AddToBalance(*MysqlDb, cloud::Balance::Silver, amount, kBalanceCap, Uid());
        // The statistics statements have already run at this point; returning without a commit
        // discards them too. A refused gain is only logged, while a refused spend also tells the
        // player.
        if (!silver) {
            engine::Log::Warningf("银币 {} of {}: the stored silver does not allow it; nothing changes", amount, Uid());
            if (amount < 0) cloud::ScreenCalls::Toast("银币不足");
            return;
        }
        // The line is written before the commit so that it shares the fate of the balance it
        // quotes.
        LogList("元宝 " + payload + " 总 " + std::to_string(static_cast<std::int64_t>(*silver)));
        ledger.Commit();
        SumSave::UserBase->Silver = static_cast<int>(*silver);
    }
    // The inner block has ended the transaction by now, so the connection closes with none open on
    // it.
    CloseMySqlDB();
    // The title centre's spending counter (its own connection) follows the stored spend.
    if (amount < 0) 称号中心::Instance().AddSliverCount(amount);
    framework::HeroHooks::UpdateCurrency(framework::HeroHooks::CurrencySilverCoin);
}

// Stores the page count as it stands in memory, so the caller changes SumSave::UserBase->BagPage
// first. It overwrites the column instead of adding to it, and being a single statement it needs
// no transaction.
void MySqlProxy::BagPageUpdate() {
    if (!SumSave::UserBase) return;
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto("user_base", {"BagPage"}, {std::to_string(SumSave::UserBase->BagPage)}, "uid",
                                      Uid());
    CloseMySqlDB();
}
