/*
 * Prices, lists and rolls the smithy operations for bag pieces as pure rules: nothing here changes
 * a piece, gold or stacks. Cost yields the price and its text, one of the Roll functions then
 * yields an Outcome, and LevelAfter and the text functions turn that Outcome into a level and a
 * toast. Clothes and jewellery prices are delegated to ClothCost, which the shops reuse through
 * ShopCost with their own cap and top level. The only state touched is the random generator, so
 * the number and order of draws matter to anything replaying a sequence.
 */
#include "game/crafting/rules/BagSmithyRules.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Random.h"
#include "game/model/Bag_Base_VO.h"

namespace crafting::rules::bag {

namespace {

// Comparing a std::string with each const char* compares the characters, not the pointers. The
// match is exact and case-sensitive.
bool OneOf(const std::string& kind, std::initializer_list<const char*> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

constexpr std::int64_t kSmithyMedalGoldCap = 12000000;

}  // namespace

bool Accepts(int type, const Bag_Base_VO& item) {
    switch (type) {
        // Operation 3 looks at numbers only and ignores StdMode: overLap 99 with Shape 3 passes,
        // overLap 98 does not.
        case 3: return item.overLap > 98 && item.Shape > 2;
        case 4: return TailorAccepts(item);
        case 5: return JewelleryAccepts(item);
        default: return item.StdMode == "Weapon";
    }
}

std::string OperationText(int type) {
    switch (type) {
        case 1: return "强化武器\n放入强化武器";
        case 2: return "幸运祝福\n放入加入幸运武器";
        case 3: return "鉴定装备\n放入待鉴定装备";
        case 4: return "强化服饰\n放入待强化服饰";
        case 5: return "强化首饰\n放入待强化首饰";
        default: return "";
    }
}

SmithyCost Cost(int type, const Bag_Base_VO& item, int vipLevel) {
    SmithyCost cost;
    // Widened to 64 bits so that the need and money products below are not computed in int.
    const std::int64_t L = item.strengthenLv;
    switch (type) {
        case 1: {
            const std::int64_t P = ClothPriceSum(item);
            cost.needName = "黑铁矿石";
            const std::int64_t need = (L + 2) * (static_cast<std::int64_t>(item.dc2) + 2LL * (item.mc2 + item.sc2) + 1);
            // The upper bound stops one short of INT32_MAX because Refusal asks for need + 1 when
            // strictlyMore is set, and that addition must not overflow.
            cost.need = static_cast<int>(std::clamp<std::int64_t>(need, INT32_MIN, INT32_MAX - 1));
            cost.money = P * (500 * L + 500);
            // From level 9 medals replace ore, one at level 9 and two at level 10. The gold
            // already computed is multiplied by 100 and then capped, so this has to follow the
            // normal price: with P = 10 at level 9, 50000 becomes 5000000, while P = 30 would give
            // 15000000 and is cut to 12000000.
            if (L >= 9) {
                cost.needName = "强化勋章";
                cost.need = static_cast<int>(L - 8);
                cost.money = std::min(100 * cost.money, kSmithyMedalGoldCap);
            }
            // Only the text reports the top level; need and money stay filled in, so a caller
            // cannot detect the top from a zero price.
            cost.text = L >= kWeaponTopLevel ? std::string("强化等级已满")
                                             : "强化+" + std::to_string(L + 1) + "消耗 " + cost.needName + " " +
                                                   std::to_string(cost.need) + " 金币 " + std::to_string(cost.money);
            return cost;
        }
        case 2: {
            cost.needName = "祝福水";
            cost.need = 1;
            cost.money = 10000LL * item.Anicount + 10000;
            cost.text = "消耗 " + cost.needName + " " + std::to_string(cost.need) + " 金币 " + std::to_string(cost.money);
            if (item.Anicount > kBlessTop) {
                cost.text += "祝福已满,当前幸运+" + std::to_string(item.Anicount);
            } else {
                // The clamp keeps the table index within 0 to 9, so a negative luck reads the
                // first chance.
                const int chance = needLuckySuccess[static_cast<std::size_t>(std::clamp(item.Anicount, 0, 9))];
                cost.text += "祝福+" + std::to_string(item.Anicount + 1) + "成功率" + std::to_string(chance) + "%";
            }
            return cost;
        }
        case 3: return IdentifyCost(item, vipLevel);
        case 4:
        case 5: return ClothCost(item, type);
        default: return cost;
    }
}

// With chance 30, r = 29 succeeds. For r = 50 the second draw lies in 30 to 99: 30 to 49 fail, 50
// and above do nothing, so a tie favours the player. At chance 100 the first test always returns,
// and the second draw never sees an empty range.
Outcome RollStep(int chance) {
    const int r = engine::Random::Range(0, 100);
    if (r < chance) return Outcome::Success;
    const int r2 = engine::Random::Range(chance, 100);
    return r > r2 ? Outcome::Failure : Outcome::NoEffect;
}

Outcome RollWeapon(int level) {
    return RollStep(kNeedSuccess[static_cast<std::size_t>(std::clamp(level, 0, kWeaponTopLevel - 1))]);
}

Outcome RollClothes(int level) {
    // The bound is inclusive here, unlike in RollWeapon, so the clothes table needs an entry at
    // index kClothTopLevel itself.
    return RollStep(needLuckySuccessCloth[static_cast<std::size_t>(std::clamp(level, 0, kClothTopLevel))]);
}

int LevelAfter(Outcome outcome, int level) {
    if (outcome == Outcome::Success) return level + 1;
    if (outcome == Outcome::Failure) return LevelAfterClothFailure(level);
    return level;
}

// Pass the level from before LevelAfter is applied, because the failure wording switches at 10.
const char* LevelOutcomeText(Outcome outcome, int levelBefore) {
    switch (outcome) {
        case Outcome::Success: return "强化成功,强化等级+1";
        case Outcome::Failure: return levelBefore < 10 ? "强化失败,强化等级-1" : "强化失败,强化等级清空";
        case Outcome::NoEffect: return "强化无效";
    }
    return "";
}

Outcome RollBlessing(int luck) {
    const int p = needLuckySuccess[static_cast<std::size_t>(std::clamp(luck, 0, 9))];
    const int r = engine::Random::Range(0, 100);
    if (r < p) return Outcome::Success;
    const int r2 = engine::Random::Range(p, 100);
    return r2 >= r ? Outcome::NoEffect : Outcome::Failure;
}

const char* BlessingOutcomeText(Outcome outcome) {
    switch (outcome) {
        case Outcome::Success: return "祝福成功,幸运+1";
        case Outcome::Failure: return "祝福失败,诅咒+1";
        case Outcome::NoEffect: return "祝福无效";
    }
    return "";
}

bool JewelleryAccepts(const Bag_Base_VO& item) { return OneOf(item.StdMode, {"Ring", "Necklace", "Pants"}); }

bool TailorAccepts(const Bag_Base_VO& item) { return OneOf(item.StdMode, {"Clothes", "Helmet", "Belt", "Shoes"}); }

SmithyCost ShopCost(const Bag_Base_VO& item, bool jewellery) {
    // The flag only selects the operation number for ClothCost; the last two arguments replace the
    // cap and top level that the call in Cost leaves to their defaults.
    return ClothCost(item, jewellery ? 5 : 4, kShopMedalGoldCap, kShopTopLevel);
}

}  // namespace crafting::rules::bag
