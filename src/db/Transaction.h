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

    void Commit();
    bool Committed() const { return committed_; }

private:
    MysqlDbAccess& access_;
    bool committed_ = false;
};

} // namespace db
