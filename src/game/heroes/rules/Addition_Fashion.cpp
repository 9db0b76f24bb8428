/*
 * Sets the zodiac bonuses of the learned skills from a worn fashion. Three sources are combined: a
 * complete collection, the skills that belong to the fashion's number, and two skill references
 * stored in the item. The first assignments overwrite the old values, so the result does not grow
 * on repeated calls, and bonuses from elsewhere must be added afterwards.
 */
#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/Skill_List.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

namespace Common {

namespace {

// Whether the thirteen fashions are all owned, counting the worn one and those in the warehouse
// and the bag (other worn fashions do not count).
bool CollectionComplete(int worn) {
    std::set<int> missing;
    for (int number = 1; number <= 13; ++number) missing.insert(number);
    for (const auto* list : {&SumSave::CrtAllHouse, &SumSave::CrtAllBag}) {
        if (!*list) continue;
        for (const auto& item : **list) {
            // Erasing from a set makes duplicates and unknown numbers harmless.
            if (item && item->StdMode == "fashion" && item->reserved >= 1) missing.erase(item->reserved);
        }
    }
    missing.erase(worn);
    return missing.empty();
}

// The skill numbers a fashion of collection number `number` strengthens.
std::vector<int> CoveredSkills(int number) {
    if (number >= 1 && number <= 10) {
        // Two neighbouring numbers share their skills: 1 and 2 give 1, 6 and 11, while 9 and 10
        // give 5, 10 and 15.
        const int first = (number + 1) / 2;
        return {first, first + 5, first + 10};
    }
    if (number >= 11 && number <= 13) {
        std::vector<int> skills;
        // Five skills in a row: 11 covers 1 to 5, 12 covers 6 to 10 and 13 covers 11 to 15.
        for (int k = 5 * number - 54; k <= 5 * number - 50; ++k) skills.push_back(k);
        return skills;
    }
    return {};
}

// A skill reference of a fashion's BaoJi or AttackReduction: 1 to 15 a damage bonus of that skill,
// 16 to 30 a cooldown bonus of skill number − 15.
void SkillReference(SkillVO& skill, int reference) {
    if (reference == 0) return;
    if (reference > 15) {
        // Reference 18, for instance, adds 10 to ZodiacCD of skill number 3.
        const std::string_view name = SkillListName(reference - 15);
        if (!name.empty() && skill.show_name == name) skill.ZodiacCD += 10;
    } else if (!SkillListName(reference).empty() && skill.show_name == SkillListName(reference)) {
        skill.ZodiacDamage += static_cast<float>(Addition::SkillBonus(reference));
    }
}

} // namespace

int Addition::SkillBonus(int number) {
    const std::string_view name = SkillListName(number);
    if (name.empty() || !SumSave::AllDbSkills) return 0;
    for (const auto& skill : *SumSave::AllDbSkills) {
        // Reads the skill definitions, not the learned skills. Job 1 gets half, rounded down, so
        // 25 gives 12.
        if (skill && skill->show_name == name) return skill->Job == 1 ? skill->DefMaxPower / 2 : skill->DefMaxPower;
    }
    return 0;
}

void Addition::FashionCollection(const Bag_Base_VO& fashion) {
    if (!SumSave::AllHeroSkills) return;
    const int number = fashion.reserved;
    // A negative number leaves the bonuses untouched, while 0 clears them.
    if (number < 0) return;
    if (number == 0) {
        ResetSkillBonuses();
        return;
    }
    const bool complete = CollectionComplete(number);
    const std::vector<int> covered = CoveredSkills(number);
    for (const auto& entry : *SumSave::AllHeroSkills) {
        if (!entry) continue;
        SkillVO& skill = *entry;
        skill.ZodiacCD = 0;
        skill.ZodiacDamage = complete ? static_cast<float>(skill.DefMaxPower) : 0.0f;
        skill.ZodiacNumber = 0;
        for (const int k : covered) {
            if (skill.show_name != SkillListName(k)) continue;
            // These skill numbers are tested first, so they get their own kind of bonus whichever
            // fashion covers them.
            if (k == 6 || k == 14 || k == 12) {
                skill.ZodiacCD = 10;
            } else if (k == 15) {
                skill.ZodiacNumber = 1;
            } else if (number <= 10 && number % 2 == 1) {
                skill.ZodiacCD = 10;
            } else {
                // Added on top of the bonus for a complete collection, which was set above.
                skill.ZodiacDamage += static_cast<float>(SkillBonus(k));
            }
        }
        SkillReference(skill, fashion.baoji);
        SkillReference(skill, fashion.attackReduction);
    }
}

} // namespace Common
