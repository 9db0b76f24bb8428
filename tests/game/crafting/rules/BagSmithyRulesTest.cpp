#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Random.h"
#include "game/crafting/rules/BagSmithyRules.h"
#include "game/model/Bag_Base_VO.h"

namespace {

namespace bag = crafting::rules::bag;

Bag_Base_VO Piece(const char* kind, int level, int dc2 = 0, int mc2 = 0, int sc2 = 0) {
    Bag_Base_VO b;
    b.StdMode = kind;
    b.strengthenLv = level;
    b.dc2 = dc2;
    b.mc2 = mc2;
    b.sc2 = sc2;
    return b;
}

void Draws(std::initializer_list<int> values) {
    auto source = std::make_shared<engine::ScriptedRandomSource>();
    source->Ints(values);
    engine::Random::SetSource(source);
}

TEST(BagSmithyRules, CostsOfTheOlderSmithyAndTheShops) {
    struct Case {
        const char* what;
        crafting::rules::SmithyCost cost;
        std::string needName;
        int need;
        std::int64_t money;
        std::string text;
    };
    const Bag_Base_VO weapon2 = Piece("Weapon", 2, 10);
    const Bag_Base_VO weapon12 = Piece("Weapon", 12, 10);
    const Bag_Base_VO weapon20 = Piece("Weapon", 20, 10);
    Bag_Base_VO lucky = Piece("Weapon", 0);
    lucky.Anicount = 7;
    const Bag_Base_VO helmet10 = Piece("Helmet", 10, 100, 100, 100);
    const Bag_Base_VO ring9 = Piece("Ring", 9, 1000, 1000, 1000);
    const Case cases[] = {
        // 4 x (10 + 1) ore; gold 3 x 500 x P with P = 10.
        {"weapon +3", bag::Cost(1, weapon2, 0), "黑铁矿石", 44, 15000, "强化+3消耗 黑铁矿石 44 金币 15000"},
        {"weapon +13 costs medals", bag::Cost(1, weapon12, 0), "强化勋章", 4, 6500 * 10 * 100,
         "强化+13消耗 强化勋章 4 金币 6500000"},
        {"weapon at the top", bag::Cost(1, weapon20, 0), "强化勋章", 12, 10500000, "强化等级已满"},
        {"blessing at luck 7", bag::Cost(2, lucky, 0), "祝福水", 1, 80000, "消耗 祝福水 1 金币 80000祝福已满,当前幸运+7"},
        {"tailor cap 8000000", bag::ShopCost(helmet10, false), "强化勋章", 2, 8000000, "强化+11消耗 强化勋章 2 金币 8000000"},
        {"jewellery at 9", bag::ShopCost(ring9, true), "强化勋章", 1, 8000000, "强化+10消耗 强化勋章 1 金币 8000000"},
        {"jewellery at 15", bag::ShopCost(Piece("Ring", 15), true), "强化勋章", 7, 0, "强化等级已满"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cost.needName, c.needName);
        EXPECT_EQ(c.cost.need, c.need);
        if (c.money) {
            EXPECT_EQ(c.cost.money, c.money);
        }
        EXPECT_EQ(c.cost.text, c.text);
    }
}

TEST(BagSmithyRules, RollsAndTheLevelAfter) {
    struct Case {
        const char* what;
        std::initializer_list<int> draws;
        bag::Outcome (*roll)(int);
        int level;
        bag::Outcome outcome;
        int after;
    };
    const Case cases[] = {
        {"levels 0 to 4 always succeed", {99}, bag::RollWeapon, 4, bag::Outcome::Success, 5},
        {"a miss above the second draw fails", {50, 30}, bag::RollWeapon, 12, bag::Outcome::Failure, 10},
        {"a miss below the second draw does nothing", {65, 80}, bag::RollWeapon, 7, bag::Outcome::NoEffect, 7},
        {"a failure below 10 loses one", {95, 80}, bag::RollClothes, 8, bag::Outcome::Failure, 7},
        {"a failure at 10 stays 10", {95, 30}, bag::RollClothes, 10, bag::Outcome::Failure, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Draws(c.draws);
        const bag::Outcome outcome = c.roll(c.level);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(bag::LevelAfter(outcome, c.level), c.after);
    }
    Draws({90, 95});
    EXPECT_EQ(bag::RollBlessing(3), bag::Outcome::NoEffect) << "a second draw at least r does nothing";
    Draws({90, 70});
    EXPECT_EQ(bag::RollBlessing(3), bag::Outcome::Failure);
    EXPECT_STREQ(bag::BlessingOutcomeText(bag::Outcome::Failure), "祝福失败,诅咒+1");
    EXPECT_STREQ(bag::LevelOutcomeText(bag::Outcome::Failure, 12), "强化失败,强化等级清空");
}

TEST(BagSmithyRules, WhatEachOperationListsAndRefuses) {
    Bag_Base_VO locked = Piece("Clothes", 0);
    locked.overLap = 99;
    locked.Shape = 3;
    EXPECT_TRUE(bag::Accepts(3, locked));
    EXPECT_TRUE(bag::Accepts(4, locked));
    EXPECT_FALSE(bag::Accepts(5, locked));
    EXPECT_TRUE(bag::Accepts(5, Piece("Pants", 0)));
    EXPECT_TRUE(bag::Accepts(1, Piece("Weapon", 0)));
    EXPECT_FALSE(bag::Accepts(2, Piece("Necklace", 0)));

    crafting::rules::SmithyCost cost;
    cost.money = 100;
    cost.needName = "银矿";
    cost.need = 5;
    const auto holds = [](int held) { return [held](const std::string&, int n) { return held >= n; }; };
    EXPECT_EQ(bag::Refusal(cost, 99, true, holds(100)), "金币不足");
    EXPECT_EQ(bag::Refusal(cost, 100, true, holds(5)), "银矿不足") << "the shops want more than the need";
    EXPECT_EQ(bag::Refusal(cost, 100, false, holds(5)), "");
    EXPECT_EQ(bag::Refusal(cost, 100, true, holds(6)), "");
}

}  // namespace
