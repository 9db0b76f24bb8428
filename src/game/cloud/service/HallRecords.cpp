#include "game/cloud/service/HallRecords.h"

#include <climits>

#include "db/MysqlDbAccess.h"
#include "game/service/rules/GuildRules.h"

namespace cloud::hall {

namespace {

// The level needs as the statement computes them from the stored level.
const std::string& NeedOfLv() {
    static const std::string text = [] {
        std::string t = "CASE `lv`";
        for (int lv = 1; lv <= 7; ++lv) {
            t += " WHEN " + std::to_string(lv) + " THEN " + std::to_string(service::rules::guild::ExpNeed(lv));
        }
        return t + " ELSE 0 END";
    }();
    return text;
}

std::string Held(std::int64_t v) {
    if (v > INT_MAX) v = INT_MAX;
    if (v < 0) v = 0;
    return std::to_string(v);
}

}  // namespace

bool AddGuildExp(db::MysqlDbAccess& access, int zone, std::int64_t gain) {
    const std::string g = Held(gain);
    // `lv` is set first, from the experience before this donation is added (MariaDB assigns left
    // to right), so a donation raises the guild by one level at most; 7 is the top level.
    auto reader = access.ExecuteQuery(std::string("UPDATE `db_gh` SET `lv` = IF(`lv` BETWEEN 1 AND 6 AND LEAST(`exp` + ?, 2147483647) >= ") +
                                          NeedOfLv() + ", `lv` + 1, `lv`), `exp` = LEAST(`exp` + ?, 2147483647) "
                                                      "WHERE `par` = ?",
                                      {g, g, std::to_string(zone)});
    if (reader->RecordsAffected() > 0) return true;
    auto found = access.ExecuteQuery("SELECT `par` FROM `db_gh` WHERE `par` = ?", {std::to_string(zone)});
    return found->HasRows();
}

std::int64_t AddContribution(db::MysqlDbAccess& access, const std::string& uid, const std::string& heroName,
                             int zone, std::int64_t gain, const std::string& check) {
    const std::string g = Held(gain);
    auto updated = access.ExecuteQuery(
        "UPDATE `user_gh` SET `attack` = LEAST(`attack` + ?, 2147483647), `check` = ? WHERE `uid` = ?", {g, check, uid});
    if (updated->RecordsAffected() == 0) {
        auto found = access.ExecuteQuery("SELECT `id` FROM `user_gh` WHERE `uid` = ?", {uid});
        if (!found->HasRows()) {
            access.InsertInto("user_gh", {"0", uid, heroName, std::to_string(zone), g, "0", check});
        }
    }
    auto row = access.ExecuteQuery("SELECT `attack` FROM `user_gh` WHERE `uid` = ? ORDER BY `id` LIMIT 1", {uid});
    std::int64_t total = 0;
    while (row->Read()) total = row->GetInt64("attack");
    return total;
}

void SetDonated(db::MysqlDbAccess& access, const std::string& uid, int flag) {
    access.ExecuteQuery("UPDATE `user_gh` SET `attack2` = ? WHERE `uid` = ?", {std::to_string(flag), uid});
}

bool RenameGuild(db::MysqlDbAccess& access, int zone, const std::string& name) {
    access.ExecuteQuery("UPDATE `db_gh` SET `name` = ? WHERE `par` = ?", {name, std::to_string(zone)});
    auto found = access.ExecuteQuery("SELECT `name` FROM `db_gh` WHERE `par` = ?", {std::to_string(zone)});
    return found->HasRows();
}

std::optional<Holder> ReadThrone(db::MysqlDbAccess& access, int id, int zone) {
    auto reader = access.ExecuteQuery("SELECT `name`, `uid`, `attack`, `attack2` FROM `txdy_db` WHERE `id` = ? AND `par` = ?",
                                      {std::to_string(id), std::to_string(zone)});
    std::optional<Holder> holder;
    while (reader->Read()) {
        holder = Holder{reader->GetString("name"), reader->GetString("uid"), reader->GetInt32("attack"),
                        reader->GetInt32("attack2")};
    }
    return holder;
}

bool ClaimThrone(db::MysqlDbAccess& access, int id, int zone, const Holder& claimant) {
    auto reader = access.ExecuteQuery(
        "UPDATE `txdy_db` SET `name` = ?, `uid` = ?, `attack` = ?, `attack2` = ? "
        "WHERE `id` = ? AND `par` = ? AND `attack` < ?",
        {claimant.name, claimant.uid, std::to_string(claimant.attack), std::to_string(claimant.attack2),
         std::to_string(id), std::to_string(zone), std::to_string(claimant.attack)});
    return reader->RecordsAffected() == 1;
}

}  // namespace cloud::hall
