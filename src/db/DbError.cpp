#include "db/DbError.h"

#include <fmt/format.h>

namespace db {

namespace {

std::string Describe(unsigned code, const std::string& message) {
    if (code == DbError::kCallerError) return message;
    return fmt::format("database error {}: {}", code, message);
}

} // namespace

DbError::DbError(unsigned code, const std::string& message, std::string sqlState)
    : std::runtime_error(Describe(code, message)), code_(code), sqlState_(std::move(sqlState)), message_(message) {}

bool DbError::IsConnectionLost(unsigned code) {
    // 2006 gone away, 2013 lost during a query, 2055 lost (extended), 1927 killed by the server,
    // 1047 a cluster node that left its cluster and serves nothing until it is back.
    return code == 2006 || code == 2013 || code == 2055 || code == 1927 || code == 1047;
}

bool DbError::ConnectionLost() const { return IsConnectionLost(code_); }

} // namespace db
