/*
 * Builds store offers, saves them as text and decides what a purchase costs and yields.
 * ZodiacOffers derives its list from an age, while PersonalStock rolls one that StockText writes
 * and ParseStock reads back. For a purchase, ReadQuantity turns typed text into a number,
 * CheckQuantity holds it to the stock limit, and Decide tests the purse and fills a Purchase.
 * Decide does not look at the limit, so CheckQuantity has to come before it.
 */
#include "game/shops/rules/VipStoreRules.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "game/heroes/rules/ZodiacBaseMaterial1.h"
#include "game/shops/rules/ExploitsRules.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace shops::rules {

namespace {

constexpr int kGold = 1;
constexpr int kYuanbao = 3;

// The whole text must be a number. std::from_chars reads a minus but no plus, so the plus is
// removed first. On "12x" it fails with 12 already in `value`, so callers must ignore the value
// after a failure.
bool ToInt(std::string_view text, int& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string PriceText(const vip_store_vo& offer, std::int64_t price) {
    return std::to_string(price) + " " + CurrencyName(offer.store_unit);
}

}  // namespace

// Ages up to 1000 give 1, and each further power of ten adds one, up to 5. For 5000 the loop runs
// once, k becomes 4 and the result is 2. The bound on k also keeps `power` from overflowing.
int ZodiacGrades(std::int64_t maxAge) {
    if (maxAge <= 100) return 1;
    int k = 3;
    std::int64_t power = 1000;
    while (power < maxAge && k < 7) {
        power *= 10;
        ++k;
    }
    return std::min(k - 2, 5);
}

std::vector<vip_store_vo> ZodiacOffers(std::int64_t maxAge) {
    std::vector<vip_store_vo> offers;
    const int grades = ZodiacGrades(maxAge);
    for (int g = 0; g < grades; ++g) {
        vip_store_vo offer;
        // A negative index makes CheckQuantity leave earlier purchases out of the limit.
        offer.index = -1;
        offer.store_name = std::string(Common::EnumName(static_cast<Common::ZodiacBaseMaterial1>(g))) + "*1";
        // Doubles with each grade: 6000, 12000, 24000 and so on.
        offer.store_price = (2 << g) * 3000;
        offer.store_unit = kGold;
        offer.store_maxnumber = 999;
        offer.store_type = 1;
        offer.StdMode = 4;
        offers.push_back(std::move(offer));
    }
    return offers;
}

// Makes 4 to 7 offers, with NextInt's upper bound taken as exclusive; the book list must not be
// empty. The draws are independent, so a title can turn up twice.
std::vector<vip_store_vo> PersonalStock(engine::RandomSource& random) {
    const auto& books = Common::SumSave::ZodiacSkillList;
    std::vector<vip_store_vo> stock(static_cast<std::size_t>(random.NextInt(4, 8)));
    for (auto& offer : stock) {
        offer.store_name = std::string(books[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(books.size())))]) + "*1";
        const bool boss = random.NextInt(0, 10) < 3;
        offer.store_price = boss ? 50 : 20000;
        offer.store_unit = boss ? kYuanbao : kGold;
        offer.store_type = boss ? 3 : 2;
        offer.store_maxnumber = random.NextInt(5, 11);
    }
    return stock;
}

// `index` and `StdMode` are not written, so ParseStock leaves them at their defaults. A comma or
// semicolon inside a name would break the record apart.
std::string StockText(const std::vector<vip_store_vo>& stock) {
    std::string text;
    for (const auto& o : stock) {
        text += o.store_name + "," + std::to_string(o.store_price) + "," + std::to_string(o.store_unit) + "," +
                std::to_string(o.store_maxnumber) + "," + std::to_string(o.store_type) + ";";
    }
    return text;
}

std::vector<vip_store_vo> ParseStock(std::string_view text) {
    std::vector<vip_store_vo> stock;
    for (const auto record : model::SplitViews(text, ';')) {
        const auto parts = model::SplitViews(record, ',');
        // Also drops the empty piece after the last semicolon. A dropped record moves the later
        // offers up one place.
        if (parts.size() < 5 || parts[0].empty()) continue;
        vip_store_vo offer;
        offer.store_name = std::string(parts[0]);
        if (!ToInt(parts[1], offer.store_price) || !ToInt(parts[2], offer.store_unit) ||
            !ToInt(parts[3], offer.store_maxnumber) || !ToInt(parts[4], offer.store_type))
            continue;
        stock.push_back(std::move(offer));
    }
    return stock;
}

std::vector<int> ParseCounts(std::string_view text, std::size_t size) {
    std::vector<int> counts;
    for (const auto part : model::SplitViews(text, ' ')) {
        if (part.empty()) continue;
        int value = 0;
        // An unreadable or negative count becomes 0 instead of being left out, so later counts
        // keep their places: "3 x 2" reads as 3, 0, 2.
        counts.push_back(ToInt(part, value) ? std::max(value, 0) : 0);
    }
    if (counts.size() < size) counts.resize(size, 0);
    return counts;
}

std::string NeedText(const vip_store_vo& offer, int bought) {
    if (bought >= offer.store_maxnumber) return "已售空";
    return PriceText(offer, offer.store_price) + "\n" + std::to_string(bought) + "/" +
           std::to_string(offer.store_maxnumber);
}

std::string PopupText(const vip_store_vo& offer) {
    return "购买 " + offer.store_name + " \n需要 " + PriceText(offer, offer.store_price);
}

std::string PopupText(const vip_store_vo& offer, int number) {
    return "购买 " + offer.store_name + "* " + std::to_string(number) + " \n需要 " +
           PriceText(offer, static_cast<std::int64_t>(offer.store_price) * number);
}

QuantityCheck CheckQuantity(const vip_store_vo& offer, int bought, std::int64_t wanted) {
    // With a maximum of 10 and 7 bought, 3 remain, so a wish for 5 comes back as 3 with the flag
    // set. Zero and negative wishes pass through, and Decide rejects them.
    const int limit = offer.index >= 0 ? offer.store_maxnumber - bought : offer.store_maxnumber;
    if (wanted > limit) return {std::max(limit, 0), true};
    return {static_cast<int>(wanted), false};
}

bool ReadQuantity(std::string_view text, int& number) {
    if (text.empty()) return false;
    std::string_view digits = text;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    if (digits.empty()) return false;
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Lets 2147483648 through so that "-2147483648" can be read; the range test after the sign
        // refuses the positive one.
        if (value > std::numeric_limits<int>::max() + std::int64_t{1}) return false;
    }
    if (text.front() == '-') value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return false;
    number = static_cast<int>(value);
    return true;
}

// "X*5" means 5 units of X per purchase. Without a star, or with units that are unreadable or not
// positive, it is 1 unit.
OfferItem ItemOf(const vip_store_vo& offer) {
    const auto star = offer.store_name.find('*');
    OfferItem item{offer.store_name.substr(0, star), 1};
    if (star != std::string::npos) {
        int units = 0;
        if (ToInt(std::string_view(offer.store_name).substr(star + 1), units) && units > 0) item.units = units;
    }
    return item;
}

Purchase Decide(const vip_store_vo& offer, int number, std::int64_t gold, std::int64_t yuanbaoAndSilver) {
    Purchase p;
    // Capped before the cost is computed, so cost, count and `p.number` all follow the capped
    // amount, which can be less than the caller asked for.
    number = std::min(number, kMaxPerPurchase);
    const std::int64_t cost = static_cast<std::int64_t>(offer.store_price) * number;
    // The purse paths take 32-bit amounts: a larger sum would wrap into a gain.
    if (number <= 0 || offer.store_price <= 0 || cost <= 0 || cost > std::numeric_limits<int>::max()) return p;
    if (offer.store_unit != kGold && offer.store_unit != kYuanbao) return p;
    const bool yuanbao = offer.store_unit == kYuanbao;
    if ((yuanbao ? yuanbaoAndSilver : gold) < cost) {
        p.kind = Purchase::Kind::Refused;
        p.toast = "购买失败," + CurrencyName(offer.store_unit) + "不足";
        return p;
    }
    const OfferItem item = ItemOf(offer);
    p.kind = Purchase::Kind::Bought;
    p.cost = cost;
    p.yuanbao = yuanbao;
    p.item = item.name;
    p.count = item.units * number;
    p.number = number;
    p.skillBook = offer.store_type != 1;
    if (p.skillBook) {
        p.autoUse = yuanbao && offer.store_type == 4 ? 1 : offer.store_type;
    } else if (item.name == "万年雪霜") {
        p.bagKind = 2;
    } else {
        // StdMode matters only for gold offers; the zodiac materials reach their bag kind 4 this
        // way.
        p.bagKind = yuanbao ? 3 : offer.StdMode;
    }
    return p;
}

std::string BoughtText(const vip_store_vo& offer, int number) {
    return "恭喜你，获得" + offer.store_name + " * " + std::to_string(number);
}

}  // namespace shops::rules
