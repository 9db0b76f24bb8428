#pragma once

#include <stdexcept>
#include <string>

namespace db {

// A failed database operation: the client library's or the server's error code and message, or
// code 0 for a call the layer refuses before sending anything (bad identifier, operator or array
// lengths, a disposed reader). Messages never contain a password.
class DbError : public std::runtime_error {
public:
    static constexpr unsigned kCallerError = 0;

    DbError(unsigned code, const std::string& message, std::string sqlState = {});

    unsigned Code() const { return code_; }
    const std::string& SqlState() const { return sqlState_; }
    const std::string& Message() const { return message_; }

    // The connection is gone (server restarted, connection killed, network down); the object that
    // raised it stays unusable until it is closed and a new one is opened.
    bool ConnectionLost() const;
    static bool IsConnectionLost(unsigned code);

    // The server gave up the transaction to let another one go on (a deadlock, 1213, or a lock
    // wait that timed out, 1205): the same transaction run again from its start may land.
    bool TransactionRefused() const { return IsTransactionRefused(code_); }
    static bool IsTransactionRefused(unsigned code) { return code == 1213 || code == 1205; }

private:
    unsigned code_;
    std::string sqlState_;
    std::string message_;
};

} // namespace db
