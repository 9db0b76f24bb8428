/*
 * Checks what a player types into a listing form, re-checks stored listings and works out the
 * seller's share. ListingRefusal and Listable both take their limit from QuantityLimit, so a
 * changed limit reaches new and stored listings alike.
 */
#include "game/shops/rules/MarketRules.h"

#include <cmath>
#include <cstdint>

namespace shops::rules {

std::optional<int> ParseWhole(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps the 64-bit value from overflowing on long input. The bound is one
        // above the int maximum so that "-2147483648" still passes; the same digits without a
        // minus are refused below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

int QuantityLimit(std::string_view stdMode) { return stdMode == "Skill" ? 1000 : 100; }

int ListingType(std::string_view stdMode) {
    if (stdMode == "Skill") return 1;
    if (stdMode == "Consume") return 2;
    return 3;
}

std::string ListingRefusal(const ListingForm& form) {
    if (form.listings >= kMaxListings) return "超出最大交易数量";
    if (!form.chosen) return "请放入物品";
    const auto number = ParseWhole(form.number);
    if (!number) return "请输入正确的数量";
    const auto price = ParseWhole(form.price);
    if (!price) return "请输入正确的金额";
    // Both numbers must be positive before the limit and stack comparisons, which test only the
    // upper side.
    if (*number <= 0 || *price <= 0) return "请输入正确的金额";
    const int limit = QuantityLimit(form.stdMode);
    if (*number > limit) return "单次交易最大数量" + std::to_string(limit);
    if (*number > form.stack) return "货品数量不足";
    if (form.gold < kListingFee) return "金币不足";
    return {};
}

bool Listable(int type, long long number, long long price) {
    const int limit = QuantityLimit(type == 1 ? "Skill" : "");
    return number >= 1 && number <= limit && price >= 1 && price <= 2147483647LL;
}

float Proceeds(long long income) {
    // An income of 12345 gives about 111105 tenths, then 11110.5; rounding removes the error that
    // 0.9f brings in.
    const float tenths = static_cast<float>(income) * 0.9f * 10.0f;
    return static_cast<float>(std::nearbyint(tenths)) / 10.0f;
}

}  // namespace shops::rules
