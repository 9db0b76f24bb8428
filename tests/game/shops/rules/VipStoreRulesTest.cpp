// The VIP store's decisions as tables: zodiac grades by age, the stored stock and counters, the
// quantity limits, the purchase in each currency and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "game/shops/rules/VipStoreRules.h"

namespace {

using namespace shops::rules;

// The index is the offer's place among the purchase counters, and -1 marks an offer without one.
vip_store_vo Offer(const std::string& name, int price, int unit, int max, int type, int index = 0, int mode = 3) {
    vip_store_vo o;
    o.store_name = name;
    o.store_price = price;
    o.store_unit = unit;
    o.store_maxnumber = max;
    o.store_type = type;
    o.index = index;
    o.StdMode = mode;
    return o;
}

// Each border belongs to the lower grade: 1000 still gives 1 and 1001 gives 2. Ages above a
// million stop at 5.
TEST(VipStoreRules, ZodiacGradesGrowWithThePowerOfTenOfTheOldestAge) {
    struct Case {
        long long age;
        int grades;
    } cases[] = {{0, 1}, {100, 1}, {101, 1}, {1000, 1}, {1001, 2}, {10000, 2}, {10001, 3},
                 {100000, 3}, {1000000, 4}, {1000001, 5}, {999999999999LL, 5}};
    for (const auto& c : cases) EXPECT_EQ(ZodiacGrades(c.age), c.grades) << c.age;
}

TEST(VipStoreRules, ZodiacOffersDoubleInPriceAndHaveNoCounter) {
    // An age above a million opens all five grades, so the whole price row can be checked: 6000
    // doubles four times to 96000.
    const auto offers = ZodiacOffers(2000000);
    ASSERT_EQ(offers.size(), 5u);
    const char* names[] = {"魂料*1", "十年魂料*1", "百年魂料*1", "千年魂料*1", "万年魂料*1"};
    const int prices[] = {6000, 12000, 24000, 48000, 96000};
    for (std::size_t g = 0; g < offers.size(); ++g) {
        EXPECT_EQ(offers[g].store_name, names[g]);
        EXPECT_EQ(offers[g].store_price, prices[g]);
        EXPECT_EQ(offers[g].index, -1);
        EXPECT_EQ(offers[g].StdMode, 4);
        EXPECT_EQ(offers[g].store_maxnumber, 999);
    }
    // The second argument is the number already bought, shown before the limit.
    EXPECT_EQ(NeedText(ZodiacOffers(50).at(0), 0), "6000 金币\n0/999");
}

TEST(VipStoreRules, PersonalStockDrawsBooksAndSurvivesItsStoredText) {
    // The first number is the count of offers, then each offer takes three: the book, the draw
    // that sets its price and currency, and its limit. Offer 0 reads 0, 2, 5 and becomes 火球 at 50
    // with a limit of 5. That makes 1 + 4 * 3 = 13 numbers, and one extra or reordered draw would
    // shift everything after it.
    engine::ScriptedRandomSource random;
    // four offers: book 0 boss (draw 2), book 1 elite (draw 3), then two more elites
    random.Ints({4, 0, 2, 5, 1, 3, 10, 2, 9, 7, 3, 5, 6});
    const auto stock = PersonalStock(random);
    ASSERT_EQ(stock.size(), 4u);
    EXPECT_EQ(stock[0].store_name, "火球*1");
    EXPECT_EQ(stock[0].store_unit, 3);
    EXPECT_EQ(stock[0].store_price, 50);
    EXPECT_EQ(stock[0].store_type, 3);
    EXPECT_EQ(stock[0].store_maxnumber, 5);
    EXPECT_EQ(stock[1].store_unit, 1);
    EXPECT_EQ(stock[1].store_price, 20000);
    EXPECT_EQ(stock[1].store_type, 2);
    EXPECT_EQ(stock[1].store_maxnumber, 10);

    const auto back = ParseStock(StockText(stock));
    ASSERT_EQ(back.size(), stock.size());
    for (std::size_t i = 0; i < stock.size(); ++i) {
        EXPECT_EQ(back[i].store_name, stock[i].store_name);
        EXPECT_EQ(back[i].store_price, stock[i].store_price);
        EXPECT_EQ(back[i].store_maxnumber, stock[i].store_maxnumber);
    }
    // Semicolons part the offers and commas their fields. The second offer has a price that is no
    // number and is dropped alone, and the empty pieces at the end add nothing.
    EXPECT_EQ(ParseStock("火球*1,50,3,5,3;坏,x,1,1,1;;").size(), 1u);
}

// Missing counts are filled with 0 up to the wanted size. An unreadable or negative count also
// becomes 0 but keeps its place, so in the last case the 2 still belongs to the fourth offer.
TEST(VipStoreRules, CountsArePaddedSoNoOfferLosesItsCounter) {
    struct Case {
        const char* text;
        std::size_t size;
        std::vector<int> counts;
    } cases[] = {
        {"", 10, std::vector<int>(10, 0)},
        {"1 2 3", 5, {1, 2, 3, 0, 0}},
        {"1 x -4 2", 4, {1, 0, 0, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCounts(c.text, c.size), c.counts) << c.text;
}

// An offer with a counter allows what is left: limit 5 with 3 bought leaves 2, so 4 is cut to 2.
// Without a counter the number bought is ignored, and 1000 is cut to 999 rather than 499.
TEST(VipStoreRules, QuantityStopsAtWhatIsLeftOfTheLimit) {
    struct Case {
        vip_store_vo offer;
        int bought;
        long long wanted;
        int number;
        bool clamped;
    } cases[] = {
        {Offer("a*1", 10, 1, 5, 1, 0), 3, 4, 2, true},
        {Offer("a*1", 10, 1, 5, 1, 0), 3, 2, 2, false},
        {Offer("魂料*1", 6000, 1, 999, 1, -1), 500, 1000, 999, true},
        {Offer("魂料*1", 6000, 1, 999, 1, -1), 500, 150, 150, false},
    };
    for (const auto& c : cases) {
        const auto q = CheckQuantity(c.offer, c.bought, c.wanted);
        EXPECT_EQ(q.number, c.number) << c.wanted;
        EXPECT_EQ(q.clamped, c.clamped) << c.wanted;
    }
    // The popup shows the total, 3 * 6000, not the price of one.
    EXPECT_EQ(PopupText(Offer("魂料*1", 6000, 1, 999, 1), 3), "购买 魂料*1* 3 \n需要 18000 金币");
}

// The return value tells whether the text was a number, and the number comes back through the
// reference. A sign is allowed, so -3 reads as a number here.
TEST(VipStoreRules, OnlyWholeNumbersIn32BitsAreQuantities) {
    struct Case {
        const char* text;
        bool ok;
        int number;
    } cases[] = {{"5", true, 5}, {"+7", true, 7}, {"-3", true, -3}, {"", false, 0}, {"-", false, 0},
                 {"1a", false, 0}, {"2147483647", true, 2147483647}, {"2147483648", false, 0},
                 {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
        int n = 0;
        EXPECT_EQ(ReadQuantity(c.text, n), c.ok) << c.text;
        // After a failed read the output is left open.
        if (c.ok) {
            EXPECT_EQ(n, c.number) << c.text;
        }
    }
}

// The unit picks the purse: 1 pays in gold, 3 in yuanbao, and 2 leads to no purchase. Nothing and
// Bought both have an empty toast, so the kind must be read to tell them apart.
TEST(VipStoreRules, PurchasesPayInTheirCurrencyAndRefuseAnEmptyPurse) {
    using K = Purchase::Kind;
    struct Case {
        const char* what;
        vip_store_vo offer;
        int number;
        long long gold, yuanbao;
        K kind;
        long long cost;
        int count;
        const char* toast;
    } cases[] = {
        {"zodiac capped at 100", Offer("魂料*1", 6000, 1, 999, 1, -1, 4), 150, 1000000, 0, K::Bought, 600000, 100, ""},
        {"yuanbao exact", Offer("火球*1", 100, 3, 5, 3, 8), 1, 0, 100, K::Bought, 100, 1, ""},
        {"gold short", Offer("魂料*1", 6000, 1, 999, 1, -1, 4), 1, 5999, 0, K::Refused, 0, 0, "购买失败,金币不足"},
        {"yuanbao short", Offer("火球*1", 50, 3, 5, 3, 8), 2, 1000000, 99, K::Refused, 0, 0, "购买失败,元宝不足"},
        {"military exploits", Offer("x*1", 10, 2, 5, 1, 0), 1, 1000, 1000, K::Nothing, 0, 0, ""},
        {"sum beyond 32 bits", Offer("x*1", 2000000000, 1, 999, 1, -1), 2, 1LL << 40, 0, K::Nothing, 0, 0, ""},
        {"zero", Offer("x*1", 10, 1, 5, 1, 0), 0, 1000, 1000, K::Nothing, 0, 0, ""},
        {"units per purchase", Offer("矿石*5", 10, 1, 5, 1, 0), 2, 1000, 0, K::Bought, 20, 10, ""},
    };
    for (const auto& c : cases) {
        const auto p = Decide(c.offer, c.number, c.gold, c.yuanbao);
        EXPECT_EQ(p.kind, c.kind) << c.what;
        EXPECT_EQ(p.cost, c.cost) << c.what;
        EXPECT_EQ(p.count, c.count) << c.what;
        EXPECT_EQ(p.toast, c.toast) << c.what;
    }
    // The kind of bag entry depends on the goods: this name gives 2 although the offer has the
    // default mode, and a mode 4 offer gives 4.
    const auto snow = Decide(Offer("万年雪霜*1", 10, 1, 5, 1, 0), 1, 100, 0);
    EXPECT_EQ(snow.bagKind, 2);
    EXPECT_EQ(Decide(Offer("魂料*1", 6000, 1, 999, 1, -1, 4), 1, 6000, 0).bagKind, 4);
    // The two book offers differ only in their type: 4 sets automatic use, and 3 marks a skill
    // book.
    EXPECT_EQ(Decide(Offer("火球*1", 50, 3, 5, 4, 8), 1, 0, 50).autoUse, 1);
    EXPECT_TRUE(Decide(Offer("火球*1", 50, 3, 5, 3, 8), 1, 0, 50).skillBook);
}

}  // namespace
