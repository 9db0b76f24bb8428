#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace db {
class MysqlDbAccess;
}

// The shared special-goods pool: row 14 of `lao_specialgoods_bag`, one list text of pieces (each
// record text followed by ";") that every player of every zone takes from and gives back to.
// Each change locks the row inside the caller's transaction, decides on what the row holds now and
// writes on the condition that it still holds it, so two clients never both take one piece and a
// refill never lands twice.
namespace cloud::specialgoods {

inline constexpr const char* kTable = "lao_specialgoods_bag";
inline constexpr int kPoolRow = 14;
inline constexpr int kMaxPieces = 999;

// The pieces of a list text, empty pieces skipped.
std::vector<std::string> Pieces(const std::string& text);
// The list text of pieces: each followed by ";", at most kMaxPieces.
std::string Join(const std::vector<std::string>& pieces);

// The stored text of the pool, locked until the caller's transaction ends; nullopt without the row.
std::optional<std::string> LockPool(db::MysqlDbAccess& access);
// Takes the first piece of exactly that text out of the pool; false when the pool has none (another
// player bought it) or the row is missing. The caller's transaction holds the change.
bool TakePiece(db::MysqlDbAccess& access, const std::string& piece);
// Adds the pieces when the pool holds `upTo` pieces or fewer; false when it holds more (another
// client filled it) or the row is missing.
bool AddPieces(db::MysqlDbAccess& access, const std::vector<std::string>& pieces, std::size_t upTo);
// Writes `text` while the row still holds `base`; false when another client wrote it meanwhile.
bool WriteIfUnchanged(db::MysqlDbAccess& access, const std::string& base, const std::string& text);

}  // namespace cloud::specialgoods
