/*
 * Reads and changes one balance column, using the Balance value as index into the statement
 * arrays, so the enum and those arrays must keep the same order. AddToBalance writes first and
 * then answers through StoredBalance.
 */
#include "game/cloud/core/Balances.h"

#include <fmt/format.h>

#include "game/cloud/core/Statements.h"


namespace cloud {

namespace {

// The shortest text that reads back as the same number ("500", "0.5").
std::string Number(double value) { return fmt::format("{}", value); }

} // namespace

std::optional<double> StoredBalance(::db::MysqlDbAccess& access, Balance balance, const std::string& uid) {
    auto row = access.ExecuteQuery(statements::kBalanceRead[static_cast<int>(balance)], {uid});
    std::optional<double> stored;
    while (row->Read()) stored = row->GetDouble(0);
    return stored;
}

std::optional<double> AddToBalance(::db::MysqlDbAccess& access, Balance balance, double delta, double cap,
                                   const std::string& uid) {
    const int index = static_cast<int>(balance);
    if (delta != 0) {
        const std::string amount = Number(delta);
        // A spend keeps its sign: a delta of -50 is bound as "-50" in both places.
        auto changed = delta > 0
                           ? access.ExecuteQuery(statements::kBalanceGain[index], {amount, Number(cap), uid, Number(cap)})
                           : access.ExecuteQuery(statements::kBalanceSpend[index], {amount, uid, amount});
        // Without an affected row nothing changed; returning here keeps the caller from taking the
        // old balance for a success.
        if (changed->RecordsAffected() < 1) return std::nullopt;
    }
    return StoredBalance(access, balance, uid);
}

} // namespace cloud
