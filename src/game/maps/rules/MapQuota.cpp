/*
 * Decides what a map battle may spawn and pays out, from a map's settings, its kill counts and the
 * seconds elapsed. Earned turns time into a number of monsters; ObtainState and RiskObtainState
 * compare that with the kills to pick a kind, and MonsterRecord turns a base monster into a
 * fighter. The jump and boss checks count periods by their own rule in PeriodEarned. The settings
 * are only read here: recording kills and moving the clock are left to the caller.
 */
#include "game/maps/rules/MapQuota.h"

#include <algorithm>
#include <cstdint>

#include "engine/Random.h"
#include "game/model/MonsterVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"

namespace maps::rules {

namespace {

// The number lists of a state may be shorter than its names; a missing entry counts as 0.
int At(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

// One second past the longest period is exactly one full period of the slowest kind, as Earned
// divides by period + 1. With periods 59 and 299 the cap is 300: the slow kind earns one batch,
// the fast one five.
int CapElapsed(int elapsed, const std::vector<int>& monster_times, bool tycoon) {
    if (tycoon) return std::min(elapsed, 28800);
    const int longest = monster_times.empty() ? 0 : *std::max_element(monster_times.begin(), monster_times.end());
    return std::min(elapsed, longest + 1);
}

// Only full periods count: with a period of 59, 119 seconds earn one batch and 120 earn two. For a
// period of 1 or more an elapsed -1 truncates to 0, so a map without a clock earns nothing.
int Earned(int numbers, int period, int elapsed) { return numbers * (elapsed / (period + 1)); }

int ObtainState(const user_map_setting_state_vo& s, int elapsed, bool quota, const std::vector<int>& onField) {
    const int n = static_cast<int>(s.monster_names.size());
    if (n == 0) return -1;
    // The last kind is the boss and stays out of the free-mode draw, unless it is the only kind.
    const int ordinary = n > 1 ? n - 1 : 1;
    if (!quota) {
        std::vector<int> candidates;
        for (int i = 0; i < ordinary; ++i) {
            if (At(s.monster_numbers, static_cast<std::size_t>(i)) >= 5) candidates.push_back(i);
        }
        if (candidates.empty()) return -1;
        return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    // The upper bound is exclusive, so n - 1 leaves the boss kind undrawn; it is reached only
    // through the search below.
    const int i = n > 1 ? engine::Random::Range(0, n - 1) : 0;
    // Monsters already standing count against the quota, or more would be spawned than can still
    // be killed for it: 20 earned, 15 killed and 5 on the field is closed.
    const auto open = [&](int k, int field) {
        const auto u = static_cast<std::size_t>(k);
        return Earned(At(s.monster_numbers, u), At(s.monster_times, u), elapsed) > At(s.crt_numbers, u) + field;
    };
    if (open(i, At(onField, static_cast<std::size_t>(i)))) return i;
    for (int j = 0; j < n; ++j) {
        // The drawn kind is skipped because, tested here without its field count, it could pass
        // after having just been refused.
        if (j != i && open(j, 0)) return j;
    }
    return -1;
}

std::string MonsterLineText(const user_map_setting_state_vo& s, int index, int elapsed, bool quota) {
    const auto u = static_cast<std::size_t>(index);
    const std::string name = u < s.monster_names.size() ? s.monster_names[u] : std::string();
    int remaining = 0;
    if (quota) {
        remaining = Earned(At(s.monster_numbers, u), At(s.monster_times, u), elapsed) - At(s.crt_numbers, u);
    } else {
        remaining = At(s.monster_numbers, u) <= 4 ? 0 : 99999;
    }
    return name + " 剩余 " + std::to_string(remaining);
}

// The two names cross over: the record's Name is the monster's show_name and its show_name the
// monster's Name. A boss doubles physical damage, both defences and hit, but not MagicAttack.
std::shared_ptr<crtMaxHeroVO> MonsterRecord(const MonsterVO& m, bool boss) {
    auto r = std::make_shared<crtMaxHeroVO>();
    r->Name = m.show_name;
    r->show_name = m.Name;
    r->Lv = m.Lv;
    r->icon = m.Icon;
    r->MaxMP = m.MP;
    r->attack_range = m.WalkStep * 10;
    r->move_speed = m.WalkWait;
    r->MagicAttack = m.MC;
    r->MagicAttackMin = m.MC;
    const int k = boss ? 2 : 1;
    r->DamageMin = m.Dc * k;
    r->Damage = m.Dcmax * k;
    r->DefMin = m.Ac * k;
    r->Def = m.Ac * k;
    r->MagicDefMin = m.Mac * k;
    r->MagicDef = m.Mac * k;
    // Truncated after the factor: an ordinary monster's 3 becomes 4.
    r->AttackSpeed = boss ? m.ATTACK_SPD : static_cast<int>(static_cast<float>(m.ATTACK_SPD) * 1.5f);
    r->CritRate = boss ? 30 : 10;
    r->CritDamage = boss ? 300 : 200;
    r->Hit = m.HIT * k;
    // A boss's experience is widened before the multiplication, as its health is below, so large
    // values do not overflow int.
    r->Exp = boss ? static_cast<std::int64_t>(m.Exp) * 50 : m.Exp + m.Exp / 2;
    r->MaxHP = boss ? static_cast<std::int64_t>(m.HP) * 20 : m.HP;
    if (boss) r->monsterTypes = MonsterTypes::Boss;
    return r;
}

int SelectPos(const std::vector<int>& anchorCounts) {
    // Starting at 9 rules out full anchors, and the strict comparison keeps the first of equals:
    // {3, 1, 1} gives 1, {9, 12} gives -1.
    int best = 9;
    int answer = -1;
    for (std::size_t i = 0; i < anchorCounts.size(); ++i) {
        if (anchorCounts[i] < best) {
            best = anchorCounts[i];
            answer = static_cast<int>(i);
        }
    }
    return answer;
}

}  // namespace maps::rules

namespace maps::rules {

// A value of 15 at rate 10 gives 15 x 110 / 100 = 16, the fraction dropped. The clamp comes before
// the narrowing, so the result fits an int; `cap` must not be negative.
int SettlementGold(int moenyValue, int moenyRate, int cap) {
    const std::int64_t gold = static_cast<std::int64_t>(moenyValue) * (moenyRate + 100) / 100;
    return static_cast<int>(std::clamp<std::int64_t>(gold, 0, cap));
}

}  // namespace maps::rules

namespace maps::rules {

namespace {

// Divides by the period itself, so 120 seconds at a period of 60 are two batches here but one in
// Earned. The test for 0 prevents a division by zero.
int PeriodEarned(const user_map_setting_state_vo& s, std::size_t k, int elapsed) {
    const int period = k < s.monster_times.size() ? s.monster_times[k] : 0;
    const int numbers = k < s.monster_numbers.size() ? s.monster_numbers[k] : 0;
    return period == 0 ? 0 : (elapsed / period) * numbers;
}

int Kills(const user_map_setting_state_vo& s, std::size_t k) { return k < s.crt_numbers.size() ? s.crt_numbers[k] : 0; }

}  // namespace

bool JumpQuotaOpen(const user_map_setting_state_vo& s, int elapsed) {
    for (std::size_t k = 0; k < s.monster_names.size(); ++k) {
        if (Kills(s, k) < PeriodEarned(s, k, elapsed)) return true;
    }
    return false;
}

bool BossQuotaUsed(const user_map_setting_state_vo& s, const std::string& bossName, int elapsed) {
    for (std::size_t k = 0; k < s.monster_names.size(); ++k) {
        // Several kinds may share the name; one of them with quota left is enough to answer false.
        if (s.monster_names[k] == bossName && Kills(s, k) < PeriodEarned(s, k, elapsed)) return false;
    }
    return true;
}

std::string AutoMapKey(int position) { return "AutoMapPlayer" + std::to_string(position); }

int AutoMapPosition(const std::vector<int>& mapIndexes, int mapIndex) {
    for (std::size_t i = 0; i < mapIndexes.size(); ++i) {
        if (mapIndexes[i] == mapIndex) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace maps::rules

namespace maps::rules {

int RiskObtainState(const user_map_setting_state_vo& s, int elapsed) {
    const int n = static_cast<int>(s.monster_names.size());
    if (n == 0) return -1;
    const int i = n > 1 ? engine::Random::Range(0, n - 1) : 0;
    const auto open = [&](int k) {
        const auto u = static_cast<std::size_t>(k);
        return At(s.crt_numbers, u) < Earned(At(s.monster_numbers, u), At(s.monster_times, u), elapsed);
    };
    if (open(i)) return i;
    for (int j = 0; j < n; ++j) {
        if (j != i && open(j)) return j;
    }
    // Unlike ObtainState, this falls back to the drawn kind, so -1 comes only from a map without
    // kinds.
    return i;
}

// Monsters of any other race are left out, and the entries must not be null. Each record starts as
// MonsterRecord's and then has the values that differ in this battle overwritten.
RiskRecords RiskMonsterRecords(const std::vector<std::shared_ptr<MonsterVO>>& monsters, int loadScene,
                               const std::string& zodiac) {
    RiskRecords out;
    for (const auto& m : monsters) {
        if (m->Race == 1) {
            auto r = MonsterRecord(*m, false);
            // Replaces the 1.5 factors MonsterRecord put on an ordinary monster's attack speed and
            // experience.
            r->AttackSpeed = m->ATTACK_SPD;
            r->Exp = m->Exp;
            out.ordinary.push_back(std::move(r));
        } else if (m->Race == 199) {
            if (loadScene == 77 || (loadScene == 88 && m->Name != zodiac)) continue;
            auto r = MonsterRecord(*m, true);
            r->Exp = static_cast<std::int64_t>(m->Exp) * 10;
            if (loadScene == 88) r->monsterTypes = MonsterTypes::Zodiac;
            out.bosses.push_back(std::move(r));
        }
    }
    return out;
}

}  // namespace maps::rules
