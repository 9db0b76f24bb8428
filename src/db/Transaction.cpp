#include "db/Transaction.h"

#include "db/CommitToken.h"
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
    if (!access_.OutermostTransaction()) {
        access_.Commit();
        committed_ = true;
        return;
    }
    const std::string token = commit_token::Draw();
    // Over its own object, so the reader of the caller's latest statement stays readable.
    access_.Share()->ExecuteQuery(commit_token::kMark, {token});
    try {
        access_.Commit();
    } catch (const DbError& e) {
        if (!e.ConnectionLost() || !commit_token::LandedAfterLoss(access_, token)) throw;
    }
    committed_ = true;
}

} // namespace db
