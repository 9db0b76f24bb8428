#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Bag_Base_VO;
class SpecialGoods_InfoVO;
class StditemsVO;

// The special-goods store (奇货): the shared pool's refill and draw, the rising price of a list,
// the top-quality share line, and the recycling page's standard, rolls and result text.
namespace shops::rules::specialgoods {

inline constexpr int kOpenPrice = 50000;        // gold to open the purchase page
inline constexpr std::size_t kListSize = 10;    // pieces drawn for one list
inline constexpr std::size_t kRefillBelow = 10; // the pool refills when it holds this many or fewer
inline constexpr int kRefill = 400;             // pieces one refill makes
inline constexpr std::size_t kReturnUpTo = 400; // recycled pieces go back while the pool holds no more
inline constexpr std::array<int, 3> kPrices{50, 100, 200};

// The price of the next purchase from a list after `bought` purchases from it.
int Price(int bought);
// The yuanbao and silver together must be more than the price (an exact balance is refused).
bool Affords(float diamonds, int silver, int price);
// "列表极品概率为 p%": the top-quality pieces among the unsold ones.
std::string BaseInfo(int topQuality, int bought);
// Quality above 4 counts as top quality.
bool TopQuality(const Bag_Base_VO& piece);

// The catalogue rows a refill may make: equipment kinds of grade `baseLv` or below, by index.
std::vector<std::size_t> RealPools(const std::vector<std::shared_ptr<StditemsVO>>& catalogue, int baseLv);

// The bag's pieces the recycling takes: unlocked (lock flag 0 or 99), of the lowest quality and
// grade of the settings or better.
bool Recyclable(const Bag_Base_VO& piece, const SpecialGoods_InfoVO& info);
// "回收规则 ..." with the quality and grade names of the settings.
std::string RecycleRules(const SpecialGoods_InfoVO& info);
std::string_view QualityName(int quality);
std::string_view GradeName(int baseLv);

// One reward stack of a recycling: name, count and kind (1 elite skill book, 2 "Consume", 3
// "Mineral", 4 "ZodiacBaseMaterial1").
struct RewardStack {
    std::string name;
    int number = 0;
    int type = 3;
};
struct RecycleRewards {
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    std::int64_t silver = 0;
    std::vector<RewardStack> stacks;  // in the order of first appearance
    std::vector<int> gemLevels;       // one entry per gem made
};
// Adds `number` of `name` to the stack of that name, or starts a stack of `type`.
void AddStack(RecycleRewards& rewards, const std::string& name, int number, int type);
// The rolls of `pieces` recycled pieces (engine::Random); `books` the skill books a roll may give.
RecycleRewards RollRecycle(std::size_t pieces, const std::vector<std::string>& books);
// The kind text of a reward stack.
std::string_view StackKind(int type);
// The result dialog's text; `gemLines` the "宝石 name * 1" lines of the gems made.
std::string RecycleResult(const RecycleRewards& rewards, const std::vector<std::string>& gemLines);
// A recycled piece goes back to the pool downgraded (8 in 10): quality 1 or 2; 0 keeps it.
int ReturnQuality();

}  // namespace shops::rules::specialgoods
