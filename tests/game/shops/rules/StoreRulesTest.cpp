// The NPC shop's decisions as tables: what a shop kind lists, the price, the refusals in their
// order and the texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/model/StoreVO.h"
#include "game/shops/rules/StoreRules.h"

namespace {

using namespace shops::rules;

StoreVO Entry(const std::string& name, const std::string& mode, int price, const std::string& currency = "金币") {
    StoreVO e;
    e.Name = name;
    e.StdMode = mode;
    e.Price = price;
    e.GoodsType = currency;
    return e;
}

TEST(StoreRules, TheConsumablesKindListsOnlyItsOwnEntries) {
    struct Case {
        const char* mode;
        Store_Type kind;
        bool listed;
    };
    const Case cases[] = {
        {"Consume", Store_Type::Consume, true},   {"Skill", Store_Type::Consume, false},
        {"Weapon", Store_Type::Consume, false},   {"", Store_Type::Consume, false},
        {"consume", Store_Type::Consume, false},  {"Consume", Store_Type::Skill, true},
        {"Skill", Store_Type::Skill, true},       {"Weapon", Store_Type::Material, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " in kind " + std::to_string(static_cast<int>(c.kind)));
        EXPECT_EQ(Listed(Entry("x", c.mode, 1), c.kind), c.listed);
    }
    EXPECT_EQ(KindText(Store_Type::Consume), "Consume");
}

TEST(StoreRules, RefusalsComeInTheirOrder) {
    struct Case {
        StoreVO entry;
        int number;
        std::int64_t purse;
        const char* refusal;
    };
    const Case cases[] = {
        {Entry("小瓶血药", "Consume", 20), 1, 20, ""},
        {Entry("小瓶血药", "Consume", 20), 2, 39, "金币不足"},
        {Entry("小瓶血药", "Consume", 20), 0, 1000, "购买数量有误"},
        {Entry("小瓶血药", "Consume", 20), -3, 1000, "购买数量有误"},
        {Entry("小瓶血药", "Consume", 20), 10000, 1000000, "购买数量有误"},
        {Entry("基础战技", "Skill", 2500), 1, 1000000, "该物品暂不出售"},
        {Entry("基础战技", "Skill", 2500), 0, 0, "该物品暂不出售"},  // the entry before the number
        {Entry("小瓶血药", "Consume", 20, "元宝"), 1, 1000000, "该物品暂不出售"},
        {Entry("坏价", "Consume", -5), 1, 1000000, "该物品暂不出售"},
        // 9999 pieces at the highest price still sum in 64 bits.
        {Entry("贵药", "Consume", 2147483647), 9999, 2147483647, "金币不足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Name + "*" + std::to_string(c.number));
        EXPECT_EQ(Refusal(c.entry, c.number, c.purse), c.refusal);
    }
    EXPECT_EQ(Cost(Entry("贵药", "Consume", 2147483647), 9999), std::int64_t{2147483647} * 9999);
}

TEST(StoreRules, NumbersStayInRangeAndTextsNameTheCurrency) {
    const std::pair<long long, int> numbers[] = {{-5, 1}, {0, 1}, {1, 1}, {11, 11}, {9999, 9999}, {123456789012LL, 9999}};
    for (const auto& [wanted, kept] : numbers) EXPECT_EQ(ClampNumber(wanted), kept) << wanted;
    const StoreVO potion = Entry("小瓶血药", "Consume", 20);
    EXPECT_EQ(PriceText(potion, 200), "200 金币");
    EXPECT_EQ(PriceText(Entry("x", "Consume", 1, ""), 1), "1 金币");
    EXPECT_EQ(BoughtText(potion, 10), "购买成功 小瓶血药*10");
    EXPECT_EQ(LedgerText(potion, 10, 99800), "金币 -200总99800 购买小瓶血药*10");
}

}  // namespace
