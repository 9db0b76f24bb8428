#include "game/cloud/battle/WorldBossRecords.h"

#include "db/MysqlDbAccess.h"
#include "db/Transaction.h"
#include "game/cloud/core/Statements.h"

namespace cloud::worldboss {

namespace {

// The damage rows of the lives before the boss's current one, which no read counts any more.
void DropEndedLives(db::MysqlDbAccess& access) {
    access.ExecuteQuery(statements::kBossDropEndedLives);
}

}  // namespace

std::optional<BossRow> ReadBoss(db::MysqlDbAccess& access) {
    auto reader = access.ExecuteQuery(statements::kBossRead);
    std::optional<BossRow> row;
    while (reader->Read()) {
        row = BossRow{reader->GetInt32("type"), reader->GetInt64("HP"), reader->GetValueText("time"),
                      reader->GetInt32("lv"), reader->GetInt32("life")};
    }
    return row;
}

bool StartDay(db::MysqlDbAccess& access, const std::string& readDay, const std::string& day, int type,
              std::int64_t hp, int lv) {
    db::Transaction rows(access);
    auto changed = access.ExecuteQuery(
        statements::kBossStartDay,
        {std::to_string(type), std::to_string(hp), day, std::to_string(lv), readDay});
    if (changed->RecordsAffected() != 1) return false;
    DropEndedLives(access);
    access.DeleteContents("boss_list");
    access.Delete("usermilitaryexploitstask", {"stateuid"}, {""});
    rows.Commit();
    return true;
}

bool Refill(db::MysqlDbAccess& access, const BossRow& dead, std::int64_t hp, int lv) {
    if (dead.HP > 0) return false;
    db::Transaction rows(access);
    // Fights only lower the HP, so the life seen dead is dead until someone starts a new one.
    auto changed = access.ExecuteQuery(
        statements::kBossRefill,
        {std::to_string(hp), std::to_string(lv), std::to_string(dead.life)});
    if (changed->RecordsAffected() != 1) return false;
    DropEndedLives(access);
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
    // A shared lock on the boss row: fights book side by side, while a day change or a refill
    // (the only writes of that row) waits for the fights that read its life, and they for it.
    std::optional<int> life;
    auto boss = access.ExecuteQuery(statements::kBossLife);
    while (boss->Read()) life = boss->GetInt32(0);
    if (!life) return std::nullopt;
    access.ExecuteQuery(statements::kBossBookDamage, {std::to_string(*life), fight.uid, damage});
    access.ExecuteQuery(
        statements::kBossDayTotal,
        {fight.uid, fight.name, damage, fight.stamp});
    Booked booked;
    booked.day = ReadDayDamage(access, fight.uid).value_or(DayDamage{});
    access.InsertInto("boss_list_sum",
                      {"0", fight.uid, fight.name, damage, fight.stamp, std::to_string(booked.day.number)});
    // This fight and every one that landed before this read.
    if (const std::optional<BossRow> now = ReadBoss(access)) booked.HP = now->HP;
    rows.Commit();
    return booked;
}

}  // namespace cloud::worldboss
