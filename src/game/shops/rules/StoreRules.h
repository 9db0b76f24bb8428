#pragma once

#include <cstdint>
#include <string>

#include "game/model/Store_Type.h"

class StoreVO;

// The NPC shop's decisions: which entries a shop kind lists, what an entry costs in which purse,
// and the texts of the shop row, the buy dialog and the purchase.
namespace shops::rules {

// The text of a shop kind as the catalogue's StdMode spells it ("Consume" for the apothecary).
std::string KindText(Store_Type kind);

// The consumables kind lists only its own entries ("Consume"); every other kind lists them all.
bool Listed(const StoreVO& entry, Store_Type kind);

// The purses a price can be paid from.
enum class Currency { Unknown, Gold };
Currency CurrencyOf(const StoreVO& entry);

// The number of pieces one purchase may take.
inline constexpr int kMinNumber = 1;
inline constexpr int kMaxNumber = 9999;
// A wanted number brought into the range a purchase may take.
int ClampNumber(std::int64_t number);

// The price of `number` pieces, in 64 bits so that no count wraps the sum.
std::int64_t Cost(const StoreVO& entry, int number);

// Why a purchase of `number` pieces cannot be made with `purse` in the entry's currency; empty
// when it can. Checked in this order: the entry is sold here, the number, the price, the purse.
std::string Refusal(const StoreVO& entry, int number, std::int64_t purse);

// "20 金币": a price with the name of its currency.
std::string PriceText(const StoreVO& entry, std::int64_t price);
// The success toast: "购买成功 小瓶血药*2".
std::string BoughtText(const StoreVO& entry, int number);
// The ledger line of a purchase.
std::string LedgerText(const StoreVO& entry, int number, std::int64_t left);

}  // namespace shops::rules
