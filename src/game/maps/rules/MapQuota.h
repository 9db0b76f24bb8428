#pragma once

#include <memory>
#include <string>
#include <vector>

class MonsterVO;
class crtMaxHeroVO;
class user_map_setting_state_vo;

// The map battle's quota rule: every monster kind of a map earns its number of monsters per full
// period (its seconds + 1) since the map's clock start, and kills use them up.
namespace maps::rules {

// The longest time a map's clock counts: 8 hours with a tycoon title, else one second past the
// map's longest period. An elapsed time of -1 (no clock) stays -1.
int CapElapsed(int elapsed, const std::vector<int>& monster_times, bool tycoon);
// Monsters of one kind earned after `elapsed` seconds: numbers x (elapsed / (period + 1)).
int Earned(int numbers, int period, int elapsed);

// The kind to spawn, or -1. Quota mode draws one of the ordinary kinds (all but the last, the
// boss kind; kind 0 on a one-kind map) and takes it while its earnings exceed its kills plus
// `onField` of it; else the first kind in order, boss included, whose earnings exceed its kills.
// Free mode draws among the ordinary kinds with 5 or more per period. `onField` may be empty
// (a state that is not the one being fought: nothing on the field).
int ObtainState(const user_map_setting_state_vo& state, int elapsed, bool quota, const std::vector<int>& onField);

// The text of a kind's monster line: "<name> 剩余 <remaining>"; in free mode 99999, or 0 for a
// kind of 4 or fewer per period.
std::string MonsterLineText(const user_map_setting_state_vo& state, int index, int elapsed, bool quota);

// The battle record of one base monster of a map kind; a boss kind doubles and multiplies.
std::shared_ptr<crtMaxHeroVO> MonsterRecord(const MonsterVO& monster, bool boss);

// The spawn anchor for the next monster: the first with the fewest waiting monsters among those
// with fewer than 9; -1 (the monster parent itself) when none.
int SelectPos(const std::vector<int>& anchorCounts);

}  // namespace maps::rules

namespace maps::rules {

// Gold a settlement grants: value x (rate + 100) / 100 in 64 bits, held to `cap`.
int SettlementGold(int moenyValue, int moenyRate, int cap);

}  // namespace maps::rules

namespace maps::rules {

// Whether a map may take the automatic jump by its quotas: some kind has fewer kills than
// (elapsed / period) x its number (the period itself, not + 1; a period of 0 earns nothing).
bool JumpQuotaOpen(const user_map_setting_state_vo& state, int elapsed);
// Whether the boss kind `bossName` has used its quota at `elapsed` (true without such a kind).
bool BossQuotaUsed(const user_map_setting_state_vo& state, const std::string& bossName, int elapsed);

// The automatic-battle switches of the service hall's auto-map page: one toggle per map in the
// order of the map list, each kept in the preference AutoMapKey(position) (on when missing).
std::string AutoMapKey(int position);
// The toggle position of map `mapIndex`: its place among `mapIndexes` (the map list's indexes in
// order), -1 when the list lacks it. Map numbers start at 1 and the toggles at 0.
int AutoMapPosition(const std::vector<int>& mapIndexes, int mapIndex);

}  // namespace maps::rules

namespace maps::rules {

// The older quota battle's kind choice: one of the ordinary kinds drawn (kind 0 on a one-kind
// map), taken while its kills are below its earnings; else the first other kind in list order
// whose kills are below its earnings; with none open, the drawn kind all the same. Nothing on
// the field counts, and there is no free mode.
int RiskObtainState(const user_map_setting_state_vo& state, int elapsed);

// The older quota battle's records, from every base monster rather than the map's kinds: race 1
// gives ordinary records (the map battle's, with the base attack speed and experience), race 199
// boss records (experience x 10; a zodiac in the demon tower, mode 88, where only `zodiac` is
// taken; none in the world-boss mode 77).
struct RiskRecords {
    std::vector<std::shared_ptr<crtMaxHeroVO>> ordinary;
    std::vector<std::shared_ptr<crtMaxHeroVO>> bosses;
};
RiskRecords RiskMonsterRecords(const std::vector<std::shared_ptr<MonsterVO>>& monsters, int loadScene,
                               const std::string& zodiac);

}  // namespace maps::rules
