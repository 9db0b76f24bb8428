#include "game/cloud/battle/WorldBossRecords.h"

#include "db/MysqlDbAccess.h"
#include "db/Transaction.h"

namespace cloud::worldboss {

namespace {
constexpr const char* kBossId = "1";
}  // namespace

std::optional<BossRow> ReadBoss(db::MysqlDbAccess& access) {
    auto reader = access.Select("boss_copy1", "id", kBossId);
    std::optional<BossRow> row;
    while (reader->Read()) {
        row = BossRow{reader->GetInt32("type"), reader->GetInt64("HP"), reader->GetValueText("time"),
                      reader->GetInt32("lv")};
    }
    return row;
}

bool StartDay(db::MysqlDbAccess& access, const std::string& readDay, const std::string& day, int type,
              std::int64_t hp, int lv) {
    db::Transaction rows(access);
    auto changed = access.ExecuteQuery(
        "UPDATE `boss_copy1` SET `type` = ?, `HP` = ?, `time` = ?, `lv` = ? WHERE `id` = 1 AND `time` = ?",
        {std::to_string(type), std::to_string(hp), day, std::to_string(lv), readDay});
    if (changed->RecordsAffected() != 1) return false;
    access.DeleteContents("boss_list");
    access.Delete("usermilitaryexploitstask", {"stateuid"}, {""});
    rows.Commit();
    return true;
}

bool Refill(db::MysqlDbAccess& access, std::int64_t hp, int lv) {
    db::Transaction rows(access);
    auto changed = access.ExecuteQuery("UPDATE `boss_copy1` SET `HP` = ?, `lv` = ? WHERE `id` = 1 AND `HP` <= 0",
                                       {std::to_string(hp), std::to_string(lv)});
    if (changed->RecordsAffected() != 1) return false;
    rows.Commit();
    return true;
}

std::optional<DayDamage> ReadDayDamage(db::MysqlDbAccess& access, const std::string& uid) {
    auto reader = access.Select("boss_list", "uid", uid);
    std::optional<DayDamage> day;
    while (reader->Read()) day = DayDamage{reader->GetInt64("damage"), reader->GetInt32("number")};
    return day;
}

std::optional<Booked> BookFight(db::MysqlDbAccess& access, const Fight& fight) {
    const std::string damage = std::to_string(fight.damage);
    db::Transaction rows(access);
    // The boss row stays locked to this fight until the commit, so the HP read back is this
    // fight's result and a day change waits for the fight's rows.
    // (A fight without damage changes no value, so the row's presence is told by the read back.)
    access.ExecuteQuery("UPDATE `boss_copy1` SET `HP` = `HP` - ? WHERE `id` = 1", {damage});
    Booked booked;
    bool found = false;
    auto boss = access.ExecuteQuery("SELECT `HP` FROM `boss_copy1` WHERE `id` = 1");
    while (boss->Read()) {
        booked.HP = boss->GetInt64(0);
        found = true;
    }
    if (!found) return std::nullopt;
    access.ExecuteQuery(
        "INSERT INTO `boss_list` VALUES (0, ?, ?, ?, ?, 1) ON DUPLICATE KEY UPDATE "
        "`damage` = `damage` + VALUES(`damage`), `time` = VALUES(`time`), `number` = `number` + 1",
        {fight.uid, fight.name, damage, fight.stamp});
    booked.day = ReadDayDamage(access, fight.uid).value_or(DayDamage{});
    access.InsertInto("boss_list_sum",
                      {"0", fight.uid, fight.name, damage, fight.stamp, std::to_string(booked.day.number)});
    rows.Commit();
    return booked;
}

}  // namespace cloud::worldboss
