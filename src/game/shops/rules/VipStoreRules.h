#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "game/model/vip_store_vo.h"

// The VIP store's decisions: the zodiac offers by the heroes' age, the personal stock, the cell and
// popup texts, the quantity a player may take and what a purchase pays and grants.
namespace shops::rules {

// Counter entries 0 to 7 belong to the rows of the shared table; personal offer j uses 8 + j.
inline constexpr int kTableCounters = 8;
// One purchase takes at most this many.
inline constexpr int kMaxPerPurchase = 100;

// The number of zodiac grades offered for the oldest hero's age: 1 up to 1000, one more per power
// of ten, at most 5.
int ZodiacGrades(std::int64_t maxAge);
// The zodiac offers for that age, cheapest first; they have no counter (index −1).
std::vector<vip_store_vo> ZodiacOffers(std::int64_t maxAge);

// The personal stock made once per player: 4 to 7 random skill books.
std::vector<vip_store_vo> PersonalStock(engine::RandomSource& random);
// The personal stock as stored: each offer's values joined by "," and each followed by ";".
std::string StockText(const std::vector<vip_store_vo>& stock);
// The stored text read back; a malformed record is skipped.
std::vector<vip_store_vo> ParseStock(std::string_view text);
// The bought counts read back, padded with zeros to `size` (a short or damaged row never loses
// an offer's counter).
std::vector<int> ParseCounts(std::string_view text, std::size_t size);

// The cell's price line: "6000 金币\n0/999", or "已售空".
std::string NeedText(const vip_store_vo& offer, int bought);
// The popup text for one piece and for n pieces.
std::string PopupText(const vip_store_vo& offer);
std::string PopupText(const vip_store_vo& offer, int number);

// The quantity the popup may hold: at most what is left of the limit (the limit itself for an
// offer without a counter). `clamped` says that the field must be reset with "购买超出上限".
struct QuantityCheck {
    int number = 0;
    bool clamped = false;
};
QuantityCheck CheckQuantity(const vip_store_vo& offer, int bought, std::int64_t wanted);

// What the popup's text asks for: a whole number in 32 bits, or nothing.
bool ReadQuantity(std::string_view text, int& number);

// The item name and the units per purchase of "魂料*1".
struct OfferItem {
    std::string name;
    int units = 1;
};
OfferItem ItemOf(const vip_store_vo& offer);

// A purchase decided: nothing (closed without effect), a refusal toast, or a payment and grant.
struct Purchase {
    enum class Kind { Nothing, Refused, Bought } kind = Kind::Nothing;
    std::string toast;
    std::int64_t cost = 0;
    bool yuanbao = false;        // paid with silver first, then yuanbao; otherwise gold
    bool skillBook = false;      // granted as a pending skill stack rather than a bag item
    std::string item;
    int count = 0;               // pieces granted
    int bagKind = 0;             // for bag items
    int autoUse = 0;             // for skill books
    int number = 0;              // purchases counted against the limit
};
// The purchase of `number` (already clamped) with the purses the player holds.
Purchase Decide(const vip_store_vo& offer, int number, std::int64_t gold, std::int64_t yuanbaoAndSilver);
// The success toast.
std::string BoughtText(const vip_store_vo& offer, int number);

}  // namespace shops::rules
