#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace db {
class MysqlDbAccess;
}

// The shared world-boss rows: the boss row (`boss_copy1`, id 1: the kind, the full HP its current
// life started with, the day, the life), the damage of every fight under the life it fought
// (`boss_damage`), the day's damage per player (`boss_list`, one row per uid) and the log of every
// fight (`boss_list_sum`). Every client of the server fights at once, on a cluster from several
// nodes, so a fight writes no row another player writes: it inserts its damage and adds to its
// own player's row, and the HP is the life's full HP less the sum of its fights. Only the day
// change and the refill write the boss row, each once per life: the day changes only while the
// row still holds the day that was read, a dead boss is refilled only while the row still holds
// the life that was seen dead. The caller opens the connection; each function runs in a
// transaction of its own.
namespace cloud::worldboss {

struct BossRow {
    int type = 0;
    std::int64_t HP = 0;  // what is left: the life's full HP less the fights booked against it
    std::string time;     // the boss day, "yyyy-MM-dd"
    int lv = 0;
    int life = 0;  // a new day and a refill start a new life
};
std::optional<BossRow> ReadBoss(db::MysqlDbAccess& access);

// The new boss day `day` with a boss of `type` and full `hp`, when the row still holds `readDay`:
// the day's damage list is emptied and the free exploit tasks removed with it. False when another
// client changed the day first (nothing is written then).
bool StartDay(db::MysqlDbAccess& access, const std::string& readDay, const std::string& day, int type,
              std::int64_t hp, int lv);
// Full HP again for the boss `dead` was read as, only while it is dead; false when it is alive or
// another client refilled it first (nothing is written then).
bool Refill(db::MysqlDbAccess& access, const BossRow& dead, std::int64_t hp, int lv);

// The player's damage and fights of the day; nullopt without a row.
struct DayDamage {
    std::int64_t damage = 0;
    int number = 0;
};
std::optional<DayDamage> ReadDayDamage(db::MysqlDbAccess& access, const std::string& uid);

struct Fight {
    std::string uid;
    std::string name;  // the hero's name
    std::int64_t damage = 0;
    std::string stamp;  // the date-time text of the fight
};
struct Booked {
    std::int64_t HP = 0;  // the boss HP after this fight (and whatever landed before it)
    DayDamage day;        // the player's row after it
};
// One fight: its damage is booked against the boss's current life (the HP falls by it), the
// player's row of the day gains the damage and one fight (made when missing), the fight is logged.
// Nullopt without a boss row (nothing is written).
std::optional<Booked> BookFight(db::MysqlDbAccess& access, const Fight& fight);

}  // namespace cloud::worldboss
