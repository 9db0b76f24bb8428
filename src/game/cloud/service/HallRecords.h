#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace db {
class MysqlDbAccess;
}

// The shared rows of a zone that the service hall changes: the guild (`db_gh`, one row per zone)
// with its members (`user_gh`), and the number-one thrones (`txdy_db`, three rows per zone). Every
// player of the zone writes them, so each change is one statement decided by what the row holds
// when it lands: a donation adds to the stored experience and contribution, a level follows the
// stored experience, and a throne changes hands only while its stored holder is weaker. The
// caller opens the connection (and the transaction, where the change is part of a purchase).
namespace cloud::hall {

// Adds `gain` to the zone's guild experience (held inside int) and raises the level by one when
// the new experience reaches the need of the stored level, up to level 7. False without the
// zone's guild row.
bool AddGuildExp(db::MysqlDbAccess& access, int zone, std::int64_t gain);
// Adds `gain` to the member's contribution and stores the member's multipliers (`check`); makes the
// member row (flag 0) at the first donation. Returns the stored contribution.
std::int64_t AddContribution(db::MysqlDbAccess& access, const std::string& uid, const std::string& heroName,
                             int zone, std::int64_t gain, const std::string& check);
// The member's donation flag (1 after a donation, 0 after the daily sign-in).
void SetDonated(db::MysqlDbAccess& access, const std::string& uid, int flag);
// The guild's new name; false without the zone's guild row.
bool RenameGuild(db::MysqlDbAccess& access, int zone, const std::string& name);

struct Holder {
    std::string name;
    std::string uid;
    int attack = 0;   // the upper value of the class's own attack
    int attack2 = 0;  // the lower value
};
// The throne row of `id` in `zone`; nullopt when it is missing.
std::optional<Holder> ReadThrone(db::MysqlDbAccess& access, int id, int zone);
// The throne goes to `claimant` only while the stored holder's attack is below the claimant's;
// false when the stored holder is as strong or stronger (or the row is missing).
bool ClaimThrone(db::MysqlDbAccess& access, int id, int zone, const Holder& claimant);

}  // namespace cloud::hall
