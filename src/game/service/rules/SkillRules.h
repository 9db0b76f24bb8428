#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bag_Base_VO;
class Bag_Consumables_VO;
class HeroVO;
class SkillVO;

namespace service::rules {

// The arithmetic of learned skills shared by the skill screen, the skill detail panel and the book
// store: the experience table, book grades, feeding books, the level-cap raise, the battle slots
// and the description text. Amounts that multiply a stack are worked out in 64 bits, so a large
// stack can neither wrap a count nor spend books the skill did not take.
class SkillRules {
public:
    using Skills = std::vector<std::shared_ptr<SkillVO>>;
    using Stacks = std::vector<std::shared_ptr<Bag_Consumables_VO>>;

    static constexpr int kMaxNeed = 999999;  // the need shown from level 9 on
    static constexpr int kBattleSlots = 5;

    // The experience the skill's level needs for the next one: L(lv+1)Train for 0..8, 999999 from 9,
    // 0 below 0.
    static int NeedExp(const SkillVO& skill);
    // The same as the cell shows it: the number for 0..8, "Max" from 9, "0" below 0.
    static std::string NeedExpText(const SkillVO& skill);
    // L1Train of 5000 or more: every book is worth 10 experience.
    static bool IsHighSkill(const SkillVO& skill);
    static int BookWorth(const SkillVO& skill) { return IsHighSkill(skill) ? 10 : 1; }
    // Whether a book of grade `antoUse` feeds a skill of this level (0-3 ordinary, 4-7 elite,
    // 8 and above boss).
    static bool GradeFits(int expLv, int antoUse);

    // A signed change of the stack of skill books of that name and grade, for the pending list.
    static std::shared_ptr<Bag_Consumables_VO> BookChange(const std::string& name, int number, int grade);
    // The first bag stack of books that feeds the skill (its name, at least one book, the grade of
    // its level); null when there is none.
    static std::shared_ptr<Bag_Consumables_VO> FeedingStack(const SkillVO& skill, const Stacks& bag);
    // Feeds a whole stack of `books` to the skill: levels while the experience covers the need and
    // the cap allows, the rest stays as experience below the cap or, at the cap, is handed back
    // (a high skill gets back one book per 10 experience). Returns the books left in the stack.
    static int Feed(SkillVO& skill, int books);
    // The book store's feed: the whole stack becomes experience and at most one level is gained.
    // The caller refuses a skill at its cap first.
    static void FeedOneLevel(SkillVO& skill, int books);

    // The cost of raising the level cap by one.
    struct CapRaise {
        int pages = 0;        // "书页"
        int eliteBooks = 0;   // books of the skill of grade 2 (cap 3)
        int bossBooks = 0;    // books of the skill of grade 3 (cap 7)
    };
    static CapRaise CapRaiseCost(const SkillVO& skill);
    // The dialog text of that cost.
    static std::string CapRaiseText(const SkillVO& skill, const CapRaise& cost);
    // Every cost entry (name, negative amount, grade for books) is covered by a stack of the bag.
    static bool Covers(const Stacks& costs, const Stacks& bag);

    // The lowest battle slot 1..slots that no skill of the list occupies; 0 when all are taken.
    static int FirstFreeSlot(const Skills& skills, int slots = kBattleSlots);

    // The hero that follows `current` (by HeroID) in the list; the first after the last or for an
    // id not in the list; null for an empty list.
    static std::shared_ptr<HeroVO> NextHero(const std::vector<std::shared_ptr<HeroVO>>& heroes,
                                            const std::string& current);
    // The hero's learned skill of that name; null when the hero has not learned it.
    static std::shared_ptr<SkillVO> LearnedBy(const Skills& skills, const std::string& heroId, const std::string& name);
    // The last catalogue skill of that name a hero of class `type` may learn (Job type-1 or 99);
    // with `anyJob` the last of that name whatever its Job. Null when there is none.
    static std::shared_ptr<SkillVO> CatalogueSkill(const Skills& catalogue, const std::string& name, int type, bool anyJob);
    static bool JobFits(int job, int type) { return job == type - 1 || job == 99; }
    // A new learned record of a catalogue skill for a hero: progress of a new record, a fresh uid.
    static std::shared_ptr<SkillVO> NewLearned(const SkillVO& catalogue, const std::string& heroId);

    // The description of the detail panel (effect, level bonus, fashion resonance, cooldown).
    static std::string Descr(const SkillVO& skill, bool resonance);
    // The fashion resonance: a worn fashion whose set, with the warehouse's fashions, covers 1..13.
    static bool FashionResonance(const std::vector<std::shared_ptr<Bag_Base_VO>>& worn,
                                 const std::vector<std::shared_ptr<Bag_Base_VO>>& house);
};

}  // namespace service::rules
