#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MonsterVO;
class crtMaxHeroVO;

// The stage battle's arithmetic: monster races by mode, the floor climb, wave timing, the texts
// of the floor line and of the countdown, and the numbers of the world-boss reward.
namespace maps::rules {

constexpr int kWorldBossMode = 77;
constexpr int kDemonTowerMode = 88;
constexpr int kTimedModeSeconds = 300;
// Modes that end for good after their time (or a game over) and fall back to region 1.
bool TimedMode(int mode);

struct StageRaces {
    int ordinary = 1;
    int boss = 199;  // 0: no boss from the catalogue (the world boss brings its own)
};
StageRaces RacesOf(int mode);

// The battle record of a catalogue monster on a stage field; a boss doubles its attack, defence
// and hit, has 20x HP and 10x experience; in the demon tower a boss is a zodiac boss.
std::shared_ptr<crtMaxHeroVO> StageMonsterRecord(const MonsterVO& m, bool boss, int mode);

// The floor climb of a stage: `mapCount` the 0-based floor, `killNumber` the kills on it.
struct StageFloor {
    int mapCount = 0;
    int killNumber = 0;
};
struct KillStep {
    bool floorChanged = false;
    bool spawnBoss = false;
};
// One kill counted: at the quota the next floor begins (keeping the surplus over the start
// number), on the last floor the boss is asked for; timed modes ask for a boss at every quota.
KillStep CountKill(StageFloor& floor, int baseMapNumber, int startNumber, int floors, int mode);

// ---- where a wave's monsters stand
struct Spot {
    float x = 0.0f;
    float y = 0.0f;
};
// A unit's card on the field (its name above, its HP below) with a little room around it.
constexpr float kCardWidth = 92.0f;
constexpr float kCardHeight = 118.0f;
// Card-sized cells spread evenly over the spawn rectangle whose opposite corners are the centres
// of its outer cells; monsters on distinct cells never overlap.
std::vector<Spot> SpawnGrid(Spot a, Spot b);
// The cells of the grid that no standing unit covers (a unit closer than a card in both
// directions to a cell's centre covers it), in grid order.
std::vector<Spot> FreeSpots(const std::vector<Spot>& grid, const std::vector<Spot>& standing);

// Seconds between waves: the larger of 2 and refresh time + 1.
float WaveWait(int refreshTime);

// "<floor>(<n>/<count>) (<kills>/<quota>)".
std::string FloorLine(const std::string& name, int mapCount, int floors, int killNumber, int baseMapNumber);
// "剩余时间 hh:mm:ss".
std::string CountdownText(int seconds);
// "下一波刷新 <t with one decimal>s".
std::string WaveText(float seconds);

// ---- world boss reward
// count(d) from the float drawn between d/100000 and d/50000, truncated and held to 1..10.
int DamageCount(float drawn);
// Exploits for the damage: d / 20000 + 1, at most 20.
int WorldBossExploits(std::int64_t damage);
// Silver for M skill books: the larger of 50 and M / 2.
int WorldBossSilver(int books);
// The head of the reward summary.
std::string WorldBossSummaryHead(std::int64_t damage, int silver);

}  // namespace maps::rules

namespace maps::rules {
// Ore for the damage: steps of the ore table ten at a time (the first nine), i up to 59, then
// 3i - 120, at most 1000; past the table the last step repeats.
int OreCount(std::int64_t damage);
}  // namespace maps::rules
