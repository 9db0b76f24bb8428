#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/MysqlDbAccess.h"

namespace cloud {

// The player's balances in `User_Base`. Two processes of one account may change them at once, so a
// balance changes only by one additive statement whose bound is part of its WHERE, never by a
// value computed in memory.
// (statements::kBalanceRead and its kin follow this order.)
enum class Balance { Money, Silver, VIPDiamonds, MilitaryExploits };

// Adds `delta` to the balance of `uid` and answers the balance stored afterwards (read back on the
// same connection, so inside the caller's transaction), or nothing when the change was refused: a
// spend that the stored balance does not cover, or a gain while the stored balance is at `cap` or
// above it. A gain stops at `cap`. A delta of 0 only reads.
std::optional<double> AddToBalance(::db::MysqlDbAccess& access, Balance balance, double delta, double cap,
                                   const std::string& uid);

// The stored balance of `uid`, or nothing without a row.
std::optional<double> StoredBalance(::db::MysqlDbAccess& access, Balance balance, const std::string& uid);

} // namespace cloud
