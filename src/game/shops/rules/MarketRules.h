#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player market's decisions: what a listing may be, its fee, and the seller's share.
namespace shops::rules {

inline constexpr int kMaxListings = 3;
inline constexpr int kListingFee = 10000;  // gold per listing
inline constexpr int kMinVipLevel = 1;     // to open a stall

// A whole number as the listing form takes it: an optional sign and digits, not empty, within a
// signed 32-bit value; nullopt for anything else ("+" and "-" alone included).
std::optional<int> ParseWhole(std::string_view text);

// The most of one item a single listing may hold: 1000 skill books, 100 of anything else.
int QuantityLimit(std::string_view stdMode);
// The listing's kind by the bag kind: 1 skill book, 2 consumable, 3 anything else.
int ListingType(std::string_view stdMode);

// What the listing form holds when the player presses to list.
struct ListingForm {
    int listings = 0;          // own listings counted at the last stall drawing and since
    bool chosen = false;       // a bag item is chosen
    std::string_view stdMode;  // its bag kind
    int stack = 0;             // its count in the bag
    std::string_view number;   // the quantity field
    std::string_view price;    // the price field
    long long gold = 0;
};
// Why the listing cannot be made (the toast), empty when it can; checked in the form's order.
std::string ListingRefusal(const ListingForm& form);

// Whether a stored listing is one a player could have made: 1 to the quantity limit of its kind
// (1 skill book, else anything), a price from 1 up. Rows that are not (planted, damaged) are
// neither bought nor paid out.
bool Listable(int type, long long number, long long price);

// The seller's 90 % of a sold total, to one decimal place (tenths rounded half to even).
float Proceeds(long long income);

}  // namespace shops::rules
