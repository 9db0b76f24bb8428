// The bag panel's expansion prices, recycle reward, better-piece mark and texts, without a scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/heroes/rules/BagPanelsRules.h"
#include "game/model/Bag_Base_VO.h"

namespace {

// Each attack value is written to one rolled and one base field, and the other half of each pair
// keeps its default.
std::shared_ptr<Bag_Base_VO> Piece(const std::string& kind, int dc, int mc, int sc) {
    auto b = std::make_shared<Bag_Base_VO>();
    b->StdMode = kind;
    b->dc = dc;
    b->baseDc2 = dc;
    b->mc = mc;
    b->baseMc = mc;
    b->sc2 = sc;
    b->baseSc = sc;
    return b;
}

// The total is pages times 60. For the largest int that is 128849018820, beyond 32 bits, so the
// product has to be formed in a wider type.
TEST(BagPanelsRules, CountTextShowsSixtyPlacesAPage) {
    EXPECT_EQ(heroes::rules::BagPanelsRules::CountText("装备", 12, 2), "装备 12/120");
    EXPECT_EQ(heroes::rules::BagPanelsRules::CountText("仓库", 0, 4), "仓库 0/240");
    // A stored page count far past the pages there are does not wrap.
    EXPECT_EQ(heroes::rules::BagPanelsRules::CountText("装备", 1, 2147483647), "装备 1/128849018820");
}

TEST(BagPanelsRules, TheSheetIsNamedAfterItsOpenTab) {
    // Tabs outside 1 to 3 fall back to the title of tab 1.
    const std::pair<int, const char*> cases[] = {{1, "背包"}, {2, "材料"}, {3, "仓库"}, {0, "背包"}, {4, "背包"}};
    for (const auto& [tab, title] : cases) EXPECT_EQ(heroes::rules::BagPanelsRules::TabTitle(tab), title) << tab;
}

TEST(BagPanelsRules, ExpansionPricesAndWhatCanBePaid) {
    // One page gives an empty text, while four pages give no value at all; callers must tell the
    // two apart.
    EXPECT_EQ(heroes::rules::BagPanelsRules::ExpansionPriceText(1), "");
    EXPECT_EQ(heroes::rules::BagPanelsRules::ExpansionPriceText(2), "1000w金币扩容");
    EXPECT_EQ(heroes::rules::BagPanelsRules::ExpansionPriceText(3), "500元宝 扩容");
    EXPECT_EQ(heroes::rules::BagPanelsRules::ExpansionPriceText(4), std::nullopt);

    // The page count alone decides the currency: two pages cost gold, three cost silver. One gold
    // short is refused however much silver there is, and the reverse holds at three pages. At one
    // or four pages no amount buys anything.
    struct Case {
        int pages, gold, silver;
        bool paid;
        int next, goldPrice, silverPrice;
    } cases[] = {
        {2, 10000000, 0, true, 3, 10000000, 0}, {2, 9999999, 100000, false, 0, 0, 0},
        {3, 0, 500, true, 4, 0, 500},           {3, 100000000, 499, false, 0, 0, 0},
        {1, 100000000, 100000, false, 0, 0, 0}, {4, 100000000, 100000, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pages " + std::to_string(c.pages) + " gold " + std::to_string(c.gold) + " silver " +
                     std::to_string(c.silver));
        const auto e = heroes::rules::BagPanelsRules::ExpansionFor(c.pages, c.gold, c.silver);
        ASSERT_EQ(e.has_value(), c.paid);
        // A refused expansion holds no value, so the price checks below must not dereference it.
        if (!e) continue;
        EXPECT_EQ(e->nextPages, c.next);
        EXPECT_EQ(e->gold, c.goldPrice);
        EXPECT_EQ(e->silver, c.silverPrice);
    }
}

TEST(BagPanelsRules, RecycleTakesUnlockedPiecesAndRewardsHighQuality) {
    // Taking this piece would add 900 gold at 100 per quality point, so the sum below also proves
    // that it was left out.
    auto locked = Piece("Weapon", 1, 1, 1);
    locked->overLap = 1;
    locked->quality = 9;
    auto plain = Piece("Weapon", 0, 0, 0);
    plain->quality = 3;  // 300 gold, nothing else
    auto highGrade = Piece("Armor", 0, 0, 0);
    highGrade->quality = 7;
    highGrade->Shape = 5;  // one silver
    auto lowGrade = Piece("Ring", 0, 0, 0);
    // Quality 7 and 8 both earn an extra reward, and Shape decides which: 5 gives silver, 4 gives
    // exploits.
    lowGrade->quality = 8;
    lowGrade->Shape = 4;  // five exploits
    const auto r = heroes::rules::BagPanelsRules::RecycleOf({locked, plain, highGrade, lowGrade});
    ASSERT_EQ(r.sold.size(), 3u);
    // The locked piece came first in the list, so the first one sold is the second one given.
    EXPECT_EQ(r.sold[0], plain);
    EXPECT_EQ(r.gold, 300 + 700 + 800);
    EXPECT_EQ(r.silver, 1);
    EXPECT_EQ(r.exploits, 5);
    EXPECT_EQ(heroes::rules::BagPanelsRules::RecycleText(r), "回收装备3件/n收获金币 * 1800\n收获Boss点 * 5\n收获元宝 * 1");
    // An empty bag is valid input and sells nothing.
    EXPECT_EQ(heroes::rules::BagPanelsRules::RecycleOf({}).sold.size(), 0u);
}

TEST(BagPanelsRules, APieceBeatsTheWornPieceOfItsKindForTheHeroClass) {
    // The null entry stands for an empty place and sits before the helmet, so the search has to
    // step over it to reach the helmet cases.
    const heroes::rules::BagPanelsRules::Items worn{Piece("Weapon", 10, 10, 10), nullptr, Piece("Helmet", 5, 5, 5)};
    // The class picks the one attack kind compared: 1 physical, 2 magic, 3 Taoist. The others are
    // ignored, so 99 elsewhere does not help a 10 against 10 or a 4 against 5. Class 0 beats no
    // worn piece, yet a kind with nothing worn counts as beaten before class matters.
    struct Case {
        const char* name;
        std::shared_ptr<Bag_Base_VO> piece;
        int type;
        bool beats;
    } cases[] = {
        {"nothing of its kind worn", Piece("Ring", 0, 0, 0), 0, true},
        {"warrior, more physical", Piece("Weapon", 11, 0, 0), 1, true},
        {"warrior, equal is not better", Piece("Weapon", 10, 99, 99), 1, false},
        {"mage, more magic", Piece("Weapon", 0, 11, 0), 2, true},
        {"Taoist, less Taoist", Piece("Helmet", 99, 99, 4), 3, false},
        {"Taoist, more Taoist", Piece("Helmet", 0, 0, 6), 3, true},
        {"no class", Piece("Helmet", 99, 99, 99), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(heroes::rules::BagPanelsRules::BeatsWorn(*c.piece, worn, c.type), c.beats);
    }
}

}  // namespace
