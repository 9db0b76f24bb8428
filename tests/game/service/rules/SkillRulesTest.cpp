// The arithmetic of learned skills: the experience table, feeding whole stacks, the book store's
// one-level feed, the cap-raise cost and its check, the battle slots and the detail text.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/service/rules/SkillRules.h"

namespace {

// Builds a skill whose training needs go into L1Train to L10Train in list order, so {100, 25}
// means 100 for the first level and 25 for the second. Fields beyond the list keep what SkillVO
// starts with.
SkillVO Skill(int lv, int exp, int cap, std::vector<int> train) {
    SkillVO s;
    s.magName = "横冲直撞";
    s.expLv = lv;
    s.exp = exp;
    s.maxUpgradeLv = cap;
    int* fields[] = {&s.L1Train, &s.L2Train, &s.L3Train, &s.L4Train, &s.L5Train,
                     &s.L6Train, &s.L7Train, &s.L8Train, &s.L9Train, &s.L10Train};
    // The second bound keeps a list longer than ten from writing past the pointer array.
    for (std::size_t i = 0; i < train.size() && i < 10; ++i) *fields[i] = train[i];
    return s;
}

// The grade is stored in antoUse, the field that tells ordinary books (1) from elite ones (2) in
// these cases.
std::shared_ptr<Bag_Consumables_VO> Stack(const std::string& name, const std::string& kind, int number, int grade) {
    auto c = std::make_shared<Bag_Consumables_VO>();
    c->name = name;
    c->stdMode = kind;
    c->number = number;
    c->antoUse = grade;
    return c;
}

TEST(SkillRules, TheExperienceTableAndItsText) {
    // Each need is one more than its level, so a lookup that is off by one shows up as a wrong
    // number.
    const SkillVO base = Skill(0, 0, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    struct Case { int lv; int need; const char* text; };
    // Level -1 needs 0 and shows "0". From level 9 on the need is 999999 and the text "Max", even
    // though L10Train holds 10 here.
    for (const Case c : {Case{-1, 0, "0"}, Case{0, 1, "1"}, Case{4, 5, "5"}, Case{8, 9, "9"}, Case{9, 999999, "Max"},
                         Case{12, 999999, "Max"}}) {
        SkillVO s = base;
        s.expLv = c.lv;
        EXPECT_EQ(service::rules::SkillRules::NeedExp(s), c.need) << c.lv;
        EXPECT_EQ(service::rules::SkillRules::NeedExpText(s), c.text) << c.lv;
    }
}

TEST(SkillRules, FeedingAWholeStack) {
    // The field left is what Feed returns, the books that stay in the stack; lv and exp are the
    // skill's state after the call.
    struct Case {
        const char* what;
        SkillVO skill;
        int books;
        int lv, exp, left;
    };
    // An ordinary book is worth 1 experience: 350 books pay 100 and 200 and leave 50. With needs
    // of 5000 a book is worth 10, so 600 books at level 2 use 500 for the last level before the
    // cap and return 100. From level 0 to cap 3 that is 15000 experience, or 1500 books, which
    // gives the INT_MAX - 1500 case.
    const std::vector<int> ordinary = {100, 200, 300, 400};
    const std::vector<int> high = {5000, 5000, 5000, 10000};
    const Case cases[] = {
        {"two levels, 50 experience stays", Skill(0, 0, 3, ordinary), 350, 2, 50, 0},
        {"up to the cap, the rest stays in the stack", Skill(0, 0, 3, ordinary), 700, 3, 0, 100},
        {"a high skill hands back one book per 10 experience", Skill(2, 0, 3, high), 600, 3, 0, 100},
        {"below the need everything becomes experience", Skill(1, 10, 3, ordinary), 20, 1, 30, 0},
        {"at the cap nothing is taken", Skill(3, 5, 3, ordinary), 40, 3, 5, 40},
        {"a huge high-skill stack neither wraps nor spends what was not used", Skill(0, 0, 3, high), INT_MAX, 3, 0,
         INT_MAX - 1500},
    };
    for (const Case& c : cases) {
        // Feed changes the skill it is given, so each case works on a copy of its const entry.
        SkillVO s = c.skill;
        EXPECT_EQ(service::rules::SkillRules::Feed(s, c.books), c.left) << c.what;
        EXPECT_EQ(s.expLv, c.lv) << c.what;
        EXPECT_EQ(s.exp, c.exp) << c.what;
    }
}

TEST(SkillRules, TheBookStoreGainsAtMostOneLevelPerFeed) {
    // 10 + 30 = 40 experience meets the need of 25, so the level rises to 2 and 15 remain.
    SkillVO s = Skill(1, 10, 3, {100, 25});
    service::rules::SkillRules::FeedOneLevel(s, 30);
    EXPECT_EQ(s.expLv, 2);
    EXPECT_EQ(s.exp, 15);

    // After the first level 200 experience remain, more than the 150 the next level needs, yet the
    // level stays at 1. The surplus is kept as experience and not returned as books.
    SkillVO t = Skill(0, 0, 3, {100, 150});
    service::rules::SkillRules::FeedOneLevel(t, 300);
    EXPECT_EQ(t.expLv, 1);
    EXPECT_EQ(t.exp, 200);

    // Just one need of 5000 is taken off even here, where the remainder would pay for many more
    // levels.
    SkillVO big = Skill(0, 0, 3, {5000});
    service::rules::SkillRules::FeedOneLevel(big, INT_MAX);
    EXPECT_EQ(big.exp, INT_MAX - 5000) << "the experience saturates instead of wrapping";
}

TEST(SkillRules, BookGradesFollowTheLevel) {
    struct Case { int lv; int grade; bool fits; };
    // Levels up to 3 take grade 1, levels 4 to 7 grade 2 and levels from 8 on grade 3, with grade
    // 0 also accepted at level 0. The pairs sit on both sides of each border: level 3 refuses
    // grade 2, and level 4 refuses grade 1.
    for (const Case c : {Case{0, 0, true}, Case{3, 1, true}, Case{3, 2, false}, Case{4, 1, false}, Case{4, 2, true},
                         Case{7, 2, true}, Case{8, 2, false}, Case{8, 3, true}, Case{12, 3, true}}) {
        EXPECT_EQ(service::rules::SkillRules::GradeFits(c.lv, c.grade), c.fits) << c.lv << "/" << c.grade;
    }
    const SkillVO s = Skill(4, 0, 7, {});
    // The name matches and nine books are there, but grade 1 does not fit level 4, so no stack is
    // found.
    EXPECT_EQ(service::rules::SkillRules::FeedingStack(s, {Stack("横冲直撞", "Skill", 9, 1)}), nullptr);
    const auto elite = Stack("横冲直撞", "Skill", 9, 2);
    // The stack that fits comes last, behind one of the wrong grade and one of the right grade
    // with no books left. The comparison is between pointers, so the very stack from the bag must
    // come back, not an equal copy.
    EXPECT_EQ(service::rules::SkillRules::FeedingStack(s, {Stack("横冲直撞", "Skill", 9, 1), Stack("横冲直撞", "Skill", 0, 2), elite}), elite);
}

TEST(SkillRules, TheCapRaiseCost) {
    struct Case {
        const char* what;
        int cap, lv, power, maxPower, l1;
        int pages, elite, boss;
    };
    // The pages of rows two to four fit (power + maxPower) * (cap - 2) / 10: 220 * 6 / 10 = 132,
    // 500 * 5 / 10 = 250 and 200 * 2 / 10 = 40, the last with 1250 for training on top. The first
    // row would come to 3 and is lifted to 50. Books are multiples of the pages: 4 * 50 = 200
    // elite books at cap 3 and 3 * 250 = 750 boss books at cap 7.
    const Case cases[] = {
        {"at least 50 pages, plus four elite books per page at cap 3", 3, 0, 10, 20, 50, 50, 200, 0},
        {"pages only at cap 8", 8, 5, 100, 120, 50, 132, 0, 0},
        {"boss books at cap 7", 7, 5, 200, 300, 50, 250, 0, 750},
        {"a high skill adds a quarter of its training", 4, 2, 100, 100, 6000, 1290, 0, 0},
        {"the sums run in 64 bits and a cost beyond reach stays beyond reach", 8, 0, INT_MAX, INT_MAX, 0, INT_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SkillVO s = Skill(c.lv, 0, c.cap, {c.l1, c.l1});
        s.Power = c.power;
        s.MaxPower = c.maxPower;
        // The high skill gets different first and second needs, so the result tells which one
        // counts: 1290 contains 5000 / 4 = 1250, while L1Train would have added 1500.
        if (c.l1 >= 5000) s.L2Train = 5000;
        const auto cost = service::rules::SkillRules::CapRaiseCost(s);
        EXPECT_EQ(cost.pages, c.pages) << c.what;
        EXPECT_EQ(cost.eliteBooks, c.elite) << c.what;
        EXPECT_EQ(cost.bossBooks, c.boss) << c.what;
    }
}

TEST(SkillRules, EveryCostNeedsAStackThatCoversIt) {
    // Costs carry negative numbers, so -50 asks for a held stack of at least 50. The page cost has
    // grade 1 and the held pages grade 0, and they still pay; for skill books the grade must
    // match.
    const service::rules::SkillRules::Stacks costs = {Stack("书页", "Mineral", -50, 1), Stack("横冲直撞", "Skill", -200, 2)};
    EXPECT_TRUE(service::rules::SkillRules::Covers(costs, {Stack("书页", "Mineral", 50, 0), Stack("横冲直撞", "Skill", 200, 2)}));
    EXPECT_FALSE(service::rules::SkillRules::Covers(costs, {Stack("书页", "Mineral", 49, 0), Stack("横冲直撞", "Skill", 200, 2)}));
    EXPECT_FALSE(service::rules::SkillRules::Covers(costs, {Stack("书页", "Mineral", 50, 0), Stack("横冲直撞", "Skill", 900, 1)}))
        << "ordinary books do not pay for elite ones";
    // Two stacks that cover the pages twice do not make up for the missing books.
    EXPECT_FALSE(service::rules::SkillRules::Covers(costs, {Stack("书页", "Mineral", 50, 0), Stack("书页", "Mineral", 60, 0)}));
}

TEST(SkillRules, TheLowestFreeBattleSlot) {
    // Makes one skill per number, with the number as its battle slot; 0 stands for a skill that is
    // in no slot.
    const auto slotted = [](std::vector<int> slots) {
        service::rules::SkillRules::Skills skills;
        for (int slot : slots) {
            auto s = std::make_shared<SkillVO>();
            s->isselet = slot;
            skills.push_back(s);
        }
        return skills;
    };
    EXPECT_EQ(service::rules::SkillRules::FirstFreeSlot(slotted({})), 1);
    // Slots 1, 2 and 4 are taken and the 0 takes none, so 3 is the lowest gap.
    EXPECT_EQ(service::rules::SkillRules::FirstFreeSlot(slotted({1, 2, 4, 0})), 3);
    // With no slot free the answer is 0, which is not a valid slot. The order of the skills in the
    // list does not matter.
    EXPECT_EQ(service::rules::SkillRules::FirstFreeSlot(slotted({5, 4, 3, 2, 1})), 0);
    EXPECT_EQ(service::rules::SkillRules::FirstFreeSlot(slotted({1, 2, 3, 4}), 4), 0) << "the variant screen has four slots";
    // The same four skills leave slot 5 open once the limit passed in is 5.
    EXPECT_EQ(service::rules::SkillRules::FirstFreeSlot(slotted({1, 2, 3, 4}), 5), 5);
}

TEST(SkillRules, TheNextHeroCycles) {
    std::vector<std::shared_ptr<HeroVO>> heroes;
    for (const char* id : {"a", "b", "c"}) {
        heroes.push_back(std::make_shared<HeroVO>());
        heroes.back()->HeroID = id;
    }
    // The empty id matches no hero, so the first step lands on "a"; the fourth step wraps from "c"
    // back to "a".
    std::string current;
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        current = service::rules::SkillRules::NextHero(heroes, current)->HeroID;
        seen += current;
    }
    EXPECT_EQ(seen, "abca");
    // An id that is not in the list starts again at the first hero, while an empty list gives
    // null, which a caller has to check before using the result.
    EXPECT_EQ(service::rules::SkillRules::NextHero(heroes, "gone")->HeroID, "a");
    EXPECT_EQ(service::rules::SkillRules::NextHero({}, "a"), nullptr);
}

TEST(SkillRules, LearningFindsTheRightCatalogueEntryAndMakesAFreshRecord) {
    service::rules::SkillRules::Skills catalogue;
    // MagID repeats the job, so the id found tells which entry was chosen. Job 99 serves heroes of
    // any job.
    for (int job : {0, 1, 99}) {
        auto s = std::make_shared<SkillVO>();
        s->magName = "火球";
        s->Job = job;
        s->MagID = job;
        catalogue.push_back(s);
    }
    EXPECT_EQ(service::rules::SkillRules::CatalogueSkill(catalogue, "火球", 2, false)->MagID, 99) << "the last that fits";
    // Job 1 has an entry of its own here, but the one for 99 stands later in the list and wins.
    EXPECT_EQ(service::rules::SkillRules::CatalogueSkill(catalogue, "火球", 1, true)->MagID, 99);
    // Without the entry for 99 nothing fits job 3, and the lookup returns null.
    catalogue.pop_back();
    EXPECT_EQ(service::rules::SkillRules::CatalogueSkill(catalogue, "火球", 3, false), nullptr);

    // The copy gets values a fresh record must not have, so every reset in NewLearned becomes
    // visible.
    SkillVO base = *catalogue.front();
    base.exp = 7;
    base.expLv = 2;
    base.isselet = 3;
    base.maxUpgradeLv = 9;
    const auto a = service::rules::SkillRules::NewLearned(base, "hero-a");
    const auto b = service::rules::SkillRules::NewLearned(base, "hero-b");
    // Experience, level and slot start at 0, and the cap is set to 3 instead of being copied as 9.
    EXPECT_EQ((std::vector<int>{a->exp, a->expLv, a->isselet, a->maxUpgradeLv}), (std::vector<int>{0, 0, 0, 3}));
    EXPECT_EQ(a->HeroUid, "hero-a");
    EXPECT_EQ(a->uid.size(), 32u);
    EXPECT_NE(a->uid, b->uid);
    EXPECT_EQ(base.expLv, 2) << "the catalogue entry is not changed";
    // Both records carry the same skill name, so only the hero id can tell them apart.
    EXPECT_EQ(service::rules::SkillRules::LearnedBy({a, b}, "hero-b", "火球"), b);
    EXPECT_EQ(service::rules::SkillRules::LearnedBy({a, b}, "hero-c", "火球"), nullptr);
}

TEST(SkillRules, TheDescription) {
    // Level 4 is worked into each number: 200 + 4 * 15 = 260, 300 + 4 * 25 = 400, 40 + 4 * 3 = 52
    // and a level bonus of 4 * 5 = 20 %. Delay counts tenths of a second, so 120 is 12 s, and a
    // ZodiacCD of 10 takes 10 % off, leaving 10.8 s.
    SkillVO s = Skill(4, 0, 7, {});
    s.magName = "开天斩";
    s.show_name = "开天斩";
    s.EffectType = 3;
    s.Effect = 2;
    s.Power = 200;
    s.DefPower = 15;
    s.MaxPower = 300;
    s.DefMaxPower = 25;
    s.Spell = 40;
    s.DefSpell = 3;
    s.Job = 0;
    s.Delay = 120;
    s.ZodiacCD = 10;
    EXPECT_EQ(service::rules::SkillRules::Descr(s, true),
              "随机对目标攻击 2 次,造成 260% - 400% <color=red>物理</color>伤害值; \n消耗 52 魔法。"
              "\n等级加成 <color=red>20 %</color><color=red>5%</color>概率造成<color=red>2倍</color>伤害"
              "\n时装共鸣 <color=red>技能效果 +25%</color>\nCD 10.8 s");

    // An effect type without a text of its own gets the fallback sentence, and the cooldown line
    // still follows.
    SkillVO unknown;
    unknown.EffectType = 9;
    unknown.Delay = 25;
    EXPECT_EQ(service::rules::SkillRules::Descr(unknown, false), "可能漏了点啥\nCD 2.5 s");

    // The two names differ on purpose: the text shows magName and not show_name. The accuracy
    // bonus comes after the cooldown line.
    SkillVO sword;
    sword.magName = "基础战技";
    sword.show_name = "基本剑术";
    sword.EffectType = 5;
    sword.Effect = 1;
    sword.expLv = 2;
    sword.Delay = 10;
    EXPECT_EQ(service::rules::SkillRules::Descr(sword, false), "基础战技\nCD 1.0 s\n额外增加人物5点准确");

    // ZodiacDamage raises the upper bound only: 10 + 0.5 gives 10.5, while the lower one stays 5.
    SkillVO guard;
    guard.EffectType = 5;
    guard.Effect = 4;
    guard.Power = 5;
    guard.MaxPower = 10;
    guard.ZodiacDamage = 0.5f;
    EXPECT_EQ(service::rules::SkillRules::Descr(guard, false), "开启效果\n增加自身 5 - 10.5 点魔防\nCD 0.0 s");
}

TEST(SkillRules, TheFashionResonanceNeedsTheWholeSet) {
    // The set number is kept in reserved, which is what tells one fashion piece from another here.
    const auto fashion = [](int set) {
        auto b = std::make_shared<Bag_Base_VO>();
        b->StdMode = "fashion";
        b->reserved = set;
        return b;
    };
    std::vector<std::shared_ptr<Bag_Base_VO>> house;
    // The house holds sets 1 to 12. Wearing 13 completes the thirteen; wearing 12 repeats one
    // already owned and leaves 13 missing, so pieces are counted by distinct set and not by
    // number.
    for (int n = 1; n <= 12; ++n) house.push_back(fashion(n));
    EXPECT_TRUE(service::rules::SkillRules::FashionResonance({fashion(13)}, house));
    EXPECT_FALSE(service::rules::SkillRules::FashionResonance({fashion(12)}, house));
    EXPECT_FALSE(service::rules::SkillRules::FashionResonance({}, house));
}

} // namespace
