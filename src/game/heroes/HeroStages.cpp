/*
 * Runs the creation of a new hero, from choosing a class to storing the result. OnCreated binds
 * the controls and listens for the class cells' message, which ends in Select and is remembered in
 * crtItem. Each activation passes through OnShown, which decides whether the close button appears
 * and whether another hero is allowed. CreateHero then joins the chosen cell, the typed name and
 * the saved heroes, lets HeroStagesRules check and build the hero, and hands it on by
 * notification. Saved state is read from SumSave.
 */
#include "game/heroes/HeroStages.h"

#include <any>

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GetNameHelper.h"
#include "game/framework/NotiList.h"
#include "game/framework/Tags.h"
#include "game/framework/UIManager.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/rules/HeroStagesRules.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/InputField.h"

using Common::SumSave;

namespace {
// Gives the rules a list of their own; a save without a hero list counts as one with no heroes, so
// callers need no null check.
heroes::rules::HeroStagesRules::Heroes OwnHeroes() {
    if (!SumSave::CrtAllHero) return {};
    return heroes::rules::HeroStagesRules::Heroes(SumSave::CrtAllHero->begin(), SumSave::CrtAllHero->end());
}
} // namespace

const Bindings<HeroStages>& HeroStages::Children() {
    static const Bindings<HeroStages> table{
        Bind<&HeroStages::createButton>("Bg/createButton", &HeroStages::CreateHero, AudioManager::Click),
        Bind<&HeroStages::random_name>("Bg/input/random_name", &HeroStages::Random_Name, AudioManager::Click),
        Bind<&HeroStages::input>("Bg/input/info/InputField"),
        BindInherited<HeroStages, &BasePanel::closeButton>("CloseButton", &HeroStages::Leave, AudioManager::Click),
    };
    return table;
}

void HeroStages::OnCreated() {
    BindChildren(*this, Children());
    RegisterMethod(HeroItem::kSelectMessage, [this](const std::any& cell) {
        // The pointer form of any_cast yields null when the message holds another type, so such a
        // message is ignored instead of throwing.
        if (const auto* item = std::any_cast<HeroItem*>(&cell)) Select(*item);
    });
}

void HeroStages::OnStarted() { Random_Name(); }

void HeroStages::Show() { BasePanel::Show(); }

void HeroStages::OnShown() {
    // A player who already has a hero came from the menu and may go back to it; the first hero's
    // creation has no way out.
    const bool mayLeave = MayLeave();
    if (closeButton) closeButton->object()->SetActive(mayLeave);
    if (!mayLeave) return;
    const int vip = SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0;
    const auto allowed = heroes::rules::HeroStagesRules::AllowedHeroCount(OwnHeroes(), vip);
    // No limit from the rules means no message and no closing: the panel simply stays open.
    // CrtAllHero can be dereferenced below because MayLeave() has already found it non-null.
    if (!allowed) return;
    // With a limit of 3, two heroes bring the creation message, while three bring the limit
    // message and hide the panel again.
    if (static_cast<int>(SumSave::CrtAllHero->size()) < *allowed) {
        AlertDec::Show("开启角色创建模式");
        return;
    }
    AlertDec::Show("当前版本最大可创建" + std::to_string(*allowed) + "个英雄");
    Hide();
}

bool HeroStages::MayLeave() const { return SumSave::CrtAllHero && !SumSave::CrtAllHero->empty(); }

void HeroStages::Leave() { UIManager::I()->ToggleObjects(Tags::HeroObjects, false); }

void HeroStages::Select(HeroItem* item) {
    if (!item) return;
    // The old mark is cleared before the new one is set, so touching the same cell twice leaves it
    // chosen.
    if (HeroItem* previous = crtItem.get()) previous->SetChosen(false);
    item->SetChosen(true);
    crtItem = item;
    const std::string toast = heroes::rules::HeroStagesRules::ClassToast(item->index);
    if (!toast.empty()) AlertDec::Show(toast);
}

void HeroStages::Random_Name() {
    if (input) input->SetText(GetNameHelper::GetManName());
}

void HeroStages::CreateHero() {
    if (!exist) return;
    HeroItem* chosen = crtItem.get();
    if (!chosen) {
        AlertDec::Show("请选择职业");
        return;
    }
    const std::string name = input ? input->text() : std::string();
    const heroes::rules::HeroStagesRules::Heroes heroes = OwnHeroes();
    if (const auto error = heroes::rules::HeroStagesRules::NameError(name, heroes)) {
        Alert::Show("新建角色错误", *error);
        return;
    }
    const std::string uid = SumSave::UserBase ? SumSave::UserBase->uid : std::string();
    std::shared_ptr<HeroVO> hero =
        heroes::rules::HeroStagesRules::NewHero(uid, name, chosen->index, heroes, SumSave::crtHero != nullptr);
    // The outcome is read back from SumSave::crtHero below: the comparison is of pointers, so it
    // holds only if this very object became the current hero.
    SendNotification(MVC::NotiList::CREATE_HERO, hero);
    // Only a hero that was stored ends creation for this run: after a failed write (shown by the
    // hero records) the player may press create again.
    if (SumSave::crtHero == hero) exist = false;
}
