/*
 * Changes a zone's guild, member and throne rows by sending one prepared change and judging it by
 * the affected rows. Where a count of zero leaves open whether the row is missing, a second query
 * looks for it. Amounts pass through `Held` first, and nothing is kept in memory between calls.
 */
#include "game/cloud/service/HallRecords.h"

#include <climits>

#include "db/MysqlDbAccess.h"
#include "game/cloud/core/Statements.h"

namespace cloud::hall {

namespace {

// Limits an amount to the range of an int: 3000000000 becomes 2147483647, and -5 becomes 0.
std::string Held(std::int64_t v) {
    if (v > INT_MAX) v = INT_MAX;
    if (v < 0) v = 0;
    return std::to_string(v);
}

}  // namespace

bool AddGuildExp(db::MysqlDbAccess& access, int zone, std::int64_t gain) {
    const std::string g = Held(gain);
    auto reader = access.ExecuteQuery(statements::kGuildAddExp, {g, g, std::to_string(zone)});
    if (reader->RecordsAffected() > 0) return true;
    // MySQL can also report zero for a row whose values stayed the same, so only this query tells
    // whether the guild exists.
    auto found = access.ExecuteQuery(statements::kGuildOfZone, {std::to_string(zone)});
    return found->HasRows();
}

std::int64_t AddContribution(db::MysqlDbAccess& access, const std::string& uid, const std::string& heroName,
                             int zone, std::int64_t gain, const std::string& check) {
    const std::string g = Held(gain);
    auto updated = access.ExecuteQuery(statements::kMemberAddContribution, {g, check, uid});
    if (updated->RecordsAffected() == 0) {
        auto found = access.ExecuteQuery(statements::kMemberRow, {uid});
        if (!found->HasRows()) {
            // The first gain is the whole contribution so far, so it goes in directly.
            access.InsertInto("user_gh", {"0", uid, heroName, std::to_string(zone), g, "0", check});
        }
    }
    auto row = access.ExecuteQuery(statements::kMemberContribution, {uid});
    // Stays 0 if no row comes back.
    std::int64_t total = 0;
    while (row->Read()) total = row->GetInt64("attack");
    return total;
}

void SetDonated(db::MysqlDbAccess& access, const std::string& uid, int flag) {
    access.ExecuteQuery(statements::kMemberDonated, {std::to_string(flag), uid});
}

bool RenameGuild(db::MysqlDbAccess& access, int zone, const std::string& name) {
    access.ExecuteQuery(statements::kGuildRename, {name, std::to_string(zone)});
    // Giving the guild the name it already has may affect no row, so the answer comes from the
    // row's presence.
    auto found = access.ExecuteQuery(statements::kGuildName, {std::to_string(zone)});
    return found->HasRows();
}

std::optional<Holder> ReadThrone(db::MysqlDbAccess& access, int id, int zone) {
    auto reader = access.ExecuteQuery(statements::kThroneRead, {std::to_string(id), std::to_string(zone)});
    std::optional<Holder> holder;
    while (reader->Read()) {
        holder = Holder{reader->GetString("name"), reader->GetString("uid"), reader->GetInt32("attack"),
                        reader->GetInt32("attack2")};
    }
    return holder;
}

// The attack is passed twice, as the new value and, last, for the comparison. Against a stored
// 500, a claimant with 500 gets false and one with 501 takes the throne.
bool ClaimThrone(db::MysqlDbAccess& access, int id, int zone, const Holder& claimant) {
    auto reader = access.ExecuteQuery(
        statements::kThroneClaim,
        {claimant.name, claimant.uid, std::to_string(claimant.attack), std::to_string(claimant.attack2),
         std::to_string(id), std::to_string(zone), std::to_string(claimant.attack)});
    return reader->RecordsAffected() == 1;
}

}  // namespace cloud::hall
