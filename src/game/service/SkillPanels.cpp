/*
 * Draws the skill screen and carries out what the player does on it: equipping, unequipping,
 * switching hero and learning from books. The lists are drawn afresh from the shared SumSave data,
 * where isselet in a learned record is its battle slot and 0 means out of battle. OnCreated has to
 * run first, as it binds the children, resolves the holders and loads the cell templates that the
 * drawing methods use. An operation changes a record or queues a bag change, sends notifications
 * about it and then redraws.
 */
#include "game/service/SkillPanels.h"

#include <any>

#include "game/cloud/core/PlayerAction.h"
#include "game/battle/SkillBattleItem.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/service/BookItem.h"
#include "game/service/SkillItem.h"
#include "game/service/SkillOffect.h"
#include "game/service/rules/SkillRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"

using Common::SumSave;
using MVC::NotiList;

// The entries with a second argument also name the handler of that button; the others only fill
// the member. The handlers are the Tap methods, so the variant's click sound is played before the
// operation itself runs.
const Bindings<SkillPanels>& SkillPanels::Children() {
    using S = SkillPanels;
    // A function-local static is built on the first call and then shared by every panel, the
    // variant screen included.
    static const Bindings<SkillPanels> table{
        Bind<&S::selectHero>("Function/selectHero", &S::TapSelectHero),
        Bind<&S::offect>("SkillOffect"),
        Bind<&S::EquipedSkillParent>("SkillItem/Layout"),
        Bind<&S::study>("study", &S::TapStudy),
        Bind<&S::closeRealization>("Realization/CloseButton", &S::TapCloseRealization),
        Bind<&S::Realization>("Realization"),
    };
    return table;
}

// The keys are the names used in the template and differ from the members: "container" fills
// containerPath. The path strings must be set before OnCreated, which reads them once and turns
// them into objects and templates.
const engine::Properties<SkillPanels>& SkillPanels::TemplateProperties() {
    using S = SkillPanels;
    static const engine::Properties<SkillPanels> table{
        engine::Field<&S::SetSkill>("SetSkill"),
        engine::Field<&S::containerPath>("container"),
        engine::Field<&S::crtStudyPath>("crt_study"),
        engine::Field<&S::skillPrefabPath>("skillPrefab"),
        engine::Field<&S::battlePrefabPath>("battlePrefab"),
        engine::Field<&S::bookPrefabPath>("bookPrefab"),
    };
    return table;
}

// The base hook is empty, so the shared handlers can call Click() without asking which screen they
// run on.
void HandBookPanels::Click() const { AudioManager::Play(ClipEnum::购买物品); }

void SkillPanels::TapSelectHero() {
    Click();
    OpenSelectHero();
}

void SkillPanels::TapStudy() {
    Click();
    Open_Study();
}

void SkillPanels::TapCloseRealization() {
    Click();
    CloseRealization();
}

// BindChildren comes before the use of Realization, which is null until it is bound. The book page
// starts hidden and appears only through Open_Study.
void SkillPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    if (!crtStudyPath.empty()) crt_study = ui::ResolveObjectPath(object(), crtStudyPath);
    if (Realization) Realization->object()->SetActive(false);
    skillPrefab_ = framework::LoadTemplate(skillPrefabPath, DisplayText());
    battlePrefab_ = framework::LoadTemplate(battlePrefabPath, DisplayText());
    bookPrefab_ = framework::LoadTemplate(bookPrefabPath, DisplayText());
    // The pointer form of any_cast gives null when the payload has another type, so such a message
    // is ignored instead of throwing. The sender must pack exactly a SkillItem*; a const pointer
    // would not match.
    RegisterMethod("Equip_Skill", [this](const std::any& cell) {
        if (const auto* item = std::any_cast<SkillItem*>(&cell)) Equip_Skill(*item);
    });
    RegisterMethod("parent_skill", [this](const std::any& skill) {
        if (const auto* s = std::any_cast<std::shared_ptr<SkillVO>>(&skill)) parent_skill(*s);
    });
}

// Also serves as the full redraw after a hero switch, an unequip or the closing of the book page.
// The detail panel is hidden because the row it was opened from is about to be cleared.
void SkillPanels::Show() {
    BasePanel::Show();
    if (offect) offect->Hide();
    UpdateSkillList();
    ShowPos();
}

void SkillPanels::UpdateSkillList() {
    // Cleared before the empty check, so that old rows do not stay on screen under the hint.
    framework::Clear(container.get());
    if (!SumSave::AllHeroSkills || SumSave::AllHeroSkills->empty()) {
        AlertDec::Show("少侠,可以去书店看看,学个一技傍身");
        return;
    }
    for (const auto& skill : *SumSave::AllHeroSkills) {
        auto* cell = framework::MakeCell<SkillItem>(skillPrefab_, container.get());
        if (!cell) continue;
        cell->SetData(skill);
        if (cell->button) {
            // The cell pointer is captured by value: the loop variable is gone long before the
            // click comes.
            cell->button->onClick.AddListener([this, cell] {
                Click();
                Select(cell);
            });
        }
    }
}

// Draws a button for each record with isselet above 0. They are made in the order of the learned
// list, not of the slots: a record in slot 3 that stands before one in slot 1 gets its button
// first.
void SkillPanels::ShowPos() {
    framework::Clear(EquipedSkillParent.get());
    if (!SumSave::AllHeroSkills) return;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        if (!skill || skill->isselet <= 0) continue;
        auto* button = framework::MakeCell<SkillBattleItem>(battlePrefab_, EquipedSkillParent.get());
        if (!button) continue;
        button->SetData(skill);
        if (auto* tap = button->object()->GetComponent<ui::Button>()) {
            tap->onClick.AddListener([this, button] {
                Click();
                SelectBattleSkill(button);
            });
        }
    }
}

// All refusals come before the write to isselet, so a refused skill keeps its state and no
// notification goes out.
void SkillPanels::Equip_Skill(SkillItem* cell) {
    if (!cell || !cell->Data()) return;
    Click();
    const std::shared_ptr<SkillVO> skill = cell->Data();
    if (skill->isselet > 0) {
        AlertDec::Show("技能已装配");
        return;
    }
    // Only where the screen refuses passives: EffectType 5 with Effect 3 is turned away, while
    // EffectType 5 with Effect 2 goes on to the slot search.
    if (RefusesPassive() && skill->EffectType == 5 && skill->Effect >= 3) {
        AlertDec::Show("被动技能,不需要上阵");
        return;
    }
    crtItem = cell;
    // Slots() sets the limit, 5 here and 4 in the variant, and 0 is the answer for a full row. A
    // missing list is passed as an empty one.
    const int slot = service::rules::SkillRules::FirstFreeSlot(SumSave::AllHeroSkills ? *SumSave::AllHeroSkills : service::rules::SkillRules::Skills{}, Slots());
    if (slot == 0) {
        AlertDec::Show("当前战斗位已满,请先下阵技能后再装备");
        return;
    }
    // The slot is written before the notifications and ShowPos, which draws only records that
    // already have one.
    skill->isselet = slot;
    SendNotification(NotiList::RefreshSkill, skill);
    cell->EquipSkill();
    AlertDec::Show("战斗技能 " + skill->magName + " 已完成装备");
    SendNotification(NotiList::UpdateSkillPower);
    ShowPos();
}

// Takes the skill out of battle. Show() stands last because it clears the row that holds this
// button; the skill is kept in its own shared_ptr, so nothing reads the button after that.
void SkillPanels::SelectBattleSkill(SkillBattleItem* button) {
    if (!button || !button->data) return;
    const std::shared_ptr<SkillVO> skill = button->data;
    skill->isselet = 0;
    SendNotification(NotiList::RefreshSkill, skill);
    SendNotification(NotiList::UpdateSkillPower);
    AlertDec::Show(skill->magName + "已下阵");
    Show();
}

void SkillPanels::OpenSelectHero() {
    if (!SumSave::CrtAllHero || SumSave::CrtAllHero->size() < 2) {
        AlertDec::Show("当前只有一个角色");
        return;
    }
    // When no next hero is found SelectPosUid stays as it was. It is updated before the message so
    // that the hero screen receives the new id.
    if (const auto next = service::rules::SkillRules::NextHero(*SumSave::CrtAllHero, SelectPosUid)) SelectPosUid = next->HeroID;
    object()->SendMessageToAncestor(kHeroScreenDepth, "SelectPlayer", SelectPosUid);
    Show();
    AlertDec::Show("切换角色");
}

// Builds the list of books the chosen hero can learn from, and is called again after learning to
// refresh it. The page is shown and emptied before the checks, so a player without consumables
// sees an empty page.
void SkillPanels::Open_Study() {
    if (Realization) Realization->object()->SetActive(true);
    framework::Clear(crt_study.get());
    if (!SumSave::CrtAllConsumables || SumSave::CrtAllConsumables->empty()) return;
    // Before a hero is chosen here the list is the current hero's, as in the book store.
    if (SelectPosUid.empty() && SumSave::crtHero) SelectPosUid = SumSave::crtHero->HeroID;
    // Stays 0 when the chosen hero is not in the list; JobFits then gets 0 as the hero's type.
    int type = 0;
    if (SumSave::CrtAllHero) {
        for (const auto& hero : *SumSave::CrtAllHero) {
            if (hero && hero->HeroID == SelectPosUid) type = hero->Type;
        }
    }
    if (!SumSave::AllDbSkills) return;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        // Books with antoUse 0 or 1 are listed, those with 2 or more are not.
        if (!stack || stack->stdMode != "Skill" || stack->antoUse > 1) continue;
        for (const auto& base : *SumSave::AllDbSkills) {
            // A book is tied to its skill by name alone, so the stack's name must equal magName
            // exactly. A book without a catalogue skill that fits the hero's type gets no cell.
            if (!base || base->magName != stack->name || !service::rules::SkillRules::JobFits(base->Job, type)) continue;
            auto* cell = framework::MakeCell<BookItem>(bookPrefab_, crt_study.get());
            if (!cell) continue;
            cell->SetData(stack);
            if (cell->button) {
                cell->button->onClick.AddListener([this, cell] {
                    Click();
                    Select_Study(cell);
                });
            }
        }
    }
}

void SkillPanels::Select_Study(BookItem* cell) {
    cloud::PlayerAction action("学习技能");
    action.Run([&] {
        if (!cell || !cell->Data()) return;
        // An own share of the stack: Open_Study at the end clears the cells, the tapped one among
        // them.
        const std::shared_ptr<Bag_Consumables_VO> book = cell->Data();
        // Stands in for a missing list, so the rules below can be called without a null case.
        const service::rules::SkillRules::Skills none;
        const service::rules::SkillRules::Skills& learned = SumSave::AllHeroSkills ? *SumSave::AllHeroSkills : none;
        if (service::rules::SkillRules::LearnedBy(learned, SelectPosUid, book->name)) {
            AlertDec::Show("已学习本技能,提升经验请点击技能详情");
            return;
        }
        const auto base = service::rules::SkillRules::CatalogueSkill(SumSave::AllDbSkills ? *SumSave::AllDbSkills : none, book->name, 0, true);
        // These two cases end without a message: no catalogue skill for the book, or nothing left
        // in the stack.
        if (!base || book->number < 1) return;
        // One book of this very stack: its own grade, so the spend cannot become a stack of its own.
        SumSave::UserConsumables.push_back(service::rules::SkillRules::BookChange(book->name, -1, book->antoUse));
        // The spend is already queued when this goes out, and the new skill follows in a
        // notification of its own.
        SendNotification(NotiList::RefreshConsumables);
        SendNotification(NotiList::Ceate_Skill, service::rules::SkillRules::NewLearned(*base, SelectPosUid));
        AlertDec::Show(" 学习 " + book->name + " 技能成功");
        framework::ProgressHooks::GuideSkill();
        Open_Study();
    });
}

// The cell is remembered even when SetSkill allows only the hint, since parent_skill writes to
// whichever cell was chosen last.
void SkillPanels::Select(SkillItem* cell) {
    if (!cell) return;
    crtItem = cell;
    if (SetSkill) {
        AlertDec::Show("将选中技能放入右侧技能框中");
        return;
    }
    // Show() hides the detail panel, so it has to be made active again before it is given the
    // skill.
    Showoffect();
    if (offect) offect->SetData(cell->Data());
}

// The redraw brings a skill just learned on the book page into the list behind it.
void SkillPanels::CloseRealization() {
    if (Realization) Realization->object()->SetActive(false);
    Show();
}

void SkillPanels::Showoffect() {
    if (offect) offect->object()->SetActive(true);
}

// Refreshes just the chosen row instead of rebuilding the list. The reference is tested because no
// row may have been chosen yet.
void SkillPanels::parent_skill(const std::shared_ptr<SkillVO>& skill) {
    if (SkillItem* item = crtItem.get()) item->SetData(skill);
}
