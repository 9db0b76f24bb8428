/*
 * Changes the pool by compare-and-swap on its text: LockPool reads it, Pieces splits it, the
 * change is made on the vector, Join rebuilds the text and Write stores it against the text that
 * was read. TakePiece and AddPieces repeat that whole cycle when the write misses;
 * WriteIfUnchanged tries once and leaves a miss to its caller.
 */
#include "game/cloud/shops/SpecialGoodsRecords.h"
#include "game/cloud/core/Statements.h"

#include <algorithm>

#include "db/MysqlDbAccess.h"

namespace cloud::specialgoods {

namespace {

const std::string kRow = std::to_string(kPoolRow);
constexpr int kAttempts = 100;

bool Write(db::MysqlDbAccess& access, const std::string& base, const std::string& text) {
    auto reader = access.ExecuteQuery(cloud::statements::kWriteSpecialGoods,
                                      {text, kRow, base});
    // MySQL can report 0 rows for an update that leaves the value as it was, so equal texts count
    // as written whatever the count says.
    return reader->RecordsAffected() == 1 || base == text;
}

}  // namespace

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        // With "a;;b" this keeps "a" and "b": the empty piece at index 2 is skipped, and the last
        // one needs no ";" because end falls back to the text's size.
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string Join(const std::vector<std::string>& pieces) {
    std::string text;
    const std::size_t n = std::min<std::size_t>(pieces.size(), kMaxPieces);
    for (std::size_t i = 0; i < n; ++i) {
        text += pieces[i];
        text += ';';
    }
    return text;
}

std::optional<std::string> LockPool(db::MysqlDbAccess& access) {
    auto reader = access.ExecuteQuery(cloud::statements::kReadSpecialGoods, {kRow});
    std::optional<std::string> value;
    while (reader->Read()) value = reader->GetString("value");
    return value;
}

// Inside a transaction the lock holds the row, so the first write lands; without one (autocommit)
// another client may write between the read and the write, and the change is made on a fresh read.
bool TakePiece(db::MysqlDbAccess& access, const std::string& piece) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto stored = LockPool(access);
        if (!stored) return false;
        auto pieces = Pieces(*stored);
        const auto found = std::find(pieces.begin(), pieces.end(), piece);
        if (found == pieces.end()) return false;
        pieces.erase(found);
        if (Write(access, *stored, Join(pieces))) return true;
    }
    return false;
}

bool AddPieces(db::MysqlDbAccess& access, const std::vector<std::string>& added, std::size_t upTo) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto stored = LockPool(access);
        if (!stored) return false;
        auto pieces = Pieces(*stored);
        // Tested again on each attempt, so a write lost to another client's refill ends here
        // instead of adding a second one.
        if (pieces.size() > upTo) return false;
        pieces.insert(pieces.end(), added.begin(), added.end());
        if (Write(access, *stored, Join(pieces))) return true;
    }
    return false;
}

bool WriteIfUnchanged(db::MysqlDbAccess& access, const std::string& base, const std::string& text) {
    return Write(access, base, text);
}

}  // namespace cloud::specialgoods
