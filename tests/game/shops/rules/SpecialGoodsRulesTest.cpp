// The special-goods store's decisions: the rising prices, the top-quality share, what a refill
// may make, what the recycling takes, its rolls and its result text.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SpecialGoods_InfoVO.h"
#include "game/model/StditemsVO.h"
#include "game/shops/rules/SpecialGoodsRules.h"

namespace {

namespace goods = shops::rules::specialgoods;

// The price doubles from 50 with each step of the list. The two balances are added and must exceed
// the price: 50 + 0 against 50 is refused, 30 + 21 passes.
TEST(SpecialGoodsRules, PricesRiseWithTheListAndAnExactBalanceIsRefused) {
    EXPECT_EQ(goods::Price(0), 50);
    EXPECT_EQ(goods::Price(1), 100);
    EXPECT_EQ(goods::Price(2), 200);
    EXPECT_FALSE(goods::Affords(50.0f, 0, 50));
    EXPECT_TRUE(goods::Affords(30.0f, 21, 50));
    EXPECT_EQ(goods::BaseInfo(3, 0), "列表极品概率为 30%");
    EXPECT_EQ(goods::BaseInfo(3, 1), "列表极品概率为 33%");
}

TEST(SpecialGoodsRules, RefillsMakeEquipmentOfTheGradeAndRecyclingTakesGoodUnlockedPieces) {
    std::vector<std::shared_ptr<StditemsVO>> catalogue;
    for (const auto& [kind, shape] : std::vector<std::pair<const char*, int>>{{"Weapon", 3}, {"Consume", 1}, {"Ring", 7}, {"Helmet", 6}}) {
        auto row = std::make_shared<StditemsVO>();
        row->StdMode = kind;
        row->Shape = shape;
        catalogue.push_back(row);
    }
    // The result holds positions in the catalogue, not rows. Weapon 3 and Helmet 6 stay, Consume
    // is no equipment, and Ring 7 lies above the grade of 6.
    EXPECT_EQ(goods::RealPools(catalogue, 6), (std::vector<std::size_t>{0, 3}));
    SpecialGoods_InfoVO info;
    info.baseLv = 6;
    info.baseQuality = 5;
    Bag_Base_VO piece;
    piece.Shape = 6;
    piece.quality = 5;
    // The piece meets both base values exactly, so the lock value alone decides here: 0 and 99
    // pass, 1 and 100 do not.
    for (const auto& [lock, taken] : std::vector<std::pair<int, bool>>{{0, true}, {99, true}, {1, false}, {100, false}}) {
        piece.overLap = lock;
        EXPECT_EQ(goods::Recyclable(piece, info), taken) << lock;
    }
    piece.overLap = 0;
    piece.quality = 4;
    EXPECT_FALSE(goods::Recyclable(piece, info));
    // The length counts bytes, not characters. In UTF-8 the first two lines with their breaks take
    // 28, so the comparison ends inside the first character of the third.
    EXPECT_EQ(goods::RecycleRules(info).substr(0, 30), std::string("回收规则\n1.回收标准\n暗金以上 + 火龙级以上").substr(0, 30));
}

TEST(SpecialGoodsRules, EveryRecycledPieceGivesHideOrSilverOreAndSilverAndTheTextKeepsItsSums) {
    // The seed must be set before the roll to make it repeatable.
    engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(11));
    const auto rewards = goods::RollRecycle(20, {"书一", "书二"});
    int ore = 0;
    for (const auto& s : rewards.stacks) {
        if (s.name == "兽皮" || s.name == "银矿") ore += s.number;
    }
    // 20 pieces give 60 in all, three a piece, however the rolls split them between hide and ore.
    EXPECT_EQ(ore, 60);
    EXPECT_GE(rewards.silver, 20);
    // With no rewards the three sums are still printed, as zeros.
    const std::string text = goods::RecycleResult(goods::RecycleRewards{}, {});
    EXPECT_EQ(text, "\n获得 经验值 * 0\n获得 金币 * 0\n获得 元宝 * 0");
}

}  // namespace
