#pragma once

#include <cstdint>
#include <string>

class Condition_VO;
class SkillVO;

// Skill training of the service hall: the stage's experience need, the row's button text and the
// breakthrough price.
namespace service::rules::training {

// The page value: L(n+1)Train for levels 0-8, 0 otherwise.
int NeedExp(const SkillVO& skill);
// The row text of the need: the number, "Max" above level 8, "0" below 0.
std::string NeedText(const SkillVO& skill);
// "Max" above level 8, "突破" when the stage is full, else "升级".
std::string Tips(const SkillVO& skill);
std::string RowText(const SkillVO& skill);
std::string InfoText(const Condition_VO& row);

struct Price {
    int exploits = 0;
    int fragments = 0;
    std::int64_t gold = 0;
};
Price Breakthrough(const SkillVO& skill, const Condition_VO& row);
std::string BreakthroughText(const Price& price);
// The version cap: the skill's own cap reached the row's level and the skill stands at it.
bool AtVersionCap(const SkillVO& skill, const Condition_VO& row);
// Old rows whose level passed the cap: the cap rises by 3, or to the old value + 6.
void RepairCap(SkillVO& skill);
// The points of a long press: a tenth of the stage at most, what is left of it, and what the gold
// pays for; 0 or less: nothing can be trained.
int BatchPoints(const SkillVO& skill, std::int64_t gold, int pricePerPoint);

}  // namespace service::rules::training
