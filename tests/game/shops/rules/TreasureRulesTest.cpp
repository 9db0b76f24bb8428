/*
 * Checks the treasure rules: how many slots a holder has, the texts and marks of a treasure, what
 * one level-up click does, and how many treasures a holder wears. Grade, level and experience
 * drive nearly everything, and one helper builds treasures from them. The experience a level needs
 * appears in three places that have to agree: the level-up mark, the popup text and the click
 * plan.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shops/rules/TreasureRules.h"
#include "game/model/UserExtractVO.h"

namespace {

using namespace shops::rules;

// The grade goes into needLv and the current level into lv; swapping the two would still compile,
// as both are plain numbers.
UserExtractVO Treasure(int type, int grade, int lv, int exp, const std::string& name = "破军符") {
    UserExtractVO t;
    t.type = type;
    t.needLv = grade;
    t.lv = lv;
    t.exp = exp;
    t.name = name;
    return t;
}

TEST(TreasureRules, SlotsGrowWithVipLevelAndRank) {
    // The cases fit a base of 2, or 3 from VIP 3 on, plus one slot for every five full ranks, with
    // a ceiling of 6: VIP 3 at rank 40 would reach 11 and stays at 6. VIP 7 has all 6 at rank 0.
    struct Case {
        int vip, rank, slots;
    } cases[] = {{0, 0, 2}, {2, 9, 3}, {3, 0, 3}, {3, 15, 6}, {3, 40, 6}, {7, 0, 6}, {8, 0, 3}, {8, 5, 4}, {2, 20, 6}};
    for (const auto& c : cases) EXPECT_EQ(TreasureSlots(c.vip, c.rank), c.slots) << c.vip << " " << c.rank;
}

TEST(TreasureRules, CellsAndRows) {
    const auto t = Treasure(2, 2, 3, 40);
    EXPECT_EQ(CellText(t), "破军符Lv.3");
    EXPECT_EQ(CellFrame(t), "Show_Icon/frame/frame_4");
    EXPECT_EQ(HeroRowText("秘宝战士", 1, 3), "秘宝战士(1/3)");
    EXPECT_EQ(ProfessionSign(1), "战");
    EXPECT_EQ(ProfessionSign(3), "道");
    EXPECT_EQ(ProfessionSign(0), "");
    // The mark appears as soon as the experience reaches what the level needs, 5 at level 1, 30 at
    // level 2 and 500 at level 4. Level 5 is the top and shows no mark however much experience is
    // held.
    struct Case {
        int lv, exp;
        bool mark;
    } marks[] = {{1, 4, false}, {1, 5, true}, {2, 30, true}, {4, 499, false}, {4, 500, true}, {5, 9999, false}};
    for (const auto& c : marks) EXPECT_EQ(ShowsUpLv(Treasure(1, 1, c.lv, c.exp)), c.mark) << c.lv << " " << c.exp;
}

// The grade decides which lines appear: critical damage from grade 2, skill damage from 3, general
// damage from 4. The type picks the attack line and which side of the sum is filled, and type 9
// has none. Yellow bonuses appear above level 1, and level 5 shows Max in place of the experience.
TEST(TreasureRules, PopupTextsByGradeLevelAndKind) {
    struct Case {
        int type, grade, lv, exp;
        const char* text;
    } cases[] = {
        {1, 1, 1, 2, "破军符(1阶)\nLv.1(2/5)\n神魂伤害5\n攻击 + （0 + 15)\n困魔塔战斗生效"},
        {2, 2, 2, 3,
         "破军符(2阶)\nLv.2(3/30)\n神魂伤害10<color=yellow>(+12)</color>\n攻击 + （30 + 0)<color=yellow>(20 + 0)</color>"
         "\n暴击伤害 + 20%<color=yellow>(+20)</color>\n困魔塔战斗生效"},
        {3, 3, 1, 0, "破军符(3阶)\nLv.1(0/5)\n神魂伤害15\n魔攻 + （0 + 45)\n暴击伤害 + 40%\n技能伤害 + 40%\n困魔塔战斗生效"},
        {6, 4, 5, 7,
         "破军符(4阶)\nLv.5(Max)\n神魂伤害20<color=yellow>(+60)</color>\n道术 + （60 + 0)<color=yellow>(100 + 0)</color>"
         "\n暴击伤害 + 60%<color=yellow>(+150)</color>\n技能伤害 + 60%<color=yellow>(+225)</color>"
         "\n伤害 + 60%<color=yellow>(+300)</color>\n困魔塔战斗生效"},
        {9, 1, 1, 0, "破军符(1阶)\nLv.1(0/5)\n神魂伤害5\n困魔塔战斗生效"},
    };
    for (const auto& c : cases) EXPECT_EQ(InfoText(Treasure(c.type, c.grade, c.lv, c.exp)), c.text) << c.type << "/" << c.grade;
}

// A level-up is tried before feeding. Fragments turn into experience in whole portions: 95 at 20 a
// point give 4 points for 80, which lifts 4 to 8. The level itself waits for the next click, which
// takes the 5 needed and leaves 3. Even 500 experience raises a single level per click, leaving
// 495.
TEST(TreasureRules, ALevelUpClickRaisesOneLevelOrFeedsWholePortions) {
    using O = UpLvPlan::Outcome;
    struct Case {
        const char* what;
        int grade, lv, exp, held;
        O outcome;
        int lvAfter, expAfter, spent;
        const char* toast;
    } cases[] = {
        {"grade 2, 95 fragments: 4 experience for 80", 2, 1, 4, 95, O::Feed, 1, 8, 80, "提升秘宝经验成功,消耗秘宝碎片 * 80"},
        {"then the level, 3 left", 2, 1, 8, 15, O::LevelUp, 2, 3, 0, "升级秘宝成功"},
        {"one level per click", 1, 1, 500, 0, O::LevelUp, 2, 495, 0, "升级秘宝成功"},
        {"level 5 is the top", 4, 5, 9999, 1000, O::Max, 5, 9999, 0, "已满级"},
        {"fewer fragments than a portion", 3, 2, 0, 49, O::NoFragments, 2, 0, 0, "秘宝碎片不足"},
        {"no fragments", 1, 1, 0, 0, O::NoFragments, 1, 0, 0, "秘宝碎片不足"},
        {"a grade the table lacks feeds nothing", 5, 1, 0, 1000, O::NoFragments, 1, 0, 0, "秘宝碎片不足"},
        {"grade 4 takes 100 a point", 4, 4, 10, 250, O::Feed, 4, 12, 200, "提升秘宝经验成功,消耗秘宝碎片 * 200"},
    };
    for (const auto& c : cases) {
        // In every outcome the plan holds the full resulting level and experience, unchanged when
        // nothing happens, so both can be compared without looking at the outcome first.
        const UpLvPlan plan = PlanUpLv(Treasure(1, c.grade, c.lv, c.exp), c.held);
        EXPECT_EQ(plan.outcome, c.outcome) << c.what;
        EXPECT_EQ(plan.lv, c.lvAfter) << c.what;
        EXPECT_EQ(plan.exp, c.expAfter) << c.what;
        EXPECT_EQ(plan.spent, c.spent) << c.what;
        EXPECT_EQ(UpLvText(plan), c.toast) << c.what;
    }
}

TEST(TreasureRules, WornCountsTheHoldersTreasures) {
    std::vector<std::shared_ptr<UserExtractVO>> all;
    for (const char* holder : {"hero", "player", "hero", "other"}) {
        all.push_back(std::make_shared<UserExtractVO>());
        all.back()->herouid = holder;
    }
    // An empty pointer in the list must be skipped, not followed.
    all.push_back(nullptr);
    EXPECT_EQ(WornBy(all, "hero"), 2);
    EXPECT_EQ(WornBy(all, "player"), 1);
    EXPECT_EQ(WornBy(all, "nobody"), 0);
}

}  // namespace
