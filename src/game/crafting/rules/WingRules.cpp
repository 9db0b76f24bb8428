/*
 * Parses a wing's space-separated value string and builds from it the wing screen's texts and the
 * values after devouring, and also answers which wings or hero an action concerns. WingValues does
 * all the parsing, so texts and growth share one numbering that starts at element 1. No function
 * changes its arguments: DevouredValues returns a new string for the caller to store, and it does
 * not repeat the checks of DevourRefusal.
 */
#include "game/crafting/rules/WingRules.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/model/HeroVO.h"
#include "game/model/ValueText.h"
#include "game/model/WingVO.h"

namespace crafting::rules {
namespace {

// Labels count from 0 and wing values from 1, so element k takes kLabels[k - 1]: element 8 is
// shown as "暴击伤害".
constexpr std::array<const char*, kWingShownCount> kLabels{"生命", "魔法", "物攻", "魔攻",
                                                           "道术", "命中", "躲避", "暴击伤害"};

// Turns a failed parse into 0, so one bad element does not throw out of a whole text or growth
// step.
int ReadValue(const std::string& text) {
    try {
        return model::ParseInt32(text, "wing value");
    } catch (const std::exception&) {
        return 0;
    }
}

// "name\n", the bonus, then "吞噬属性" and each shown value followed by its label.
std::string ValuesText(const WingVO& wing, const std::array<const char*, kWingShownCount>& tails) {
    // WingValues returns at least kWingValueCount elements, which keeps v[1] to v[8] in range even
    // for an empty string.
    const std::vector<int> v = WingValues(wing.attributevalue);
    std::string text = wing.name + "\n" + WingBonusText(wing.name) + "吞噬属性\n";
    for (int k = 1; k <= kWingShownCount; ++k) {
        text += std::string(kLabels[k - 1]) + " + " + std::to_string(v[k]) + tails[k - 1] + "\n";
    }
    return text;
}

}  // namespace

std::vector<int> WingValues(const std::string& attributevalue) {
    std::vector<int> values;
    for (const std::string& part : model::Split(attributevalue, ' ')) values.push_back(ReadValue(part));
    // Pads but never cuts: two parts become 12 values, while 14 parts stay 14.
    if (values.size() < kWingValueCount) values.resize(kWingValueCount, 0);
    return values;
}

int WingCap(int element) { return element == 1 ? 2000 : 500; }

std::string WingBonusText(const std::string& name) {
    if (name == "初级翅膀") return "HP + 50\n";
    if (name == "Velmir羽") return "攻击速度 + 5\n";
    if (name == "月神羽翼") return MVC::ShowColor::Orange("技能消耗 - 45%\n生命 + 30%\n攻击速度 + 5\n命中 + 10\n");
    return {};
}

std::string WingDetailText(const WingVO& wing) {
    return ValuesText(wing, {"/500", "/500", "/50", "/50", "/50", "/50", "/50", "/50%"});
}

std::string WingDevourBaseText(const WingVO& wing) {
    return ValuesText(wing, {"/2000", "/2000", "/500", "/500", "/500", "/500", "/500", "/150%"}) + "当前属性";
}

std::string WingCandidateText(const WingVO& shown, const WingVO& candidate) {
    const std::vector<int> eater = WingValues(shown.attributevalue);
    const std::vector<int> food = WingValues(candidate.attributevalue);
    std::string text;
    for (int k = 1; k <= kWingShownCount; ++k) {
        if (k > 1) text += "\n";
        text += std::string(kLabels[k - 1]) + " + " + std::to_string(eater[k]);
        text += k <= 2 ? "/2000" : (k == 8 ? "/150%" : "/500");
        // A zero adds nothing when devoured, so it gets no red range here; DevouredValues skips
        // the same elements.
        if (food[k] != 0) text += MVC::ShowColor::Red("(1-" + std::to_string(food[k]) + ")");
    }
    return text + "\n";
}

std::string DevouredValues(const std::string& eater, const std::string& food) {
    std::vector<int> mine = WingValues(eater);
    const std::vector<int> theirs = WingValues(food);
    // The food may hold more than 12 values; the eater is widened first so that mine[k] exists for
    // every k of the loop.
    if (mine.size() < theirs.size()) mine.resize(theirs.size(), 0);
    for (std::size_t k = 1; k < theirs.size(); ++k) {
        if (theirs[k] == 0) continue;
        // The cap applies to the sum, not to the draw: element 2 at 490 with a draw of 15 gives
        // 505 and is stored as 500.
        mine[k] = std::min(mine[k] + engine::Random::Range(1, theirs[k]), WingCap(static_cast<int>(k)));
    }
    return model::JoinInts(mine, ' ');
}

bool WingIsHeld(const WingVO* wing, const std::vector<std::shared_ptr<WingVO>>& wings) {
    // Compares addresses, not ids, so a copy of a held wing does not count as held.
    return wing && std::any_of(wings.begin(), wings.end(), [wing](const auto& w) { return w.get() == wing; });
}

std::string DevourRefusal(const WingVO& eater, const WingVO& food, const std::vector<std::shared_ptr<WingVO>>& wings,
                          const std::string& playerUid) {
    if (!WingIsHeld(&eater, wings) || !WingIsHeld(&food, wings)) return "该翅膀已不存在";
    // The id is compared as well as the address, so two objects carrying the same id also count as
    // one wing.
    if (&eater == &food || eater.id == food.id) return "不能吞噬自身";
    // A loose wing carries the player's own uid in heroid; any other value counts as worn.
    if (food.heroid != playerUid) return "穿戴中的翅膀不能被吞噬";
    return {};
}

std::optional<std::string> NextHeroId(const std::vector<std::shared_ptr<HeroVO>>& heroes, const std::string& current) {
    if (heroes.size() < 2) return std::nullopt;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (heroes[i] && heroes[i]->HeroID == current) {
            // The remainder wraps the end of the list: with three heroes, index 2 leads to (2 + 1)
            // % 3 = 0. A null entry there gives nothing instead of moving on to the one after it.
            const auto& next = heroes[(i + 1) % heroes.size()];
            return next ? std::optional<std::string>(next->HeroID) : std::nullopt;
        }
    }
    return heroes.front() ? std::optional<std::string>(heroes.front()->HeroID) : std::nullopt;
}

std::vector<std::shared_ptr<WingVO>> WingsWornBy(const std::vector<std::shared_ptr<WingVO>>& wings,
                                                 const std::string& heroId, const WingVO* except) {
    std::vector<std::shared_ptr<WingVO>> worn;
    for (const auto& w : wings) {
        // The result shares ownership of the listed wings, so changing one through it changes the
        // player's wing.
        if (w && w.get() != except && w->heroid == heroId) worn.push_back(w);
    }
    return worn;
}

}  // namespace crafting::rules
