#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MonsterVO;
class base_risks_vo;
class crtMaxHeroVO;

// The wild maps: the hub's rows and entry gate, the boss and shadow records of the fight, the
// hero snapshot stored with a player's entry, and what one hit on the boss pays.
namespace maps::rules {

// Fight length and ranking refresh of the wild-map boss fight, in seconds.
inline constexpr float kWildFightSeconds = 300.0f;
inline constexpr float kWildRankingSeconds = 5.0f;
// Lines of the damage ranking.
inline constexpr int kWildRankingLines = 30;
// The entry fee in gold.
inline constexpr int kWildEntryGold = 50000;

// The name of a map kind (1 封神四格, 2 龙珠, 3 财神驾到, 4 腰牌地图, 5 大乱斗); empty for another.
std::string RiskTypeName(int risks_type);

// Entries a day: 5, one more with a tycoon title, one more while the activity switch is 2 or more.
int WildMapLimit(bool tycoon, int activity);

// What a player brings to the entry gate.
struct WildMapEntrant {
    int entriesToday = 0;
    int limit = 5;
    bool reborn = false;  // owns a rebirth title
    std::int64_t gold = 0;
    bool stormTitle = false;  // "风暴之力"
    bool warGodTitle = false; // "武神之力"
};
// The refusal of the first test that fails, in order; empty when the player may enter.
std::optional<std::string> WildMapRefusal(const WildMapEntrant& who);

// A hub row: kind name, zone kind, the entries of today against the limit and the open time.
std::string WildMapRowText(const base_risks_vo& map, int entriesToday, bool tycoon, int activity);

// The twenty hero values of a player's entry, joined by "|"; empty without a record.
std::string HeroSnapshot(const crtMaxHeroVO* hero);
// The enemy built from an entry's snapshot: the name followed by "影" and the values at their
// positions. Null when the snapshot does not hold twenty readable values.
std::shared_ptr<crtMaxHeroVO> ShadowRecord(const std::string& snapshot);
// The first value of a snapshot (the hero's name).
std::string SnapshotName(const std::string& snapshot);

// The boss of a wild map, built from its monster.
std::shared_ptr<crtMaxHeroVO> WildBossRecord(const MonsterVO& monster);

// A ranking line: place (from 1), the name and the damage.
std::string RankingLine(int place, const std::string& name, std::int64_t damage);
// The fight's clock: "剩余战斗时间 300.0s".
std::string WildFightTimeText(float seconds);

// A uniform 64-bit draw in [min, max); min itself when max <= min. Spans that fit an int take one
// engine draw, larger ones 30-bit pieces with rejection, so the draw stays uniform.
std::int64_t RandomLong(std::int64_t min, std::int64_t max);

// A boss hit as the fight counts it: the whole part of the hero's damage, held where the gold roll
// (up to 20 times the damage) stays inside 64 bits.
std::int64_t WholeDamage(double damage);

// What one hit on the boss pays.
struct WildHit {
    std::int64_t gold = 0;
    std::string material;  // one unit, or empty
    std::string token;     // the festival item, or empty
};
// The rolls of a hit of `damage` on a map of kind `type` (the player's entry holds
// `storedDamage` so far; `drawsUsed` counts the material draws of this fight, types 1 and 2,
// and grows here). `activity` is the server's festival switch. Draws are taken in this order:
// festival token, gold, material chance, material.
WildHit RollWildHit(int type, std::int64_t damage, std::int64_t storedDamage, int& drawsUsed, int activity);

}  // namespace maps::rules
