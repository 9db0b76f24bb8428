// The NPC shop's decisions as tables: what each shop kind lists, greets with and opens, how the
// dialog reads its entry, the price, the refusals in their order and the texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "game/model/StoreVO.h"
#include "game/shops/rules/StoreRules.h"

namespace {

using namespace shops::rules;

// The picture stays unset, so a test that checks it has to fill it in.
StoreVO Entry(const std::string& name, const std::string& mode, int price, const std::string& currency = "金币") {
    StoreVO e;
    e.Name = name;
    e.StdMode = mode;
    e.Price = price;
    e.GoodsType = currency;
    return e;
}

// The entry kind is compared exactly, so lower-case consume is not listed. The material shop takes
// every kind tried here, even an empty one, which means a weapon shows up both there and in the
// weapon shop.
TEST(StoreRules, EachShopKindListsItsOwnEntryKinds) {
    struct Case {
        const char* mode;
        Store_Type kind;
        bool listed;
    };
    const Case cases[] = {
        {"Consume", Store_Type::Consume, true},   {"Skill", Store_Type::Consume, false},
        {"Weapon", Store_Type::Consume, false},   {"", Store_Type::Consume, false},
        {"consume", Store_Type::Consume, false},  {"Consume", Store_Type::Skill, false},
        {"Skill", Store_Type::Skill, true},       {"Clothes", Store_Type::tailor, true},
        {"Helmet", Store_Type::tailor, true},     {"Belt", Store_Type::tailor, true},
        {"Shoes", Store_Type::tailor, true},      {"Ring", Store_Type::tailor, false},
        {"Ring", Store_Type::jewelry, true},      {"Necklace", Store_Type::jewelry, true},
        {"Pants", Store_Type::jewelry, true},     {"Clothes", Store_Type::jewelry, false},
        {"Weapon", Store_Type::Weapon, true},     {"Shoes", Store_Type::Weapon, false},
        {"Weapon", Store_Type::Material, true},   {"Consume", Store_Type::Material, true},
        {"", Store_Type::Material, true},         {"Material", Store_Type::Material, true},
    };
    for (const Case& c : cases) {
        // The trace names the failing row, as many rows share the same entry kind or shop kind.
        SCOPED_TRACE(std::string(c.mode) + " in kind " + std::to_string(static_cast<int>(c.kind)));
        EXPECT_EQ(Listed(Entry("x", c.mode, 1), c.kind), c.listed);
    }
    EXPECT_EQ(KindText(Store_Type::Consume), "Consume");
}

TEST(StoreRules, EachShopKindGreetsAndLeadsToTheScreenOfItsTrade) {
    struct Case {
        Store_Type kind;
        const char* greeting;
        std::optional<Panels> opens;
    };
    const Case cases[] = {
        {Store_Type::Consume, "药品齐全,供君选择\n进店可进行战斗回复设置", Panels::BattleSettingPanels},
        {Store_Type::Skill, "书中自有颜如玉,书中自有黄金屋\n进店可学习技能", Panels::BookStores},
        {Store_Type::tailor, "人靠衣装,佛靠金装\n进店可强化服饰", Panels::CouturePanels},
        {Store_Type::jewelry, "人有十指,带俩戒指不算啥,\n进店可强化首饰", Panels::JewelryPanels},
        {Store_Type::Weapon, "上等兵器,削毛不难\n进店可强化武器", Panels::BlacksmithPanels},
        {Store_Type::Material, "", std::nullopt},
    };
    // The table of shops and the cases must have the same length, so a newly added shop kind fails
    // here until it gets its own row.
    ASSERT_EQ(ShopKinds().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(KindText(c.kind));
        const ShopKind& kind = KindOf(c.kind);
        // The row found must carry the kind asked for, which catches a lookup that falls back to
        // some other row.
        EXPECT_EQ(kind.kind, c.kind);
        EXPECT_EQ(kind.greeting, c.greeting);
        EXPECT_EQ(kind.opens, c.opens);
        EXPECT_FALSE(kind.function.empty());
    }
    // The numbers behind the screen names are fixed here, so inserting or reordering enum values
    // before them fails the test.
    EXPECT_EQ(static_cast<int>(Panels::BookStores), 12);
    EXPECT_EQ(static_cast<int>(Panels::BlacksmithPanels), 13);
    EXPECT_EQ(static_cast<int>(Panels::JewelryPanels), 14);
    EXPECT_EQ(static_cast<int>(Panels::CouturePanels), 15);
    EXPECT_EQ(static_cast<int>(Panels::BattleSettingPanels), 16);
}

// The text counts as a number when nothing but digits follows an optional sign. An empty text and
// a lone sign pass too, with quantity 0, and the digit check is what tells them from a typed 0.
// Anything else, such as VIP888 or a number with a space beside it, is no quantity even if it
// holds digits. The full-width digit does not count as a digit.
TEST(StoreRules, TheDialogsEntryIsAQuantityOrARedeemCode) {
    struct Case {
        const char* text;
        bool isInt;
        bool hasDigits;
        int quantity;
    };
    const Case cases[] = {
        {"1", true, true, 1},          {"25", true, true, 25},        {"+3", true, true, 3},
        {"007", true, true, 7},        {"0", true, true, 0},          {"-3", true, true, -3},
        {"-", true, false, 0},         {"+", true, false, 0},         {"", true, false, 0},
        {"9999", true, true, 9999},    {"10000", true, true, 10000},
        // Digits past any int stop one beyond the range, never wrap to a small or negative count.
        {"99999999999999999999", true, true, 10000},
        {"-99999999999999999999", true, true, -10000},
        {"abc", false, false, 0},       {"VIP888", false, true, 0},    {"1a", false, true, 0},
        {"+-1", false, true, 0},       {"1 ", false, true, 0},        {" 1", false, true, 0},
        {"1.5", false, true, 0},       {"３", false, false, 0},       {"礼包", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(IsInt(c.text), c.isInt);
        EXPECT_EQ(HasDigits(c.text), c.hasDigits);
        // Quantity is asked only for texts that passed the number check, so its answer for other
        // texts is left open.
        if (c.isInt) {
            EXPECT_EQ(Quantity(c.text), c.quantity);
        }
    }
}

// The row puts the currency before the price and the dialog puts it after. The picture is a fixed
// prefix plus the entry's icon, except for skill entries, which share one book picture.
TEST(StoreRules, TheRowAndTheDialogNameThePriceAndItsUnit) {
    struct Case {
        StoreVO entry;
        const char* row;
        const char* picture;
        const char* dialog;
    };
    StoreVO book = Entry("基础战技", "Skill", 2500);
    book.icon = "火球";  // a book shows the book whatever its picture says
    StoreVO potion = Entry("小瓶血药", "Consume", 20);
    potion.icon = "小瓶血药";
    StoreVO ring = Entry("古铜戒指", "Ring", 100, "元宝");
    ring.icon = "古铜戒指";
    const Case cases[] = {
        {potion, "小瓶血药(金币 20)", "show_zeph_小瓶血药", "购买 小瓶血药 费用20 金币"},
        {book, "基础战技(金币 2500)", "show_zeph_技能书", "购买 基础战技 费用2500 金币"},
        {ring, "古铜戒指(元宝 100)", "show_zeph_古铜戒指", "购买 古铜戒指 费用100 元宝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Name);
        EXPECT_EQ(RowText(c.entry), c.row);
        EXPECT_EQ(PictureName(c.entry), c.picture);
        EXPECT_EQ(DialogText(c.entry), c.dialog);
    }
}

// The checks run from the entry to the number to the purse. A medal with number 0 and an empty
// purse is therefore refused as not for sale, and a wrong number is reported even when there is
// plenty of money.
TEST(StoreRules, RefusalsComeInTheirOrder) {
    struct Case {
        StoreVO entry;
        int number;
        std::int64_t purse;
        const char* refusal;
    };
    // Potions can be bought up to 9999 at a time and equipment up to 10, so 11 necklaces fail
    // however full the purse is. An exact purse is enough: 20 buys one potion at 20, while 39 does
    // not buy two. An unlisted kind, a potion priced in 元宝 and a negative price all make the entry
    // unsaleable.
    const Case cases[] = {
        {Entry("小瓶血药", "Consume", 20), 1, 20, ""},
        {Entry("小瓶血药", "Consume", 20), 2, 39, "金币不足"},
        {Entry("小瓶血药", "Consume", 20), 0, 1000, "购买数量有误"},
        {Entry("小瓶血药", "Consume", 20), -3, 1000, "购买数量有误"},
        {Entry("小瓶血药", "Consume", 20), 10000, 1000000, "购买数量有误"},
        {Entry("基础战技", "Skill", 2500), 1, 2500, ""},
        {Entry("基础战技", "Skill", 2500), 1, 2499, "金币不足"},
        {Entry("新手剑", "Weapon", 500), 1, 500, ""},
        {Entry("布衣", "Clothes", 500), 10, 5000, ""},
        {Entry("金项链", "Necklace", 500), 11, 1000000, "购买数量有误"},  // pieces are made one by one
        {Entry("古铜戒指", "Ring", 500), 0, 1000000, "购买数量有误"},
        {Entry("勋章", "Medal", 100), 1, 1000000, "该物品暂不出售"},
        {Entry("勋章", "Medal", 100), 0, 0, "该物品暂不出售"},  // the entry before the number
        {Entry("小瓶血药", "Consume", 20, "元宝"), 1, 1000000, "该物品暂不出售"},
        {Entry("坏价", "Consume", -5), 1, 1000000, "该物品暂不出售"},
        // 9999 pieces at the highest price still sum in 64 bits.
        {Entry("贵药", "Consume", 2147483647), 9999, 2147483647, "金币不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Name + "*" + std::to_string(c.number));
        EXPECT_EQ(Refusal(c.entry, c.number, c.purse), c.refusal);
    }
    // The product is 21472688986353, far beyond an int, so the price has to be widened before it
    // is multiplied.
    EXPECT_EQ(Cost(Entry("贵药", "Consume", 2147483647), 9999), std::int64_t{2147483647} * 9999);
}

// The number is held between 1 and 9999. It arrives as a 64-bit value, so 123456789012 is cut to
// 9999 instead of wrapping first.
TEST(StoreRules, NumbersStayInRangeAndTheTextsOfAPurchase) {
    const std::pair<long long, int> numbers[] = {{-5, 1}, {0, 1}, {1, 1}, {11, 11}, {9999, 9999}, {123456789012LL, 9999}};
    for (const auto& [wanted, kept] : numbers) EXPECT_EQ(ClampNumber(wanted), kept) << wanted;
    const StoreVO potion = Entry("小瓶血药", "Consume", 20);
    EXPECT_EQ(BoughtText(potion, 10), "购买成功 小瓶血药*10");
    // The ledger line shows the cost with a minus sign, here 20 * 10 = 200, and then the total
    // exactly as the caller passed it.
    EXPECT_EQ(LedgerText(potion, 10, 99800), "金币 -200总99800 购买小瓶血药*10");
}

}  // namespace
