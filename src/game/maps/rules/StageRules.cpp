/*
 * Holds the arithmetic of a stage battle: which races a mode uses, the fighters' records, progress
 * by kills, where cards may stand, and the timers and rewards shown. CountKill changes the
 * caller's StageFloor and answers with a step for the caller to act on; the rest work from their
 * arguments alone. For placing a wave, SpawnGrid gives the candidate spots and FreeSpots removes
 * those taken by the units standing. FloorLine prints the same counters that CountKill moves.
 */
#include "game/maps/rules/StageRules.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "game/model/MonsterVO.h"
#include "game/model/crtMaxHeroVO.h"

namespace maps::rules {

bool TimedMode(int mode) { return mode == kWorldBossMode || mode == kDemonTowerMode; }

// Modes 10, 13 and 14 trade races in a ring (10 to 13, 13 to 14, 14 to 10) and must be caught
// before the general rule, under which mode 5 gives {5, 599}. Any other mode gets the pair of mode
// 1.
StageRaces RacesOf(int mode) {
    switch (mode) {
        case 10: return {13, 1399};
        case 13: return {14, 1499};
        case 14: return {10, 1099};
        case kWorldBossMode: return {77, 0};
        case kDemonTowerMode: return {88, 8888};
        default: break;
    }
    if (mode >= 1 && mode <= 16) return {mode, mode * 100 + 99};
    return {1, 199};
}

// Unlike MonsterRecord of the map battle, an ordinary monster keeps its base attack speed and
// experience, and a boss gives 10 times the experience. The factors are 64-bit before they
// multiply, so large health and experience do not overflow int.
std::shared_ptr<crtMaxHeroVO> StageMonsterRecord(const MonsterVO& m, bool boss, int mode) {
    auto r = std::make_shared<crtMaxHeroVO>();
    const int k = boss ? 2 : 1;
    r->Damage = k * m.Dcmax;
    r->DamageMin = k * m.Dc;
    r->DefMin = r->Def = k * m.Ac;
    r->MagicDefMin = r->MagicDef = k * m.Mac;
    r->MagicAttack = r->MagicAttackMin = m.MC;
    r->AttackSpeed = m.ATTACK_SPD;
    r->CritRate = boss ? 30 : 10;
    r->CritDamage = boss ? 300 : 200;
    r->Hit = k * m.HIT;
    r->Lv = m.Lv;
    r->Name = m.show_name;
    r->show_name = m.Name;
    r->Exp = static_cast<std::int64_t>(boss ? 10 : 1) * m.Exp;
    r->icon = m.Icon;
    r->MaxHP = static_cast<std::int64_t>(boss ? 20 : 1) * m.HP;
    r->MaxMP = m.MP;
    r->attack_range = 10 * m.WalkStep;
    r->move_speed = m.WalkWait;
    r->monsterTypes = !boss ? MonsterTypes::Nothing : mode == kDemonTowerMode ? MonsterTypes::Zodiac : MonsterTypes::Boss;
    return r;
}

// Below `baseMapNumber` the step comes back unchanged. At it, a timed mode restarts the count and
// asks for the boss, a floor with another after it advances, and the last floor asks for the boss.
KillStep CountKill(StageFloor& floor, int baseMapNumber, int startNumber, int floors, int mode) {
    KillStep step;
    floor.killNumber += 1;
    if (floor.killNumber < baseMapNumber) return step;
    if (TimedMode(mode)) {
        floor.killNumber = startNumber;
        // `mapCount` starts at 0: with 3 floors, 0 and 1 advance and 2 is the last.
        step.spawnBoss = true;
    } else if (floor.mapCount + 1 < floors) {
        // Kills beyond the threshold carry over on top of the start number: at 50 of 50 with a
        // start of 10 the next floor begins at 10.
        floor.killNumber = floor.killNumber - baseMapNumber + startNumber;
        floor.mapCount += 1;
        step.floorChanged = true;
    } else {
        // The count is kept here, so every later kill on the last floor asks for the boss again
        // until the caller resets it.
        step.spawnBoss = true;
    }
    return step;
}

// The corners may come in any order. The area is split into as many cells as fit a card apart and
// then stretched to reach both edges: a width of 2.5 cards gives 3 columns, 1.25 cards apart.
// Cells run row by row.
std::vector<Spot> SpawnGrid(Spot a, Spot b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float width = std::max(a.x, b.x) - left;
    const float height = std::max(a.y, b.y) - top;
    const int columns = static_cast<int>(width / kCardWidth) + 1;
    const int rows = static_cast<int>(height / kCardHeight) + 1;
    std::vector<Spot> grid;
    grid.reserve(static_cast<std::size_t>(columns * rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A single column or row is centred, which also avoids dividing by zero.
            grid.push_back({columns > 1 ? left + width * static_cast<float>(c) / static_cast<float>(columns - 1) : left + width / 2.0f,
                            rows > 1 ? top + height * static_cast<float>(r) / static_cast<float>(rows - 1) : top + height / 2.0f});
        }
    }
    return grid;
}

std::vector<Spot> FreeSpots(const std::vector<Spot>& grid, const std::vector<Spot>& standing) {
    std::vector<Spot> free;
    for (const Spot& cell : grid) {
        const bool covered = std::any_of(standing.begin(), standing.end(), [&cell](const Spot& u) {
            // Cards overlap only when they are closer than a card on both axes, so a unit exactly
            // one card away leaves the cell free.
            return std::fabs(u.x - cell.x) < kCardWidth && std::fabs(u.y - cell.y) < kCardHeight;
        });
        if (!covered) free.push_back(cell);
    }
    return free;
}

// One second over the refresh time but at least two: 0 and 1 both wait 2, 5 waits 6.
float WaveWait(int refreshTime) { return std::max(2.0f, static_cast<float>(refreshTime + 1)); }

std::string FloorLine(const std::string& name, int mapCount, int floors, int killNumber, int baseMapNumber) {
    return fmt::format("{}({}/{}) ({}/{})", name, mapCount + 1, floors, killNumber, baseMapNumber);
}

std::string CountdownText(int s) {
    return fmt::format("剩余时间 {:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string WaveText(float seconds) { return fmt::format("下一波刷新 {:.1f}s", seconds); }

// The fraction is dropped before the clamp: 3.9 counts as 3 and 0.5 as 1.
int DamageCount(float drawn) { return std::clamp(static_cast<int>(drawn), 1, 10); }

int WorldBossExploits(std::int64_t damage) {
    // One for taking part plus one per 20000 damage: 45000 gives 3, and 380000 reaches the limit
    // of 20. The limit is applied in 64 bits, before narrowing.
    return static_cast<int>(std::min<std::int64_t>(damage / 20000 + 1, 20));
}

int WorldBossSilver(int books) { return std::max(50, books / 2); }

std::string WorldBossSummaryHead(std::int64_t damage, int silver) {
    return "本次对世界boss造成 " + std::to_string(damage) + " 伤害\n攻击奖励 \n\n收益银币" + std::to_string(silver);
}

}  // namespace maps::rules

namespace maps::rules {
// Counts how many rising steps it takes to cover `d`. The step grows every ten counts, the first
// nine being 100 each: 1000 damage needs those nine (900) and one of 500, so 10 ore.
int OreCount(std::int64_t d) {
    static constexpr std::int64_t step[] = {100,     500,     1000,     5000,     10000,     50000,     100000,
                                            500000,  1000000, 5000000,  10000000, 50000000,  100000000, 1000000000};
    if (d <= 0) return 0;
    int i = 0;
    std::int64_t sum = 0;
    while (sum < d && i < 1000) {
        i += 1;
        // Past the end of the table the last step repeats.
        sum += step[std::min<std::size_t>(static_cast<std::size_t>(i / 10), std::size(step) - 1)];
    }
    // From 60 on each step is worth three, and the line joins without a jump: 59 gives 59, 60
    // gives 60, 61 gives 63. The limit of 1000 is reached at 374 steps.
    const int n = i <= 59 ? i : 3 * i - 120;
    return std::min(n, 1000);
}
}  // namespace maps::rules
