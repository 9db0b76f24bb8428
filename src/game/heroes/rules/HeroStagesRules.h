#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HeroVO;

namespace heroes::rules {

// The hero-creation panel's checks, apart from its widgets.
class HeroStagesRules {
public:
    using Heroes = std::vector<std::shared_ptr<HeroVO>>;

    // How many heroes the player may have: the larger of (3 from VIP level 5, else 1) and
    // (best level + 1) / 17, at most 4. Empty for a player without heroes (no limit applies).
    static std::optional<int> AllowedHeroCount(const Heroes& heroes, int vipLevel);

    // "当前选中战士" / "当前选中法师" / "当前选中道士"; empty for another class number.
    static std::string ClassToast(int index);

    // The dialog text refusing the name, or empty when it may be used.
    static std::optional<std::string> NameError(const std::string& name, const Heroes& heroes);

    // The new hero: a fresh id, level 1 for the first two heroes and the second hero's level
    // after that, the leading position for the player's first hero.
    static std::shared_ptr<HeroVO> NewHero(const std::string& uid, const std::string& name, int type,
                                           const Heroes& heroes, bool hasCurrentHero);
};

}  // namespace heroes::rules
