#include "db/Transaction.h"

#include "engine/Log.h"

namespace db {

Transaction::Transaction(MysqlDbAccess& access) : access_(access) { access_.Begin(); }

Transaction::~Transaction() {
    if (committed_) return;
    try {
        access_.Rollback();
    } catch (const DbError& e) {
        // Unwinding already carries the first failure; the server drops the transaction with the
        // connection in any case.
        engine::Log::Warningf("rollback failed: {}", e.what());
    }
}

void Transaction::Commit() {
    access_.Commit();
    committed_ = true;
}

} // namespace db
