#pragma once

#include "db/MysqlDbAccess.h"

namespace db {

// A scoped transaction on one connection: begun by the constructor, undone by the destructor
// unless Commit() ran. One at a time per connection: a second one while the first is open throws
// DbError (code 0), so code that needs its rows to land together opens exactly one, at the
// operation's top.
class Transaction {
public:
    explicit Transaction(MysqlDbAccess& access);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits; the outermost transaction of a connection is marked first (db::commit_token), so a
    // connection lost during its COMMIT still tells whether it landed: Commit returns when it did
    // (the object then goes on over a new connection) and raises the loss when it did not.
    void Commit();
    bool Committed() const { return committed_; }

private:
    MysqlDbAccess& access_;
    bool committed_ = false;
};

} // namespace db
