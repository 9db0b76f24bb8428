#include "game/cloud/core/Balances.h"

#include <fmt/format.h>


namespace cloud {

namespace {

const char* Column(Balance balance) {
    switch (balance) {
        case Balance::Money: return "Money";
        case Balance::Silver: return "Silver";
        case Balance::VIPDiamonds: return "VIPDiamonds";
        case Balance::MilitaryExploits: return "MilitaryExploits";
    }
    return "Money";
}

// The shortest text that reads back as the same number ("500", "0.5").
std::string Number(double value) { return fmt::format("{}", value); }

} // namespace

std::optional<double> StoredBalance(::db::MysqlDbAccess& access, Balance balance, const std::string& uid) {
    const char* column = Column(balance);
    auto row = access.ExecuteQuery(fmt::format("SELECT `{}` FROM `User_Base` WHERE `uid` = ?", column), {uid});
    std::optional<double> stored;
    while (row->Read()) stored = row->GetDouble(column);
    return stored;
}

std::optional<double> AddToBalance(::db::MysqlDbAccess& access, Balance balance, double delta, double cap,
                                   const std::string& uid) {
    const char* column = Column(balance);
    if (delta != 0) {
        const std::string amount = Number(delta);
        // "? + 0" makes the bound text a number, so the comparisons are numeric.
        std::shared_ptr<::db::DbReader> changed;
        if (delta > 0) {
            changed = access.ExecuteQuery(
                fmt::format("UPDATE `User_Base` SET `{0}` = LEAST(`{0}` + (? + 0), ? + 0) WHERE `uid` = ? AND `{0}` < ? + 0",
                            column),
                {amount, Number(cap), uid, Number(cap)});
        } else {
            changed = access.ExecuteQuery(
                fmt::format("UPDATE `User_Base` SET `{0}` = `{0}` + (? + 0) WHERE `uid` = ? AND `{0}` + (? + 0) >= 0",
                            column),
                {amount, uid, amount});
        }
        if (changed->RecordsAffected() < 1) return std::nullopt;
    }
    return StoredBalance(access, balance, uid);
}

std::string AddToCounters(const char* table, std::initializer_list<const char*> columns, const char* key) {
    std::string sql = fmt::format("UPDATE `{}` SET ", table);
    bool first = true;
    for (const char* c : columns) {
        if (!first) sql += ", ";
        first = false;
        sql += fmt::format("`{0}` = GREATEST(LEAST(`{0}` + (? + 0), 2147483647), -2147483648)", c);
    }
    sql += fmt::format(" WHERE `{}` = ?", key);
    return sql;
}


} // namespace cloud
