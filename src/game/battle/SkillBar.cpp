/*
 * Builds the skill buttons of a battle screen and returns them as the list the fight works with.
 * RefreshSkill goes through the selected skills, filtered and placed by the callbacks in Build,
 * and sets off the opening summons on the way. HeroRow fills a Build for one hero's row, while
 * PetRefreshSkill makes a pet's single button without one.
 */
#include "game/battle/SkillBar.h"

#include "engine/Template.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/rules/PetArrowRules.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/ArrayHelper.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Text.h"

using Common::SumSave;

// The test compares the displayed name, so a summon skill shown under another name would get no
// opening summons.
bool SkillBar::IsSummonSkill(const SkillVO& skill) {
    return skill.show_name == "召唤骷髅" || skill.show_name == "召唤神兽" || skill.show_name == "召唤月灵";
}

SkillBar::Bar SkillBar::RefreshSkill(const Build& how, bool& OpenSkillCall) {
    // Clearing comes before the early return, so the rows are emptied even when no skills are
    // loaded.
    for (engine::Object* parent : how.clearFirst) {
        if (parent != nullptr) parent->DestroyChildren();
    }
    Bar bar;
    if (!SumSave::AllHeroSkills || how.button == nullptr) return bar;
    for (const std::shared_ptr<SkillVO>& skill : *SumSave::AllHeroSkills) {
        if (skill->isselet <= 0 || (how.select && !how.select(*skill))) continue;
        engine::Object* parent = how.parent ? how.parent(*skill) : nullptr;
        engine::Object* made = engine::Instantiate(*how.button, parent);
        auto* button = made->GetOrAddComponent<SkillBattleItem>();
        button->SetData(skill);
        button->BattleMode(1);
        // The caller's flag lets only the first summon skill in list order open the fight. With
        // openingBase 1, a passed title check and a positive ZodiacNumber it is called 3 times.
        // The flag falls even if no call was made.
        if (IsSummonSkill(*skill) && OpenSkillCall) {
            int calls = how.openingBase;
            if (how.titleCheck && 称号中心::CheckDaoShi()) calls += 1;
            if (skill->ZodiacNumber > 0) calls += 1;
            for (int i = 0; i < calls && how.CrateCallSkill; ++i) how.CrateCallSkill(skill);
            OpenSkillCall = false;
        }
        bar.emplace_back(button);
    }
    std::vector<SkillBattleItem*> ordered;
    for (const auto& ref : bar) ordered.push_back(ref.get());
    // Longest cool-down first: CD 5, 20 and 10 come back as 20, 10, 5. Only the returned list is
    // sorted; the buttons under their parents keep creation order.
    ArrayHelper::OrderDescding(ordered, [](SkillBattleItem* b) { return b->data->CD; });
    Bar sorted;
    for (SkillBattleItem* b : ordered) sorted.emplace_back(b);
    return sorted;
}

SkillBar::Build SkillBar::HeroRow(const engine::Template* button, const std::string& uid, engine::Object* row,
                                  std::function<void(const std::shared_ptr<SkillVO>&)> CrateCallSkill) {
    Build how;
    how.button = button;
    // The uid is captured by value, so the filter stays valid after the caller's string is gone;
    // the row below is a raw pointer and must live until RefreshSkill has run.
    how.select = [uid](const SkillVO& s) { return s.HeroUid == uid && s.isselet > 0; };
    how.parent = [row](const SkillVO&) { return row; };
    how.CrateCallSkill = std::move(CrateCallSkill);
    // clearFirst is not filled here, so a caller that wants the old buttons removed has to add the
    // row to it.
    return how;
}

SkillBar::Bar SkillBar::PetRefreshSkill(const engine::Template* button, engine::Object* parent, const crtMaxHeroVO& record,
                                        bool blackLabel) {
    // No skill for this pet place and medal level means an empty bar, and nothing is created under
    // the parent.
    std::shared_ptr<SkillVO> skill = battle::rules::PetSkill(record.PetPos, record.ProfessionalMedalLv);
    if (!skill || button == nullptr) return {};
    engine::Object* o = engine::Instantiate(*button, parent);
    auto* item = o->GetComponent<SkillBattleItem>();
    if (item == nullptr) return {};
    if (engine::Object* label = o->Find("info"); label != nullptr && blackLabel) {
        if (auto* text = label->GetComponent<ui::Text>()) text->SetColor({0, 0, 0, 1});
    }
    item->SetData(skill);
    item->BattleMode(2);
    return {engine::Ref<SkillBattleItem>(item)};
}
