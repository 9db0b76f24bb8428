/*
 * Runs the book panel, where a player picks a hero and then either teaches a skill or feeds books
 * into a known one. The two list buttons set selectType, and Show rebuilds the cells from it, each
 * wired to Select or Select_Lv. Those handlers check the choice again inside a player action,
 * queue the book change in SumSave, send the notifications and call Show to redraw. The chosen
 * hero and selectType are the state that all these steps share.
 */
#include "game/service/BookStores.h"

#include <functional>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/ShowColor.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/service/BookItem.h"
#include "game/service/rules/SkillRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {
// Stands in while the learned skills or the catalogue are not loaded, so lookups get an empty list
// and Learned() can return a reference without a null check by its callers.
const service::rules::SkillRules::Skills kNoSkills;
const service::rules::SkillRules::Skills& Learned() { return SumSave::AllHeroSkills ? *SumSave::AllHeroSkills : kNoSkills; }
void Click() { AudioManager::Play(ClipEnum::购买物品); }
} // namespace

const Bindings<BookStores>& BookStores::Children() {
    using B = BookStores;
    static const Bindings<BookStores> table{
        Bind<&B::Realization>("Realization"),
        Bind<&B::closeRealization>("Realization/CloseButton", &B::CloseRealization, Click),
        Bind<&B::info>("Realization/info/Text"),
        Bind<&B::baseInfo>("Realization/riseBg/Text"),
        Bind<&B::select>("Realization/determine", &B::SelectHero, Click),
        Bind<&B::study>("Bg/list/study", [](B& b) { b.SelectBtn(1); }, Click),
        Bind<&B::upexp>("Bg/list/upexp", [](B& b) { b.SelectBtn(2); }, Click),
    };
    return table;
}

const engine::Properties<BookStores>& BookStores::TemplateProperties() {
    static const engine::Properties<BookStores> table{
        engine::Field<&BookStores::containerPath>("container"),
        engine::Field<&BookStores::bookPrefabPath>("bookPrefab"),
    };
    return table;
}

void BookStores::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    bookPrefab_ = framework::LoadTemplate(bookPrefabPath, DisplayText());
    // The list window stays hidden until SelectBtn picks a list.
    if (Realization) Realization->object()->SetActive(false);
}

void BookStores::SelectBtn(int type) {
    // Must be set before Show, which chooses the list to build by it.
    selectType = type;
    Show();
}

void BookStores::Show() {
    BasePanel::Show();
    // Show also serves as the redraw after each purchase or hero change, so the old cells go
    // first; otherwise every redraw would add the stacks again.
    framework::Clear(container.get());
    // Only an unset hero takes the current one, so a choice made with SelectHero survives redraws
    // and reopening.
    if (!hero) hero = SumSave::crtHero;
    if (info && hero) info->SetText("当前选中角色 " + MVC::ShowColor::Yellow(hero->Name));
    if (selectType <= 0) return;
    if (Realization) Realization->object()->SetActive(true);
    if (selectType == 1) {
        UpdateStudySkillList();
    } else if (selectType == 2) {
        UpdateExpSkillList();
    }
}

void BookStores::Hide() {
    BasePanel::Hide();
    if (Realization) Realization->object()->SetActive(false);
    // Without this reset the next Show would open the last list at once. The hero is kept.
    selectType = 0;
}

void BookStores::SelectHero() {
    // With one hero or none there is nothing to switch to.
    if (!SumSave::CrtAllHero || SumSave::CrtAllHero->size() <= 1) return;
    hero = service::rules::SkillRules::NextHero(*SumSave::CrtAllHero, hero ? hero->HeroID : std::string());
    Show();
}

void BookStores::CloseRealization() {
    // selectType is left alone, so a later Show, for example from SelectHero, opens the same list
    // again.
    if (Realization) Realization->object()->SetActive(false);
}

BookItem* BookStores::AddCell(const std::shared_ptr<Bag_Consumables_VO>& stack, void (BookStores::*action)(BookItem*)) {
    auto* cell = framework::MakeCell<BookItem>(bookPrefab_, container.get());
    if (!cell) return nullptr;
    cell->SetData(stack);
    if (cell->button) {
        // The action is a member pointer, so both lists share this wiring and differ only in the
        // handler, Select or Select_Lv.
        cell->button->onClick.AddListener([this, cell, action] {
            Click();
            (this->*action)(cell);
        });
    }
    return cell;
}

void BookStores::UpdateStudySkillList() {
    if (baseInfo) baseInfo->SetText("学习技能");
    if (!SumSave::CrtAllConsumables || SumSave::CrtAllConsumables->empty()) return;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        // Only grades up to 1 teach a skill; books of grade 2 or 3 can appear in the experience
        // list alone.
        if (stack && stack->stdMode == "Skill" && stack->antoUse <= 1) AddCell(stack, &BookStores::Select);
    }
}

void BookStores::UpdateExpSkillList() {
    if (baseInfo) baseInfo->SetText("提高经验");
    if (SumSave::CrtAllConsumables && hero) {
        for (const auto& stack : *SumSave::CrtAllConsumables) {
            if (!stack || stack->stdMode != "Skill") continue;
            for (const auto& skill : Learned()) {
                // A stack gets a cell when the chosen hero has learned the skill of the same name;
                // another hero's skill does not count.
                if (skill && skill->HeroUid == hero->HeroID && skill->magName == stack->name) AddCell(stack, &BookStores::Select_Lv);
            }
        }
    }
    // Opening the experience list counts for the guide and the welfare tasks, empty or not.
    framework::ProgressHooks::GuideTask(1047);
    framework::ProgressHooks::Welfare(2012);
}

void BookStores::Select(BookItem* cell) {
    cloud::PlayerAction action("学习技能");
    action.Run([&] {
        if (!cell || !cell->Data() || !hero) return;
        // Holds the stack itself, because the redraw at the end clears the cells.
        const std::shared_ptr<Bag_Consumables_VO> book = cell->Data();
        // The lookup also takes the hero's type, so an empty result covers both an unknown book
        // and a skill this hero cannot learn.
        const auto base = service::rules::SkillRules::CatalogueSkill(SumSave::AllDbSkills ? *SumSave::AllDbSkills : kNoSkills, book->name,
                                                     hero->Type, false);
        if (!base) {
            AlertDec::Show("技能不符合学习条件");
            return;
        }
        if (selectType != 1) return;
        if (service::rules::SkillRules::LearnedBy(Learned(), hero->HeroID, book->name)) {
            AlertDec::Show("已学习本技能");
            return;
        }
        if (book->number < 1) return;
        // The change is queued before RefreshConsumables is sent, since that notification carries
        // no body. One book is taken, whatever the stack holds.
        SumSave::UserConsumables.push_back(service::rules::SkillRules::BookChange(book->name, -1, book->antoUse));
        SendNotification(NotiList::RefreshConsumables);
        SendNotification(NotiList::Ceate_Skill, service::rules::SkillRules::NewLearned(*base, hero->HeroID));
        AlertDec::Show("角色 " + hero->Name + " 学习 " + book->name + " 技能成功");
        framework::ProgressHooks::GuideSkill();
        Show();
    });
}

void BookStores::Select_Lv(BookItem* cell) {
    cloud::PlayerAction action("技能经验");
    action.Run([&] {
        if (selectType != 2 || !cell || !cell->Data() || !hero) return;
        const std::shared_ptr<Bag_Consumables_VO> stack = cell->Data();
        const auto skill = service::rules::SkillRules::LearnedBy(Learned(), hero->HeroID, stack->name);
        if (!skill) return;
        // Checked before anything is spent, so a skill at its current cap costs no books.
        if (skill->expLv >= skill->maxUpgradeLv) {
            AlertDec::Show("已达到当前等级上限");
            return;
        }
        // The count is read once and used for both the feeding and the charge: a stack of 12 feeds
        // 12 and queues a change of -12.
        const int books = stack->number;
        service::rules::SkillRules::FeedOneLevel(*skill, books);
        SendNotification(NotiList::RefreshSkill, skill);
        // Power is refreshed only for a skill whose isselet is above 0.
        if (skill->isselet > 0) SendNotification(NotiList::UpdateSkillPower);
        SumSave::UserConsumables.push_back(service::rules::SkillRules::BookChange(stack->name, -books, stack->antoUse));
        SendNotification(NotiList::RefreshConsumables);
        AlertDec::Show("角色 " + hero->Name + " 提升 " + stack->name + " 技能经验成功");
        Show();
    });
}
