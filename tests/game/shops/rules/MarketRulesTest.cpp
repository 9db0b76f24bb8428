// The market's listing checks, in the form's order, and the seller's share.
#include <gtest/gtest.h>

#include <string>

#include "game/shops/rules/MarketRules.h"

namespace {

using namespace shops::rules;

// An optional sign and digits must fill the whole text; spaces, points, exponents and trailing
// characters give no value. Both ends of the int range are accepted, and one past the top is
// refused rather than wrapped. The lowest value is written as a subtraction because 2147483648
// itself does not fit in an int.
TEST(MarketRules, WholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"12", 12},  {"+7", 7},          {"-3", -3},           {"007", 7},          {"", std::nullopt},
        {"+", std::nullopt}, {"-", std::nullopt}, {"1.5", std::nullopt}, {"1e3", std::nullopt},
        {" 1", std::nullopt}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"-2147483648", -2147483647 - 1}, {"99999999999999999999", std::nullopt}, {"1;DROP", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWhole(c.text), c.value) << c.text;
}

// Cases that break two things at once fix the order: too many listings wins over no item, no item
// over a bad number, and a bad number over a bad price. A number of 0 parses well and is then
// refused with the price message.
TEST(MarketRules, ListingRefusalsInOrder) {
    struct Case {
        ListingForm form;
        const char* toast;
    };
    // The valid form sits on two limits: 100 pieces is the most for this kind, and 10000 gold is
    // just enough, as 9999 is refused.
    const ListingForm ok{0, true, "Consume", 200, "100", "50", 10000};
    // Each change works on a fresh copy, so no case inherits the fault of another.
    auto with = [&](auto change) {
        ListingForm f = ok;
        change(f);
        return f;
    };
    const Case cases[] = {
        {ok, ""},
        {with([](auto& f) { f.listings = 3; f.chosen = false; }), "超出最大交易数量"},
        {with([](auto& f) { f.chosen = false; f.number = "x"; }), "请放入物品"},
        {with([](auto& f) { f.number = "1.0"; f.price = "x"; }), "请输入正确的数量"},
        {with([](auto& f) { f.price = "abc"; }), "请输入正确的金额"},
        {with([](auto& f) { f.price = "0"; }), "请输入正确的金额"},
        {with([](auto& f) { f.price = "-5"; }), "请输入正确的金额"},
        {with([](auto& f) { f.number = "0"; }), "请输入正确的金额"},
        {with([](auto& f) { f.number = "101"; }), "单次交易最大数量100"},
        {with([](auto& f) { f.stdMode = "Skill"; f.number = "1000"; f.stack = 1000; }), ""},
        {with([](auto& f) { f.stdMode = "Skill"; f.number = "1001"; f.stack = 2000; }), "单次交易最大数量1000"},
        {with([](auto& f) { f.stack = 99; }), "货品数量不足"},
        {with([](auto& f) { f.gold = 9999; }), "金币不足"},
    };
    for (const Case& c : cases) EXPECT_EQ(ListingRefusal(c.form), c.toast) << c.toast;
}

TEST(MarketRules, KindsAndProceeds) {
    EXPECT_EQ(ListingType("Skill"), 1);
    EXPECT_EQ(ListingType("Consume"), 2);
    EXPECT_EQ(ListingType("Mineral"), 3);
    // The seller keeps nine tenths and the fraction is not rounded away: 101 gives 90.9. The
    // comparison allows for float rounding.
    EXPECT_FLOAT_EQ(Proceeds(101), 90.9f);
    EXPECT_FLOAT_EQ(Proceeds(100), 90.0f);
    EXPECT_FLOAT_EQ(Proceeds(1), 0.9f);
    EXPECT_FLOAT_EQ(Proceeds(0), 0.0f);
}

}  // namespace
