/*
 * Prices and describes skill training from a skill and its condition row. NeedExp is the base:
 * NeedText prints it, Tips and RowText build on that text, and BatchPoints measures a long press
 * against it. RepairCap alone changes the skill, and AtVersionCap reads the cap it may have
 * raised.
 */
#include "game/service/rules/SkillTrainingRules.h"

#include <algorithm>

#include "game/model/Condition_VO.h"
#include "game/model/SkillVO.h"

namespace service::rules::training {

int NeedExp(const SkillVO& s) {
    const int table[9] = {s.L1Train, s.L2Train, s.L3Train, s.L4Train, s.L5Train, s.L6Train, s.L7Train, s.L8Train, s.L9Train};
    // The range test guards the index: the table has nine entries, for levels 0 to 8.
    return s.expLv >= 0 && s.expLv <= 8 ? table[s.expLv] : 0;
}

std::string NeedText(const SkillVO& s) {
    if (s.expLv > 8) return "Max";
    if (s.expLv < 0) return "0";
    return std::to_string(NeedExp(s));
}

std::string Tips(const SkillVO& s) {
    if (s.expLv > 8) return "Max";
    return std::to_string(s.exp) == NeedText(s) ? "突破" : "升级";
}

std::string RowText(const SkillVO& s) {
    return s.magName + "LV." + std::to_string(s.expLv) + "\texp:" + std::to_string(s.exp) + "/" + NeedText(s);
}

std::string InfoText(const Condition_VO& row) {
    return "升级固定 " + std::to_string(row.money) + " 金币\n1 碎片 \n" + "每次突破boss点需求累加" +
           std::to_string(row.BossPoint) + "\n" + "如1级" + std::to_string(row.BossPoint) + " 2级" +
           std::to_string(2 * row.BossPoint) + " ";
}

// Levels 3 and 6 have fixed prices that ignore the row. Elsewhere boss points grow with the level
// to be reached, so 10 per level cost 20 at level 1; fragments grow likewise only when MaxCount is
// 1.
Price Breakthrough(const SkillVO& s, const Condition_VO& row) {
    if (s.expLv == 6) return {10000, 5000, 50000000};
    if (s.expLv == 3) return {2000, 1000, 5000000};
    const int next = s.expLv + 1;
    return {row.BossPoint * next, row.MaxCount == 1 ? row.stone * next : row.stone, row.money};
}

std::string BreakthroughText(const Price& p) {
    return "boss点 " + std::to_string(p.exploits) + "\n技能碎片 " + std::to_string(p.fragments) + "\n金币 " +
           std::to_string(p.gold);
}

bool AtVersionCap(const SkillVO& s, const Condition_VO& row) {
    return s.maxUpgradeLv >= row.Level && s.expLv == s.maxUpgradeLv;
}

// With cap 3, level 5 lifts the cap to 6 and level 8 lifts it to 9.
void RepairCap(SkillVO& s) {
    if (s.expLv <= s.maxUpgradeLv) return;
    const int old = s.maxUpgradeLv;
    s.maxUpgradeLv = old + 3;
    if (s.expLv > s.maxUpgradeLv) s.maxUpgradeLv = old + 6;
}

int BatchPoints(const SkillVO& s, std::int64_t gold, int price) {
    const int need = NeedExp(s);
    if (s.exp >= need) return need > 0 ? 1 : 0;  // a full stage: the caller answers it
    // With a need of 100 and exp 95 the limits are 10 and 5, so 5 points remain; 350 gold at 100
    // each then lowers that to 3.
    int n = std::min(need / 10, need - s.exp);
    while (n >= 1 && gold < static_cast<std::int64_t>(price) * n) --n;
    return n;
}

}  // namespace service::rules::training
