#include "game/shops/rules/StoreRules.h"

#include <algorithm>

#include "game/model/StoreVO.h"

namespace shops::rules {

namespace {
constexpr const char* kGold = "金币";
}  // namespace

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
    return kind != Store_Type::Consume || entry.StdMode == KindText(Store_Type::Consume);
}

Currency CurrencyOf(const StoreVO& entry) { return entry.GoodsType == kGold ? Currency::Gold : Currency::Unknown; }

int ClampNumber(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, kMinNumber, kMaxNumber));
}

std::int64_t Cost(const StoreVO& entry, int number) {
    return static_cast<std::int64_t>(entry.Price) * static_cast<std::int64_t>(number);
}

std::string Refusal(const StoreVO& entry, int number, std::int64_t purse) {
    // Only consumables go into the bag's stacks; equipment and books have their own shops.
    if (entry.StdMode != KindText(Store_Type::Consume) || CurrencyOf(entry) == Currency::Unknown) {
        return "该物品暂不出售";
    }
    if (number < kMinNumber || number > kMaxNumber) return "购买数量有误";
    if (entry.Price < 0) return "该物品暂不出售";
    if (Cost(entry, number) > purse) return std::string(kGold) + "不足";
    return {};
}

std::string PriceText(const StoreVO& entry, std::int64_t price) {
    return std::to_string(price) + " " + (entry.GoodsType.empty() ? std::string(kGold) : entry.GoodsType);
}

std::string BoughtText(const StoreVO& entry, int number) {
    return "购买成功 " + entry.Name + "*" + std::to_string(number);
}

std::string LedgerText(const StoreVO& entry, int number, std::int64_t left) {
    return "金币 -" + std::to_string(Cost(entry, number)) + "总" + std::to_string(left) + " 购买" + entry.Name + "*" +
           std::to_string(number);
}

}  // namespace shops::rules
