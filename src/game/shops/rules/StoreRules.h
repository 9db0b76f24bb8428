#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/framework/Panels.h"
#include "game/model/Store_Type.h"

class StoreVO;

// The NPC shop's decisions: what each shop kind lists, greets with and leads to, what an entry
// costs in which purse, how the dialog's entry is read, and the texts of the row, the dialog and
// the purchase.
namespace shops::rules {

// One shop kind: the entry kinds (StdMode) it lists, its greeting and the screen of its trade.
struct ShopKind {
    Store_Type kind;
    std::span<const std::string_view> modes;  // empty: every entry
    std::string_view greeting;                // empty: the greeting shown before stays
    std::optional<Panels> opens;              // none: the function button only leaves the shop
    std::string_view function;                // the function button's word
};
// The kinds in the order of their values; an out-of-range value gets the consumables kind.
std::span<const ShopKind> ShopKinds();
const ShopKind& KindOf(Store_Type kind);

// The text of a shop kind as the catalogue's StdMode spells it ("Consume" for the apothecary).
std::string KindText(Store_Type kind);

// Whether the shop kind lists the entry (by its StdMode, exactly as spelt).
bool Listed(const StoreVO& entry, Store_Type kind);

// The purses a price can be paid from.
enum class Currency { Unknown, Gold };
Currency CurrencyOf(const StoreVO& entry);

// The number of pieces one purchase may take.
inline constexpr int kMinNumber = 1;
inline constexpr int kMaxNumber = 9999;
// Pieces of equipment are made one by one: at most this many in one purchase.
inline constexpr int kMaxPieces = 10;
// A wanted number brought into the range a purchase may take.
int ClampNumber(std::int64_t number);

// Whether the dialog's entry is a whole number: an optional sign and digits only, the empty text
// included. Anything else is a redeem code.
bool IsInt(std::string_view text);
// Whether a whole-number entry holds a digit at all ("", "+" and "-" do not).
bool HasDigits(std::string_view text);
// The quantity a whole-number entry asks for, signed; past the range of a purchase it stops at
// one beyond it, so that any length of digits stays a refusal and never wraps.
int Quantity(std::string_view text);

// The price of `number` pieces, in 64 bits so that no count wraps the sum.
std::int64_t Cost(const StoreVO& entry, int number);

// Why a purchase of `number` pieces cannot be made with `purse` in the entry's currency; empty
// when it can. Checked in this order: the entry is sold here, the number, the price, the purse.
std::string Refusal(const StoreVO& entry, int number, std::int64_t purse);
// Whether the entry is a piece of equipment (the tailor's, the jeweller's and the weaponsmith's
// kinds): a purchase makes pieces for the equipment bag, the others stacks for the item bag.
bool SellsPieces(const StoreVO& entry);

// The shop row: "小瓶血药(金币 20)".
std::string RowText(const StoreVO& entry);
// The picture of an entry in "Show_Icon/icon/": every skill book shows the book.
std::string PictureName(const StoreVO& entry);
// The dialog: "购买 小瓶血药 费用20 金币".
std::string DialogText(const StoreVO& entry);
// The toast of an entry without a digit.
inline constexpr const char* kNoQuantity = "请输入购买数量";

// The success toast: "购买成功 小瓶血药*2".
std::string BoughtText(const StoreVO& entry, int number);
// The ledger line of a purchase.
std::string LedgerText(const StoreVO& entry, int number, std::int64_t left);

}  // namespace shops::rules
