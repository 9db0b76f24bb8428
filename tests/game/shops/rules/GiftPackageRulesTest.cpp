// The gift packages: names, what each grants in order, the drawn special material and the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shops/rules/GiftPackageRules.h"

namespace {

using namespace shops::rules::packages;

// Types 0 and 13 sit just outside the valid range and must give an empty name and an empty reward
// list rather than fail.
TEST(GiftPackageRules, PackagesOneToTwelveHaveNamesAndRewardsOthersNone) {
    struct Case {
        int type;
        const char* name;
        std::size_t rewards;
    };
    const Case cases[] = {{0, "", 0},          {1, "日礼包6推广", 3},     {4, "日礼包25推广", 8},
                          {5, "周礼包38推广", 5}, {8, "月礼包98推广b", 4},  {10, "唯一礼包128推广", 4},
                          {12, "唯一礼包648推广", 2}, {13, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Name(c.type), c.name);
        // The draw is fixed at 0, so the number of rewards does not depend on chance.
        EXPECT_EQ(Rewards(c.type, [](int) { return 0; }).size(), c.rewards);
    }
}

// Package 3 is built once for each possible draw. Position matters as well as content: yuanbao
// first, the drawn material second, exploits last.
TEST(GiftPackageRules, TheSpecialMaterialFollowsTheDrawAndYuanbaoComesFirst) {
    for (int drawn = 0; drawn < 3; ++drawn) {
        const auto rewards = Rewards(3, [drawn](int n) {
            // The rule must ask for a draw out of exactly 3, matching the materials 0 to 2. A
            // wider draw could reach index 3, which has an empty name.
            EXPECT_EQ(n, 3);
            return drawn;
        });
        ASSERT_EQ(rewards.size(), 6u);
        EXPECT_EQ(rewards[0], (Reward{Kind::Yuanbao, "", 1800}));
        EXPECT_EQ(rewards[1], (Reward{Kind::Item, SpecialMaterial(drawn), 10}));
        EXPECT_EQ(rewards.back(), (Reward{Kind::Exploits, "", 80}));
    }
    EXPECT_EQ(SpecialMaterial(0), "麻痹碎片");
    EXPECT_EQ(SpecialMaterial(2), "传送碎片");
    EXPECT_EQ(SpecialMaterial(3), "");
}

TEST(GiftPackageRules, WeekAndOneTimePackagesHoldGemsTreasuresWingsAndTheMedal) {
    // These packages are compared whole, so a changed order fails just like a changed amount.
    const auto none = [](int) { return 0; };
    EXPECT_EQ(Rewards(5, none), (std::vector<Reward>{{Kind::Yuanbao, "", 3800},
                                                     {Kind::Item, "消费劵", 100},
                                                     {Kind::Gem, "3", 3},
                                                     {Kind::Treasure, "2", 2},
                                                     {Kind::Exploits, "", 300}}));
    // The note is a ready line of text with its own leading line break and a count of 0, and the
    // medal also carries 0, so a count of 0 does not mean that the reward is absent.
    EXPECT_EQ(Rewards(10, none), (std::vector<Reward>{{Kind::Yuanbao, "", 3800},
                                                      {Kind::Note, "\n任选4阶秘宝", 0},
                                                      {Kind::Equipment, "极速勋章", 0},
                                                      {Kind::Exploits, "", 2000}}));
    EXPECT_EQ(Rewards(11, none)[1], (Reward{Kind::Wing, "", 3}));
    // A gem keeps its level as text in the value field, and the number is read back from there.
    // Text that is no number gives 0 instead of an error.
    EXPECT_EQ(ValueNumber({Kind::Gem, "6", 1}), 6);
    EXPECT_EQ(ValueNumber({Kind::Gem, "x", 1}), 0);
}

// Each line starts with its own line break, so lines can be appended one after another. Some have
// a space after the break and some do not, and the comparison is exact.
TEST(GiftPackageRules, EachRewardHasItsLine) {
    EXPECT_EQ(ItemLine("金条", 10), "\n获得 金条 * 10");
    EXPECT_EQ(ExploitsLine(20), "\n获取 战功 20");
    EXPECT_EQ(WingLine(1), "\n获取 初级翅膀 * 1");
    EXPECT_EQ(WingLine(3), "\n获取 <color=red>月神羽翼 * 1</color>");
    EXPECT_EQ(TreasureLine(2, "破军符"), "\n获取 2级 秘宝 <color=red>破军符</color>");
    EXPECT_EQ(SoulRingLine(), "\n 获得 完美神环 * 1");
    EXPECT_EQ(GemLine(3, "红宝石"), "\n 获得 3级红宝石 * 1");
    EXPECT_EQ(YuanbaoLine(600), "\n 获得 元宝 * 600");
    EXPECT_EQ(EquipmentLine("极速勋章"), "\n 获得 装备 * 极速勋章");
}

}  // namespace
