#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class crtMaxHeroVO;

// The world boss shared by a server's players: its battle values by kind, the daily entries by
// VIP level, the entry screen's text and the reward a fight earns from its damage.
namespace maps::rules {

// The kind's name (九尾狐, 白虎, 青龙, 玄武); any other kind gives its number as text.
std::string WorldBossKindName(int kind);
// The pet fragment the kind gives (九尾狐碎片 ...); empty for any other kind.
std::string_view WorldBossFragment(int kind);
// The special ring fragment of a draw 0..2 (麻痹碎片, 护身碎片, 传送碎片).
std::string_view SpecialFragment(int draw);

// The battle values of the kind in `boss.PetPos`: level 1, critical 20 / 200, hit 20, attack
// speed 60, the kind's attack, defences, element and HP (in millions); the name "世界Boss <kind>".
void ObtainMaxHP(crtMaxHeroVO& boss);

// Fights a day: 3, one more from VIP 3 and one more from VIP 4.
int WorldBossEntries(int vipLevel);

// The hero level the boss's lair asks for: its guards (race 77 of the monster content) are of
// level 28 to 31, and a hero below them deals the boss little or nothing.
constexpr int kWorldBossSuggestedLevel = 28;

// The entry screen's text for the boss record and the day's limit, with the level it asks for.
std::string WorldBossInfo(const crtMaxHeroVO& boss, int maxnumber);
// The fight's title line in the battle scene: the boss's name and stage ("世界Boss 白虎 1阶"),
// "世界Boss" before the boss is read.
std::string WorldBossTitle(const crtMaxHeroVO* boss);
// The result of leaving a fight without damage: the fight is booked and pays nothing.
std::string NoDamageResult();

// The reward of leaving a world-boss fight with damage d (all counts drawn from engine::Random,
// in this order: book, its count, fragment count, special fragment, its count).
struct WorldBossReward {
    std::string book;  // a skill book of all but the last three of the list
    int books = 0;
    std::string fragment;  // the boss kind's pet fragment; empty for an unknown kind
    int fragments = 0;
    std::string special;
    int specials = 0;
    int exploits = 0;
    int ore = 0;  // 初矿
    std::string text;  // the dialog text
};
WorldBossReward LeavingReward(std::int64_t damage, int kind);
// One damage count of d: a draw between d / 100000 and d / 50000, held to 1..10.
int DrawDamageCount(std::int64_t damage);

}  // namespace maps::rules
