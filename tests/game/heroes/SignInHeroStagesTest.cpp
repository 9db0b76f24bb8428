/*
 * Checks the rules for making a hero on plain data, with no game or server behind them: how many
 * heroes a player may have, which names are refused, what a new hero starts with and what a class
 * choice announces. Heroes are built in memory and handed to the static rule methods. The only
 * shared state is the scripted Guid source, which one test sets and must clear again.
 */
#include "game/heroes/rules/HeroStagesRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/HeroVO.h"

namespace {

std::shared_ptr<HeroVO> Hero(const std::string& name, int lv) {
    auto h = std::make_shared<HeroVO>();
    h->Name = name;
    h->Lv = lv;
    return h;
}

TEST(SignInHeroStagesTest, AllowedHeroCount) {
    struct Case {
        std::vector<int> levels;
        int vip;
        std::optional<int> expected;
    };
    // An empty hero list gives no number at all, even at vip 9. Levels 40, 55 and 10 give 3, so
    // the low 10 does not hold the count down, and level 200 with vip 5 still gives 4.
    const std::vector<Case> cases{
        {{}, 9, std::nullopt}, {{40}, 0, 2}, {{67}, 0, 4}, {{20}, 5, 3}, {{1}, 0, 1},
        {{40, 55, 10}, 0, 3}, {{200}, 5, 4}, {{15}, 4, 1},
    };
    for (const auto& c : cases) {
        heroes::rules::HeroStagesRules::Heroes heroes;
        for (int lv : c.levels) heroes.push_back(Hero("h", lv));
        EXPECT_EQ(heroes::rules::HeroStagesRules::AllowedHeroCount(heroes, c.vip), c.expected);
    }
}

TEST(SignInHeroStagesTest, NameChecks) {
    const heroes::rules::HeroStagesRules::Heroes heroes{Hero("李逍遥", 1)};
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"", "角色名称不能为空!"},
        {"李逍遥", "角色名称重复"},
        {"Select", "角色名称不能有非法字符!"},
        {"张sandy", "角色名称不能有非法字符!"},   // the short SQL words count inside longer ones
        {"a'b", "角色名称不能有非法字符!"},
        {"赵灵儿", std::nullopt},
    };
    for (const auto& [name, error] : cases) EXPECT_EQ(heroes::rules::HeroStagesRules::NameError(name, heroes), error) << name;
    const heroes::rules::HeroStagesRules::Heroes latin{Hero("Kai", 1)};
    EXPECT_EQ(heroes::rules::HeroStagesRules::NameError("kai", latin), std::nullopt) << "the comparison is exact";
}

TEST(SignInHeroStagesTest, NewHeroLevelsAndPositions) {
    // A fixed id makes HeroID comparable below. The script outlives the test body, so it is
    // cleared at the end.
    engine::Guid::SetScript([] { return std::string("0123456789abcdef0123456789abcdef"); });
    const std::string uid = "ffffffffffffffffffffffffffffffff";
    auto first = heroes::rules::HeroStagesRules::NewHero(uid, "甲", 2, {}, false);
    EXPECT_EQ(first->UserID, uid);
    EXPECT_EQ(first->HeroID, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(first->Type, 2);
    EXPECT_EQ(first->Lv, 1);
    EXPECT_EQ(first->Exp, 0);
    EXPECT_EQ(first->StatPoints, 1);
    EXPECT_EQ(first->SelectPos, 1);

    auto second = heroes::rules::HeroStagesRules::NewHero(uid, "乙", 1, {Hero("甲", 80)}, true);
    EXPECT_EQ(second->Lv, 1);
    EXPECT_EQ(second->SelectPos, 2);

    // The third hero starts at 55, the lower of 80 and 55, and gets position 0, which means not
    // selected.
    auto third = heroes::rules::HeroStagesRules::NewHero(uid, "丙", 3, {Hero("甲", 80), Hero("乙", 55)}, true);
    EXPECT_EQ(third->Lv, 55);
    EXPECT_EQ(third->SelectPos, 0);
    engine::Guid::SetScript(nullptr);
}

TEST(SignInHeroStagesTest, ClassToasts) {
    EXPECT_EQ(heroes::rules::HeroStagesRules::ClassToast(1), "当前选中战士");
    EXPECT_EQ(heroes::rules::HeroStagesRules::ClassToast(2), "当前选中法师");
    EXPECT_EQ(heroes::rules::HeroStagesRules::ClassToast(3), "当前选中道士");
    EXPECT_EQ(heroes::rules::HeroStagesRules::ClassToast(4), "");
}

} // namespace
