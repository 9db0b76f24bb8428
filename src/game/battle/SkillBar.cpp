#include "game/battle/SkillBar.h"

#include "engine/Template.h"
#include "game/battle/SkillBattleItem.h"
#include "game/cloud/称号中心.h"
#include "game/framework/ArrayHelper.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

using Common::SumSave;

bool SkillBar::IsSummonSkill(const SkillVO& skill) {
    return skill.show_name == "召唤骷髅" || skill.show_name == "召唤神兽" || skill.show_name == "召唤月灵";
}

SkillBar::Bar SkillBar::RefreshSkill(const Build& how, bool& OpenSkillCall) {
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
    ArrayHelper::OrderDescding(ordered, [](SkillBattleItem* b) { return b->data->CD; });
    Bar sorted;
    for (SkillBattleItem* b : ordered) sorted.emplace_back(b);
    return sorted;
}
