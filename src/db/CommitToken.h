#pragma once

#include <string>
#include <string_view>

namespace db {

class MysqlDbAccess;

// A commit whose connection is lost while the server runs it may have landed or not, and the
// client cannot tell from the error. The outermost transaction of every db::Transaction writes a
// random token (a row of `commit_token`) just before its COMMIT; after such a loss a new
// connection inserts the same token. A row already there: the transaction landed. A row it could
// insert: it did not, and now never will, since the first attempt's row would meet that key (on a
// cluster the two conflict at certification; on one server the insert waits for the first
// attempt's lock to end). Either way the answer is final, so the operation runs again only when its
// first attempt did not land.
namespace commit_token {

inline constexpr std::string_view kMark = "INSERT INTO `commit_token` (`token`) VALUES (?)";
inline constexpr std::string_view kClaim = "INSERT IGNORE INTO `commit_token` (`token`) VALUES (?)";
// Tokens are needed only for the seconds after their commit; a day is far beyond.
inline constexpr std::string_view kSweep =
    "DELETE FROM `commit_token` WHERE `made` < NOW() - INTERVAL 1 DAY ORDER BY `made` LIMIT 1000";

// Rounds of the claim on a fresh connection: a refused claim (the first attempt still in
// certification, or holding its lock past the lock wait) or a connection lost again.
inline constexpr int kClaimRounds = 4;

// 128 random bits as 32 hex digits, from the system's random device (never the game's source).
std::string Draw();

// After `access` lost its connection during the COMMIT of the transaction marked `token`:
// reconnects `access` (see MysqlDbAccess::Reconnect) and claims the token. True: the transaction
// landed, and `access` goes on over the new connection. False: it did not land, or no server
// answered and the outcome stays unknown (logged).
bool LandedAfterLoss(MysqlDbAccess& access, const std::string& token);

// Deletes tokens older than a day (at most 1000). Maintenance: a failure is logged and dropped,
// never raised.
void Sweep(MysqlDbAccess& access);

} // namespace commit_token
} // namespace db
