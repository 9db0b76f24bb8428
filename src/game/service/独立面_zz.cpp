// The class-change page "zz": the current hero takes another class for a gold fee; the five
// skills of the new class take over the progress of the hero's old skills, position by position.
#include <algorithm>

#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/Condition_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/service/rules/ClassChangeRules.h"
#include "game/service/rules/SkillRules.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// The skill list is shared by several heroes, so ownership is decided by the hero's id. Empty
// entries match nobody.
bool OfHero(const std::shared_ptr<SkillVO>& skill, const HeroVO& hero) { return skill && skill->HeroUid == hero.HeroID; }

// The catalogue records of the class's five skills (the last of each class skill name), by
// position; null where the catalogue lacks one.
std::vector<std::shared_ptr<SkillVO>> CatalogueOf(int type) {
    std::vector<std::shared_ptr<SkillVO>> found;
    for (const std::string& name : service::rules::ClassSkills(type)) {
        std::shared_ptr<SkillVO> last;
        if (SumSave::AllDbSkills) {
            for (const auto& s : *SumSave::AllDbSkills) {
                if (s && s->show_name == name) last = s;
            }
        }
        // A missing skill is pushed as null rather than left out, so index i still means the i-th
        // class skill. The caller looks for these nulls, and InstanceSkill pairs progress by
        // index.
        found.push_back(last);
    }
    return found;
}

}  // namespace

void 独立面::FindZZ() {
    zsToggle = Find<ui::Toggle>("Group/zsToggle");
    fsToggle = Find<ui::Toggle>("Group/fsToggle");
    dsToggle = Find<ui::Toggle>("Group/dsToggle");
    ZZShowText = FindBaseInfo();
    // A failed lookup keeps whatever row zzVO already had. Where zzVO is null, the fee is taken as
    // 0.
    if (auto row = returnCondition("转职")) zzVO = row;
    // The tab button lies outside this page, so it is reached through the parent of Center. Each
    // missing link gives null, and the page then works without the refresh on click.
    engine::Object* hall = Center ? Center->parent() : nullptr;
    engine::Object* tab = hall ? hall->Find("Buttons/zz") : nullptr;
    zzButton = tab ? tab->GetComponent<ui::Button>() : nullptr;
    ZZText();
    if (zzButton) zzButton->onClick.AddListener([this] { ZZText(); });
}

// The text depends on the hero's present class, so it is redrawn on a tab click and after a
// change. An empty result keeps the old text.
void 独立面::ZZText() {
    const auto& hero = SumSave::crtHero;
    if (!hero || !ZZShowText) return;
    const std::string text = service::rules::ZZText(hero->Type, zzVO ? zzVO->money : 0);
    if (!text.empty()) ZZShowText->SetText(text);
}

void 独立面::zz功能逻辑() {
    cloud::PlayerAction action("转职");
    action.Run([&] {
        AudioManager::Play(ClipEnum::购买物品);
        int chosen = 0;
        // The toggles are tried in a fixed order and the first one that is on wins: 1, 2 or 3.
        // With none on, chosen stays 0 and nothing is changed.
        if (zsToggle && zsToggle->isOn()) chosen = 1;
        else if (fsToggle && fsToggle->isOn()) chosen = 2;
        else if (dsToggle && dsToggle->isOn()) chosen = 3;
        if (chosen == 0) {
            本项功能逻辑();
            return;
        }
        const auto& hero = SumSave::crtHero;
        const auto& account = SumSave::UserBase;
        if (!hero || !account) return;
        const std::string refusal = service::rules::ClassChangeRefusal(hero->Type, chosen, account->Money, zzVO ? zzVO->money : 0);
        if (!refusal.empty()) {
            AlertDec::Show(refusal);
            return;
        }
        // Without all five skills of the new class the hero would lose its skills for fewer.
        const auto catalogue = CatalogueOf(chosen);
        if (std::any_of(catalogue.begin(), catalogue.end(), [](const auto& s) { return !s; })) {
            engine::Log::Warningf("class change: the catalogue lacks a skill of class {}; refused", chosen);
            AlertDec::Show("功能暂未开放");
            return;
        }
        // The order matters from here on. TrueZZ copies the old progress before removeSkilltest
        // erases the skills that hold it, and it needs the old class. The type changes before
        // InstanceSkill, which picks the new skills by hero->Type.
        TrueZZ(hero->Type);
        removeSkilltest();
        hero->Type = chosen;
        InstanceSkill();
        称号中心::Instance().refreshHeroType();
        SendNotification(NotiList::Add_Money, -(zzVO ? zzVO->money : 0));
        AlertDec::Show("转职成功");
        ZZText();
        本项功能逻辑();
    });
}

// Prepares for leaving the class passed in. The number-one title belongs to that class, so it is
// given up both as a title and through txdyRemove. After that the progress of the hero's skills is
// saved for InstanceSkill.
void 独立面::TrueZZ(int type) {
    const std::string numberOne = service::rules::NumberOneTitle(type);
    if (!numberOne.empty() && 称号中心::CheckTitle(numberOne)) {
        称号中心::Instance().RemoveTitle(numberOne);
        称号中心::Instance().txdyRemove(numberOne);
    }
    // The three lists are emptied before the early return, so progress saved for an earlier hero
    // cannot reach this one's new skills. They are filled together, and one index means the same
    // skill in each.
    EXPLV.clear();
    EXP.clear();
    EXPLVMAX.clear();
    const auto& hero = SumSave::crtHero;
    if (!SumSave::AllHeroSkills || !hero) return;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        if (!OfHero(skill, *hero)) continue;
        EXPLV.push_back(skill->expLv);
        EXP.push_back(skill->exp);
        EXPLVMAX.push_back(skill->maxUpgradeLv);
    }
}

void 独立面::removeSkilltest() {
    // The list holds every hero's skills: only the changing hero's go.
    const auto& hero = SumSave::crtHero;
    if (SumSave::AllHeroSkills && hero) {
        auto& skills = *SumSave::AllHeroSkills;
        // The remaining skills keep their order, which matters because TrueZZ saves progress by
        // position in this list.
        skills.erase(std::remove_if(skills.begin(), skills.end(), [&](const auto& s) { return OfHero(s, *hero); }),
                     skills.end());
    }
    SendNotification(NotiList::RefreshSkill);
}

// Creates the new class's skills, giving each the saved progress at its position. It relies on
// TrueZZ having run for this hero and on hero->Type already being the new class.
void 独立面::InstanceSkill() {
    const auto& hero = SumSave::crtHero;
    if (!hero) return;
    const auto catalogue = CatalogueOf(hero->Type);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (!catalogue[i]) continue;
        auto skill = service::rules::SkillRules::NewLearned(*catalogue[i], hero->HeroID);
        service::rules::KeptProgress kept;
        // The size of EXPLV speaks for all three lists. A hero who had three skills passes
        // progress to positions 0 to 2, while 3 and 4 start from the default KeptProgress.
        if (i < EXPLV.size()) kept = {EXPLV[i], EXP[i], EXPLVMAX[i]};
        skill->expLv = kept.expLv;
        skill->exp = kept.exp;
        skill->maxUpgradeLv = kept.maxUpgradeLv;
        SendNotification(NotiList::Ceate_Skill, skill);
    }
}
