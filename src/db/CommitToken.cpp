/*
 * Draw makes the key that marks a transaction, LandedAfterLoss inserts it again on a new
 * connection and reads the outcome from the affected row count, and Sweep deletes old keys.
 */
#include "db/CommitToken.h"

#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "engine/Log.h"

namespace db::commit_token {

std::string Draw() {
    std::random_device device;
    std::string token;
    token.reserve(32);
    // Zero padding keeps each 32-bit draw at eight digits: 0x1f adds 0000001f, so the token is
    // always 32 long.
    for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    return token;
}

bool LandedAfterLoss(MysqlDbAccess& access, const std::string& token) {
    for (int round = 1; round <= kClaimRounds; ++round) {
        // No server answers: waiting longer would hold the frame loop; the outcome stays unknown.
        if (!access.Reconnect()) break;
        try {
            // INSERT IGNORE affects 0 rows when the key already exists and 1 when it went in.
            const bool landed = access.Share()->ExecuteQuery(kClaim, {token})->RecordsAffected() == 0;
            engine::Log::Warningf("the connection was lost during a commit; on a new connection it {}",
                                  landed ? "proved landed" : "proved not landed, and never will");
            return landed;
        } catch (const DbError& e) {
            // A refused claim or a lost connection goes on to the next round; other errors reach
            // the caller.
            if (!e.TransactionRefused() && !e.ConnectionLost()) throw;
        }
    }
    engine::Log::Errorf("the connection was lost during a commit and no server answers: whether it landed is unknown "
                        "until the rows are read again");
    return false;
}

void Sweep(MysqlDbAccess& access) {
    try {
        access.Share()->ExecuteQuery(kSweep);
    } catch (const DbError& e) {
        engine::Log::Warningf("old commit tokens stay for a later sweep: {}", e.what());
    }
}

} // namespace db::commit_token
