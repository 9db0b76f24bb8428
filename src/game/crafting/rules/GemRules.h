#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Gem_VO;

// The gem page of the synthesis workshop: refining ore into raw stones, cutting a stone into a
// gem and feeding set gems with stones of their kind. Draws go through engine::Random.
namespace crafting::rules::gems {

inline constexpr const char* kOre = "初矿";
inline constexpr int kTopLevel = 6;
inline constexpr int kCutExploits = 10;

// The kind names 1 to 10 ("白晶" .. "梨晶"), "" for any other.
std::string KindName(int type);
// The bonus a gem of the kind shows at its level ("生命 50", "暴伤 20%"), "" for an unknown kind.
std::string BonusText(int type, int lv);
// The equipment slot a cut gem fits (1 "武器" .. 12 "戒指(右)"), "" for any other.
std::string SlotName(int index);
// The console's line for the mode.
const char* ModeText(bool sure);

// A refining of `count` tries: gold and ore, counted in 64 bits.
struct RefineCost {
    std::int64_t gold = 0;
    std::int64_t ore = 0;
};
RefineCost Cost(int count, bool sure);
// The refusal of the typed count, "" when it is a whole number above 0 (and `count` is set).
std::string CountRefusal(const std::string& typed, int& count);
// The first refusal against the purse and the ore held, "" when it may go on.
std::string Refusal(const RefineCost& cost, std::int64_t gold, std::int64_t ore);

// How many stones the tries give: all of them when sure, else each try 8 in 100.
int StonesOf(int count, bool sure);
// A new raw stone of a drawn kind (1 to 8, or 9 to 10 one time in ten).
std::shared_ptr<Gem_VO> NewStone(const std::string& owner);
// Merges the new stones into the player's raw stones: a kind already held adds one to every such
// stack (returned in `changed`), a kind new to this refining adds one to the stone made before.
// Returns the stones to insert.
std::vector<std::shared_ptr<Gem_VO>> Merge(const std::vector<std::shared_ptr<Gem_VO>>& drawn,
                                           const std::vector<std::shared_ptr<Gem_VO>>& held,
                                           std::vector<std::shared_ptr<Gem_VO>>& changed);
// The gem cut from a stack: its owner, holder, name and kind, a drawn slot and position.
std::shared_ptr<Gem_VO> Cut(const Gem_VO& stack);

// The cost of the next level, 0 at the top.
int LevelNeed(int lv);
// Feeds the gem from the stack: to the next level when the stones cover it (one level per feed),
// else every stone goes into its experience.
void Feed(Gem_VO& gem, Gem_VO& stack);
// "exp/need", "∞" at the top.
std::string ExpText(const Gem_VO& gem);

}  // namespace crafting::rules::gems
