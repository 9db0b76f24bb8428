#include "game/cloud/core/Statements.h"

#include <fmt/format.h>

#include <initializer_list>
#include <vector>

namespace cloud {

namespace {

// The columns of cloud::Balance, in its order.
constexpr const char* kBalanceColumns[4] = {"Money", "Silver", "VIPDiamonds", "MilitaryExploits"};

// "? + 0" makes a bound text a number, so the sums and comparisons are numeric.
Statement BalanceRead(int balance) {
    const char* c = kBalanceColumns[balance];
    return {fmt::format("read {}", c), fmt::format("SELECT `{}` FROM `User_Base` WHERE `uid` = ?", c)};
}
Statement BalanceGain(int balance) {
    const char* c = kBalanceColumns[balance];
    return {fmt::format("gain {}", c),
            fmt::format("UPDATE `User_Base` SET `{0}` = LEAST(`{0}` + (? + 0), ? + 0) WHERE `uid` = ? AND `{0}` < ? + 0", c)};
}
Statement BalanceSpend(int balance) {
    const char* c = kBalanceColumns[balance];
    return {fmt::format("spend {}", c),
            fmt::format("UPDATE `User_Base` SET `{0}` = `{0}` + (? + 0) WHERE `uid` = ? AND `{0}` + (? + 0) >= 0", c)};
}

// One additive statement over INT counters of `table`, each sum held inside the column's range:
// "c = GREATEST(LEAST(c + d, INT_MAX), INT_MIN)"; bound values: one delta per column, then the keys.
Statement AddToCounters(const char* name, const char* table, std::initializer_list<const char*> columns,
                        std::initializer_list<const char*> keys) {
    std::string sql = fmt::format("UPDATE `{}` SET ", table);
    const char* separator = "";
    for (const char* c : columns) {
        sql += fmt::format("{0}`{1}` = GREATEST(LEAST(`{1}` + (? + 0), 2147483647), -2147483648)", separator, c);
        separator = ", ";
    }
    separator = " WHERE ";
    for (const char* k : keys) {
        sql += fmt::format("{}`{}` = ?", separator, k);
        separator = " AND ";
    }
    return {name, std::move(sql)};
}

} // namespace

namespace statements {

const Statement kHoldLogin{"hold login",
                           "UPDATE `user` SET `login_moves` = `login_moves` + 1 WHERE `uid` = ? AND `Cheating` = ?"};
const Statement kLoginNumber{"login number", "SELECT `Cheating` FROM `user` WHERE `uid` = ?"};

const Statement kBalanceRead[4] = {BalanceRead(0), BalanceRead(1), BalanceRead(2), BalanceRead(3)};
const Statement kBalanceGain[4] = {BalanceGain(0), BalanceGain(1), BalanceGain(2), BalanceGain(3)};
const Statement kBalanceSpend[4] = {BalanceSpend(0), BalanceSpend(1), BalanceSpend(2), BalanceSpend(3)};

const Statement kLedgerRecharge =
    AddToCounters("ledger recharge", "sumjournal", {"SumRecharge", "balance", "Rechargenumber", "amount"}, {"uid"});
const Statement kLedgerSpend = AddToCounters("ledger spend", "sumjournal", {"expenditure", "balance", "number"}, {"uid"});
const Statement kSilverStatisticsSpend =
    AddToCounters("silver statistics spend", "silvercoinstatistics", {"expenditure"}, {"uid"});
const Statement kSilverStatisticsGain =
    AddToCounters("silver statistics gain", "silvercoinstatistics", {"overBlance", "balance"}, {"uid"});
const Statement kSilverPointsAdd =
    AddToCounters("silver points", "user_silvercoin", {"SilverCount", "silverCoin"}, {"uid", "par"});
const Statement kFateRollsAdd = AddToCounters("fate rolls", "mysd_count", {"count"}, {"uid", "par"});
const Statement kAdvertisementTake{
    "advertisement take",
    "UPDATE `advertising` SET `advertisingCount` = `advertisingCount` - 1 WHERE `useruid` = ? AND `advertisingCount` > 0"};
const Statement kAdvertisementReset{"advertisement reset",
                                    "UPDATE `advertising` SET `advertisingCount` = `maxCount` WHERE `useruid` = ?"};

} // namespace statements

std::span<const Statement* const> AllStatements() {
    using namespace statements;
    static const std::vector<const Statement*> all = [] {
        std::vector<const Statement*> list{
            &kHoldLogin, &kLoginNumber,
            &kLedgerRecharge, &kLedgerSpend, &kSilverStatisticsSpend, &kSilverStatisticsGain, &kSilverPointsAdd,
            &kFateRollsAdd, &kAdvertisementTake, &kAdvertisementReset,
        };
        for (const auto* table : {kBalanceRead, kBalanceGain, kBalanceSpend}) {
            for (int i = 0; i < 4; ++i) list.push_back(&table[i]);
        }
        return list;
    }();
    return all;
}

} // namespace cloud
