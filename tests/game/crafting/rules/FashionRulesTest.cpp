// The fashion operation's prices, texts, bonus draws and synthesis candidates, as tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/crafting/rules/FashionRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/StditemsVO.h"

namespace {

using namespace crafting::rules;

Bag_Base_VO Fashion(const std::string& name, int number) {
    Bag_Base_VO b;
    b.Name = name;
    b.StdMode = "fashion";
    b.reserved = number;
    return b;
}

TEST(FashionCost, UpgradeAndEnhancementTexts) {
    struct Case {
        Bag_Base_VO item;
        int need;
        std::int64_t money;
        const char* text;
    } cases[] = {
        {Fashion("影之刃", 0), 100, 5000000, "升级为高级时装 时装碎片 100  \n金币 5000000"},
        {Fashion("★★★鹿★★★", 3), 20, 1000000, "高级时装强化 时装碎片 20 神之碎片 10  \n金币 1000000"},
        {Fashion("坏了的时装", -1), 20, 1000000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.Name);
        const SmithyCost cost = FashionCost(c.item);
        EXPECT_EQ(cost.needName, "时装碎片");
        EXPECT_EQ(cost.need, c.need);
        EXPECT_EQ(cost.money, c.money);
        EXPECT_EQ(cost.text, c.text);
    }
}

TEST(FashionBonusText, CooldownLinesAndNothingForThePlainFashion) {
    EXPECT_EQ(FashionBonusText(Fashion("影之刃", 0)), "");
    Bag_Base_VO deer = Fashion("★★★鹿★★★", 3);
    EXPECT_EQ(FashionBonusText(deer), "[时装属性]");
    deer.baoji = 29;
    deer.attackReduction = 16;
    EXPECT_EQ(FashionBonusText(deer),
              "[时装属性]\n<color=red>神圣战甲术 减少技能cd 10%</color>\n<color=red>基本剑术 减少技能cd 10%</color>");
}

TEST(FashionBonus, TheDrawsOfFourSkillsBecomeTheirCooldowns) {
    auto source = std::make_shared<engine::ScriptedRandomSource>();
    engine::Random::SetSource(source);
    const std::pair<int, int> cases[] = {{1, 1}, {9, 24}, {12, 27}, {14, 29}, {15, 30}, {16, 16}, {30, 30}};
    for (const auto& [drawn, code] : cases) {
        source->Ints({drawn});
        EXPECT_EQ(DrawBonusCode(), code) << drawn;
    }
    engine::Random::SetSource(nullptr);
}

TEST(FashionSynthesis, CandidatesAndTheDialogText) {
    std::vector<Bag_Base_VO> pieces;
    for (int k = 1; k <= 12; ++k) pieces.push_back(Fashion("f", k));
    Bag_Base_VO thirteen = Fashion("f", 13);
    Bag_Base_VO notFashion = Fashion("f", 5);
    notFashion.StdMode = "Weapon";
    std::vector<const Bag_Base_VO*> held;
    for (const auto& p : pieces) held.push_back(&p);
    EXPECT_EQ(SynthesisCandidates(held), std::vector<int>{13});
    held.push_back(&thirteen);
    EXPECT_TRUE(SynthesisCandidates(held).empty());
    EXPECT_EQ(SynthesisCandidates({&notFashion}).size(), 13u) << "only fashions count";
    EXPECT_EQ(FashionSynthesisText({{"金币", 5000000}, {"Boss点", 500}, {"时装碎片", 100}, {"神之碎片", 100}}),
              "合成需求\n金币*5000000\nBoss点*500\n时装碎片*100\n神之碎片*100\n\n已存入仓库时装不会再被获取");
    EXPECT_EQ(FashionNumber("★★★骷髅精灵★★★"), 13);
    EXPECT_EQ(FashionName(1), "★★阿修罗·之怒★★");
}

TEST(FashionUpgrade, TheItemTakesTheCatalogueFieldsAndLosesLevelAndElements) {
    Bag_Base_VO item = Fashion("影之刃", 0);
    item.strengthenLv = 5;
    item.baoji = 3;
    item.addHealth = 2;
    StditemsVO entry;
    entry.Name = "★★★鸡★★★";
    entry.show_name = "★★★鸡★★★";
    entry.StdMode = "fashion";
    entry.Shape = 6;
    entry.Reserved = 2;
    entry.Looks = "鸡";
    entry.Dc = 3;
    entry.Sc2 = 6;
    BecomeFashion(item, entry);
    EXPECT_EQ(item.Name, "★★★鸡★★★");
    EXPECT_EQ(item.reserved, 2);
    EXPECT_EQ(item.Shape, 6);
    EXPECT_EQ(item.Looks, "鸡");
    EXPECT_EQ(item.strengthenLv, 0);
    EXPECT_EQ(item.baoji + item.addHealth, 0);
    EXPECT_EQ(item.baseDc, 3);
    EXPECT_EQ(item.baseSc2, 6);
    EXPECT_EQ(item.overLap, 1);
}

}  // namespace
