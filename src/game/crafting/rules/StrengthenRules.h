#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Bag_Base_VO;

// The arithmetic of the red smithy's strengthening (operation 1) and blessing (operation 2):
// what a step costs for an item, how the rolls decide, and the texts the screen shows. The
// screen binds widgets and spends; everything it decides comes from here.
namespace crafting::rules {

// Success chance in percent by strengthening level (only levels 0 to 9 are used).
inline constexpr std::array<int, 20> needSuccess{100, 100, 100, 100, 100, 90, 80, 70, 50, 40,
                                                 40,  40,  40,  40,  40,  40, 40, 40, 40, 40};
// Success chance in percent by the luck of a weapon (0 to 6).
inline constexpr std::array<int, 10> needLuckySuccess{100, 90, 70, 60, 30, 20, 15, 10, 10, 10};
// The necklace's blessing chance at any luck.
inline constexpr int kNecklaceLuckySuccess = 20;
// Silver points that take a necklace straight to luck 2.
inline constexpr int kSilverPointsJump = 1000;

// The cost of one step for the selected item. Gold is counted in 64 bits: a large attribute sum
// at a high level goes beyond 32 bits, and such a price can only be refused, never wrap.
struct SmithyCost {
    std::int64_t money = 0;  // gold: shown, checked and charged
    int need = 0;            // count of the main material
    int Silver = 0;
    int boss = 0;            // military exploits
    std::string needName;    // the main material
    std::vector<std::string> needList;  // extra materials, index-aligned with needNum
    std::vector<int> needNum;
    std::vector<std::int64_t> AutoList_money;  // 500 x S x k, the base price of levels 0 to 9
    std::string text;                          // the cost line of the pane
};

// The attribute sum S of an item for strengthening.
std::int64_t AttributeSum(const Bag_Base_VO& item);

// Operation 1: the cost of raising the item one level.
SmithyCost StrengthenCost(const Bag_Base_VO& item);
// Operation 2: the cost of one blessing.
SmithyCost BlessCost(const Bag_Base_VO& item);

// Whether military exploits are part of the strengthening price.
bool NeedsExploits(const Bag_Base_VO& item);

// The first refusal of a strengthening confirm against the player's means, or "" when it may
// go on. `hasStack(name, n)` tells whether some owned stack of that name holds n or more.
template <class HasStack>
std::string StrengthenRefusal(const SmithyCost& cost, const Bag_Base_VO& item, std::int64_t gold,
                              std::int64_t exploits, HasStack hasStack) {
    if (gold < cost.money) return "金币不足";
    if (NeedsExploits(item) && exploits < cost.boss) return "boss点不足";
    if (!hasStack(cost.needName, cost.need)) return cost.needName + "不足";
    if (!cost.needList.empty() && !hasStack(cost.needList[0], cost.needNum[0])) return cost.needList[0] + "不足";
    return {};
}

// The same for a blessing confirm, including the item rules that come before the means.
template <class HasStack>
std::string BlessRefusal(const SmithyCost& cost, const Bag_Base_VO& item, std::int64_t gold, std::int64_t silver,
                         HasStack hasStack);

enum class StrengthenOutcome { Success, Failure, NoEffect };
enum class BlessOutcome { Success, Jump, Curse, NoEffect };

// The strengthening roll at level L: r in 0..99 against the level's chance; a miss draws r2 in
// p..99 and r > r2 is a failure (the level stays), otherwise nothing happens.
StrengthenOutcome RollStrengthen(int level);
// The blessing roll of an item that passed its checks. `silverPoints` are the player's
// silver-spending points: a necklace with enough of them jumps to luck 2 whatever the roll.
BlessOutcome RollBless(const Bag_Base_VO& item, int silverPoints);

// The toast of each outcome: one text that says what happened.
const char* OutcomeText(StrengthenOutcome outcome);
const char* OutcomeText(BlessOutcome outcome);

// ---- definitions

bool IsBlessable(const Bag_Base_VO& item);
const char* BlessCapText(const Bag_Base_VO& item);

template <class HasStack>
std::string BlessRefusal(const SmithyCost& cost, const Bag_Base_VO& item, std::int64_t gold, std::int64_t silver,
                         HasStack hasStack) {
    if (!IsBlessable(item)) return "只有武器和项链可以祝福";
    if (const char* cap = BlessCapText(item)) return cap;
    if (gold < cost.money) return "金币不足";
    if (silver < cost.Silver) return "元宝不足";
    if (!hasStack(cost.needName, cost.need)) return cost.needName + "不足";
    return {};
}

}  // namespace crafting::rules
