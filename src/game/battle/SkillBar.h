#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

class SkillBattleItem;
class SkillVO;
class crtMaxHeroVO;
namespace engine {
class Template;
}

// Building the battle skill bar of a screen: one button per selected skill under its parent,
// battle numbers worked out, the opening summons of the first summon skill met, and the array
// the hero units try in order (longest cool-down first).
class SkillBar {
public:
    using Bar = std::vector<engine::Ref<SkillBattleItem>>;

    struct Build {
        const engine::Template* button = nullptr;
        // Which records get buttons, and the parent of each button.
        std::function<bool(const SkillVO&)> select;
        std::function<engine::Object*(const SkillVO&)> parent;
        // The parents whose children are destroyed first (the single row of the map battle).
        std::vector<engine::Object*> clearFirst;
        // Opening summons: `openingBase` calls, one more with a rebirth title when `titleCheck`,
        // one more with ZodiacNumber above 0.
        int openingBase = 1;
        bool titleCheck = true;
        std::function<void(const std::shared_ptr<SkillVO>&)> CrateCallSkill;
    };

    // The bar of the records of SumSave::AllHeroSkills that `how.select` takes. `OpenSkillCall` is
    // the screen's flag, cleared after the opening summons.
    static Bar RefreshSkill(const Build& how, bool& OpenSkillCall);

    // The build of one hero's row: a button for each skill the hero `uid` chose, under `row`.
    static Build HeroRow(const engine::Template* button, const std::string& uid, engine::Object* row,
                         std::function<void(const std::shared_ptr<SkillVO>&)> CrateCallSkill);

    // The battle pet's one skill button under `parent`, its cool-down running (a 玄武 is ready at
    // once); `blackLabel` draws its label black instead of the template's colour. Empty when the
    // record's kind has no pet skill.
    static Bar PetRefreshSkill(const engine::Template* button, engine::Object* parent, const crtMaxHeroVO& record,
                               bool blackLabel);

    static bool IsSummonSkill(const SkillVO& skill);
};
