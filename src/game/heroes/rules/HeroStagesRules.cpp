/*
 * Decides how many heroes a player may have, checks a typed name and builds the new hero's record.
 * NewHero repeats none of the checks and doesn't add the hero to the list, so the limit and the
 * name have to be tested before it.
 */
#include "game/heroes/rules/HeroStagesRules.h"

#include <algorithm>

#include "engine/Guid.h"
#include "game/framework/StringHelper.h"
#include "game/model/HeroVO.h"

namespace heroes::rules {

std::optional<int> HeroStagesRules::AllowedHeroCount(const Heroes& heroes, int vipLevel) {
    if (heroes.empty()) return std::nullopt;
    const HeroVO* best = nullptr;
    for (const auto& hero : heroes) {
        if (hero && (!best || hero->Lv > best->Lv)) best = hero.get();
    }
    // Level 50 gives 51 / 17 = 3 and level 67 gives 4, so the VIP floor of 3 matters only below
    // level 50.
    const int byLevel = best ? (best->Lv + 1) / 17 : 0;
    return std::min(4, std::max(vipLevel >= 5 ? 3 : 1, byLevel));
}

std::string HeroStagesRules::ClassToast(int index) {
    switch (index) {
    case 1: return "当前选中战士";
    case 2: return "当前选中法师";
    case 3: return "当前选中道士";
    default: return "";
    }
}

std::optional<std::string> HeroStagesRules::NameError(const std::string& name, const Heroes& heroes) {
    if (name.empty()) return "角色名称不能为空!";
    // "<" and ">" open the text widgets' markup: a name is shown to every player as it is typed.
    if (!StringHelper::IsSafeSqlString(name) || StringHelper::CheckBadWord(name) ||
        name.find_first_of("<>") != std::string::npos) {
        return "角色名称不能有非法字符!";
    }
    // The comparison is exact, so names differing only in case count as different.
    for (const auto& hero : heroes) {
        if (hero && hero->Name == name) return "角色名称重复";
    }
    return std::nullopt;
}

std::shared_ptr<HeroVO> HeroStagesRules::NewHero(const std::string& uid, const std::string& name, int type,
                                                 const Heroes& heroes, bool hasCurrentHero) {
    auto hero = std::make_shared<HeroVO>();
    hero->UserID = uid;
    hero->HeroID = engine::Guid::NewText();
    hero->Name = name;
    hero->Type = type;
    hero->Lv = heroes.size() < 2 ? 1 : heroes[1]->Lv;
    hero->Exp = 0;
    hero->StatPoints = 1;
    // `heroes` is the list before the newcomer joins. With a current hero set, a list of one puts
    // the newcomer in position 2, and a longer list leaves it out of battle.
    hero->SelectPos = !hasCurrentHero ? 1 : (heroes.size() < 2 ? 2 : 0);
    return hero;
}

}  // namespace heroes::rules
