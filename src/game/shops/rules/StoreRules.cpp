/*
 * Decides what a shop lists and whether a purchase can go through, with stateless functions over
 * one fixed table of shop kinds. The dialog's entry passes IsInt and HasDigits before Quantity
 * reads it; Refusal then tests the number, the entry and the purse, and the text functions word
 * the outcome. Nothing here takes gold or hands out goods.
 */
#include "game/shops/rules/StoreRules.h"

#include <algorithm>
#include <array>

#include "game/model/StoreVO.h"

namespace shops::rules {

namespace {

constexpr const char* kGold = "金币";

// The table's spans point into these arrays without copying them, so the arrays must live as long
// as the table.
constexpr std::array<std::string_view, 1> kConsume{"Consume"};
constexpr std::array<std::string_view, 1> kSkill{"Skill"};
constexpr std::array<std::string_view, 4> kTailor{"Clothes", "Helmet", "Belt", "Shoes"};
constexpr std::array<std::string_view, 3> kJewelry{"Ring", "Necklace", "Pants"};
constexpr std::array<std::string_view, 1> kWeapon{"Weapon"};

// KindOf uses the numeric value of Store_Type as the index, so the rows must stay in the order of
// the enum. The Material row has no modes, which Listed takes as every entry.
const std::array<ShopKind, 6> kKinds{{
    {Store_Type::Consume, kConsume, "药品齐全,供君选择\n进店可进行战斗回复设置", Panels::BattleSettingPanels, "药品设置"},
    {Store_Type::Skill, kSkill, "书中自有颜如玉,书中自有黄金屋\n进店可学习技能", Panels::BookStores, "学习技能"},
    {Store_Type::tailor, kTailor, "人靠衣装,佛靠金装\n进店可强化服饰", Panels::CouturePanels, "强化服饰"},
    {Store_Type::jewelry, kJewelry, "人有十指,带俩戒指不算啥,\n进店可强化首饰", Panels::JewelryPanels, "强化首饰"},
    {Store_Type::Weapon, kWeapon, "上等兵器,削毛不难\n进店可强化武器", Panels::BlacksmithPanels, "强化武器"},
    {Store_Type::Material, {}, "", std::nullopt, "离开"},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const ShopKind> ShopKinds() { return kKinds; }

const ShopKind& KindOf(Store_Type kind) {
    const auto i = static_cast<std::size_t>(kind);
    // A negative value turns into a huge index and so also falls back to the first row.
    return i < kKinds.size() ? kKinds[i] : kKinds[0];
}

// Only "Consume", "Skill" and "Weapon" are also modes in the lists above; the other three texts
// match none of them.
std::string KindText(Store_Type kind) {
    switch (kind) {
        case Store_Type::Consume: return "Consume";
        case Store_Type::Skill: return "Skill";
        case Store_Type::tailor: return "tailor";
        case Store_Type::jewelry: return "jewelry";
        case Store_Type::Weapon: return "Weapon";
        case Store_Type::Material: return "Material";
    }
    return {};
}

bool Listed(const StoreVO& entry, Store_Type kind) {
    const auto modes = KindOf(kind).modes;
    return modes.empty() || std::find(modes.begin(), modes.end(), entry.StdMode) != modes.end();
}

Currency CurrencyOf(const StoreVO& entry) { return entry.GoodsType == kGold ? Currency::Gold : Currency::Unknown; }

// The clamp works in 64 bits before the cast, so a huge number becomes 9999 instead of wrapping.
int ClampNumber(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, kMinNumber, kMaxNumber));
}

bool IsInt(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return std::all_of(text.begin(), text.end(), IsDigit);
}

bool HasDigits(std::string_view text) { return std::any_of(text.begin(), text.end(), IsDigit); }

// Characters other than digits are skipped, so IsInt has to hold first: "1a2" would read as 12.
int Quantity(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    int value = 0;
    for (char c : text) {
        if (!IsDigit(c)) continue;
        // Stopping at 10000 keeps value * 10 inside int. "123456" ends as 10000, which Refusal
        // turns down.
        value = std::min(value * 10 + (c - '0'), kMaxNumber + 1);
    }
    return negative ? -value : value;
}

std::int64_t Cost(const StoreVO& entry, int number) {
    return static_cast<std::int64_t>(entry.Price) * static_cast<std::int64_t>(number);
}

bool SellsPieces(const StoreVO& entry) {
    for (Store_Type kind : {Store_Type::tailor, Store_Type::jewelry, Store_Type::Weapon}) {
        const auto modes = KindOf(kind).modes;
        if (std::find(modes.begin(), modes.end(), entry.StdMode) != modes.end()) return true;
    }
    return false;
}

// A purse equal to the cost is enough, and a price of 0 passes. For a number of 11 a "Weapon"
// entry is refused, as pieces stop at 10, while a "Consume" entry goes on to the price.
std::string Refusal(const StoreVO& entry, int number, std::int64_t purse) {
    // Potions and books become stacks of the item bag, equipment pieces of the equipment bag.
    const bool stacks = entry.StdMode == KindText(Store_Type::Consume) || entry.StdMode == KindText(Store_Type::Skill);
    if ((!stacks && !SellsPieces(entry)) || CurrencyOf(entry) == Currency::Unknown) return "该物品暂不出售";
    if (number < kMinNumber || number > (stacks ? kMaxNumber : kMaxPieces)) return "购买数量有误";
    if (entry.Price < 0) return "该物品暂不出售";
    if (Cost(entry, number) > purse) return std::string(kGold) + "不足";
    return {};
}

std::string RowText(const StoreVO& entry) {
    return entry.Name + "(" + entry.GoodsType + " " + std::to_string(entry.Price) + ")";
}

std::string PictureName(const StoreVO& entry) {
    return "show_zeph_" + (entry.StdMode == KindText(Store_Type::Skill) ? std::string("技能书") : entry.icon);
}

std::string DialogText(const StoreVO& entry) {
    return "购买 " + entry.Name + " 费用" + std::to_string(entry.Price) + " " + entry.GoodsType;
}

std::string BoughtText(const StoreVO& entry, int number) {
    return "购买成功 " + entry.Name + "*" + std::to_string(number);
}

// `left` is printed as passed in, not computed from the cost. The fixed gold word fits because
// Refusal rejects other currencies.
std::string LedgerText(const StoreVO& entry, int number, std::int64_t left) {
    return "金币 -" + std::to_string(Cost(entry, number)) + "总" + std::to_string(left) + " 购买" + entry.Name + "*" +
           std::to_string(number);
}

}  // namespace shops::rules
