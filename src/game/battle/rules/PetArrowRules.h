#pragma once

#include <memory>
#include <string>

class SkillVO;

namespace battle::rules {

// ---- battle pet
// The skill of a battle pet of kind `petPos` (1..4) at skill level `lv`: name from the pet skill
// list, 10 s cool-down (none for kind 4), and its numbers by kind. Null for another kind.
std::shared_ptr<SkillVO> PetSkill(int petPos, int lv);

// ---- soul arrows
constexpr int kArrowStock = 1000;
// One second of stock growth: +2 while the stock is 999 or less. Returns whether it grew.
bool GrowArrowStock(int& stock);
// The next volley size: +1 below 10, else back to 1.
int NextVolleySize(int size);
// The counter text: "<stock>弹\n/<size>发/次".
std::string ArrowCounterText(int stock, int size);
// Whether a soul hit on a monster with `hp` left is the killing hit (the only one the guide and
// welfare trackers count): the monster still lives and the damage takes all it has.
bool ArrowKills(double hp, int damage);

}  // namespace battle::rules
