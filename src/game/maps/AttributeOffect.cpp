/*
 * Runs the panel that rerolls a ring's attributes: choose a hero and a worn ring, pay, compare the
 * rolled list with the old one, then replace it or roll again. PlayerSelect sets crtItem, from
 * which the later steps read the ring; without it they do nothing or ask for a choice.
 * SelectAttribute takes the payment and calls Refresh, which puts the roll in replaceValue only,
 * and Replace copies it onto the ring. Show and choosing a ring both discard a pending roll.
 */
#include "game/maps/AttributeOffect.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/ArrayHelper.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/Purse.h"
#include "game/heroes/Animalitem.h"
#include "game/heroes/rules/Addition.h"
#include "game/maps/HideMapSelectPanels.h"
#include "game/maps/rules/RefineRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = maps::rules;

namespace {

constexpr int kRingSlots = 9;

// One stack has to hold the whole count: two stacks of 3 don't meet a need of 5. RefineRefusal
// receives this function as its stock test.
bool HasStack(const std::string& name, int count) {
    if (!SumSave::CrtAllConsumables) return false;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        if (stack && stack->name == name && stack->number >= count) return true;
    }
    return false;
}

}  // namespace

const Bindings<AttributeOffect>& AttributeOffect::Children() {
    // The continue button in the result view shares SelectAttribute with the main button, so a
    // further roll is charged like the first.
    static const Bindings<AttributeOffect> table{
        Bind<&AttributeOffect::icon>("Function/icon"),
        Bind<&AttributeOffect::infoShow>("Function/ShowInfo"),
        Bind<&AttributeOffect::infoUp>("Function/ShowInfo/info/baseinfo"),
        Bind<&AttributeOffect::infoDown>("Function/ShowInfo/info/completeinfo"),
        Bind<&AttributeOffect::need>("Function/needInfo/Text"),
        Bind<&AttributeOffect::infoName>("nameInfo/Text"),
        Bind<&AttributeOffect::select>("selectHero", &AttributeOffect::SelectPlayer, &AudioManager::Click),
        Bind<&AttributeOffect::attribute>("attribute", &AttributeOffect::SelectAttribute, &AudioManager::Click),
        Bind<&AttributeOffect::select_anto>("select", &AttributeOffect::Select_Anto, &AudioManager::Click),
        Bind<&AttributeOffect::select_show_anto>("select/Text"),
        Bind<&AttributeOffect::attributeContinue>("Function/ShowInfo/btn/continue", &AttributeOffect::SelectAttribute,
                                                  &AudioManager::Click),
        Bind<&AttributeOffect::attributeReplace>("Function/ShowInfo/btn/replace", &AttributeOffect::Replace,
                                                 &AudioManager::Click),
        Bind<&AttributeOffect::crt>("crt"),
    };
    return table;
}

void AttributeOffect::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // Without the template the panel still opens, but GetPlayerList and PlayerSelect build no
    // cells.
    cellTemplate_ = engine::Resources::Load<engine::Template>(Animalitem::kTemplate);
    if (!cellTemplate_) engine::Log::Error("AttributeOffect: no ring cell template");
}

void AttributeOffect::Show() {
    BasePanel::Show();
    // A hero chosen earlier is kept, and only a panel without one takes the current hero.
    // SelectPlayer relies on this when it calls Show again.
    if (!hero) hero = SumSave::crtHero;
    if (infoName != nullptr) infoName->SetText(hero ? hero->Name : std::string());
    if (need != nullptr) need->SetText("请选择洗练神环");
    if (infoShow != nullptr) infoShow->SetActive(false);
    // crtItem points at a cell of the list that GetPlayerList clears below, so it has to be reset
    // first. While it is null, NeedInfo returns early and the prompt set above stays.
    crtItem = nullptr;
    replaceValue.clear();
    if (icon != nullptr) icon->DestroyChildren();
    GetPlayerList();
    Show_Type();
}

void AttributeOffect::Hide() {
    BasePanel::Hide();
    if (infoShow != nullptr) infoShow->SetActive(false);
    SendMessageToAncestor(2, "CloseRealizationImage");
}

void AttributeOffect::SelectPlayer() {
    if (!SumSave::CrtAllHero || SumSave::CrtAllHero->size() <= 1) return;
    hero = ArrayHelper::ObtainT(*SumSave::CrtAllHero, hero);
    // Runs the full reset, so the previous hero's ring and roll don't carry over.
    Show();
}

void AttributeOffect::GetPlayerList() {
    if (crt == nullptr || !cellTemplate_) return;
    crt->DestroyChildren();
    for (int slot = 1; slot <= kRingSlots; ++slot) {
        engine::Object* made = engine::Instantiate(*cellTemplate_, crt);
        auto* cell = made->GetComponent<Animalitem>();
        if (cell == nullptr) continue;
        std::shared_ptr<Animal_Ring_VO> worn;
        if (hero && SumSave::CrtAllAnimalRings) {
            for (const auto& ring : *SumSave::CrtAllAnimalRings) {
                // The search goes on after a match: if two rings claim the same slot, the later
                // one is shown.
                if (ring && ring->HeroID == hero->HeroID && ring->Pos == slot) worn = ring;
            }
        }
        if (!worn) {
            cell->CloseOpen();
            continue;
        }
        cell->SetData(worn);
        if (cell->button != nullptr) {
            cell->button->onClick.AddListener([this, cell] {
                AudioManager::Click();
                PlayerSelect(*cell);
            });
        }
    }
}

void AttributeOffect::PlayerSelect(Animalitem& item) {
    if (infoShow != nullptr) infoShow->SetActive(false);
    // This is the cell in the list, not the enlarged copy made below, which only displays the same
    // ring.
    crtItem = &item;
    // A list rolled for another ring is never put on this one.
    replaceValue.clear();
    if (icon != nullptr && cellTemplate_) {
        icon->DestroyChildren();
        engine::Object* made = engine::Instantiate(*cellTemplate_, icon);
        if (auto* large = made->GetComponent<Animalitem>()) large->SetData(item.Data());
    }
    NeedInfo();
}

void AttributeOffect::Select_Anto() {
    // A pending roll survives a change of mode; the new mode applies to the next roll's price and
    // result.
    select_type = rules::NextRefineMode(select_type);
    Show_Type();
}

void AttributeOffect::Show_Type() {
    if (select_show_anto != nullptr) select_show_anto->SetText(rules::RefineModeLabel(select_type));
    NeedInfo();
}

void AttributeOffect::NeedInfo() {
    const auto ring = crtItem ? crtItem->Data() : nullptr;
    if (!ring) return;
    // SelectAttribute charges by the same calculation, so the price shown and the price paid
    // agree.
    const rules::RefineCost cost = rules::RefineCostOf(select_type, *ring);
    NeedList = cost.materials;
    if (need != nullptr) need->SetText(rules::RefineCostText(select_type, cost));
}

void AttributeOffect::SelectAttribute() {
    cloud::PlayerAction action("魂环炼化");
    action.Run([&] {
        const auto ring = crtItem ? crtItem->Data() : nullptr;
        if (!ring) {
            AlertDec::Show("请选择洗炼神环");
            return;
        }
        const auto& base = SumSave::UserBase;
        if (!base) return;
        const rules::RefineCost cost = rules::RefineCostOf(select_type, *ring);
        // Everything is checked before anything is taken, since the loop that removes the
        // materials doesn't test the stock again.
        const std::string refusal = rules::RefineRefusal(cost, base->Money, base->VIPDiamonds, base->Silver, HasStack);
        if (!refusal.empty()) {
            AlertDec::Show(refusal);
            return;
        }
        // This mode pays in yuanbao alone and takes neither gold nor materials.
        if (select_type == rules::kRefineYuanbao) {
            if (!framework::PayYuanbao(*this, cost.yuanbao, "")) return;
        } else {
            // The gold first: it is the part whose write the purse shows; a failed one stops here
            // before any material is taken.
            if (!framework::ChargeGold(*this, cost.gold)) return;
            for (const auto& [name, count] : cost.materials) Common::Addition::DropBag(name, -count, 3, 1);
            SendNotification(NotiList::RefreshConsumables);
        }
        // Reached only once the payment went through; each early return above leaves the earlier
        // roll in place.
        Refresh();
    });
}

void AttributeOffect::Refresh() {
    const auto ring = crtItem ? crtItem->Data() : nullptr;
    if (!ring) return;
    // The roll depends on the ring's level and the mode, not on its present attributes. It
    // overwrites an earlier roll, which is then lost, and the ring stays unchanged until Replace.
    replaceValue = rules::RollAttributes(ring->lv, select_type);
    if (infoShow != nullptr) infoShow->SetActive(true);
    ItemInfoUp();
    ItemInfoDown(replaceValue);
}

void AttributeOffect::Replace() {
    const auto ring = crtItem ? crtItem->Data() : nullptr;
    // An empty list means nothing has been rolled for this ring, and storing it would wipe the
    // ring's attributes.
    if (!ring || replaceValue.empty()) return;
    // The ring keeps its list until the new one is stored; the panel shows the ring as it is then.
    cloud::PlayerAction replace("替换属性");
    replace.SaveRecord(ring);
    replace.Run([&] {
        ring->Attribute = replaceValue;
        SendNotification(NotiList::Refresh_AnimalRings_Setting, ring);
        AlertDec::Show("神环属性替换成功");
    });
    ItemInfoUp();
}

void AttributeOffect::ItemInfoUp() {
    const auto ring = crtItem ? crtItem->Data() : nullptr;
    if (ring && infoUp != nullptr) infoUp->SetText(rules::RingDescription(*ring, ring->Attribute, true));
}

// The rolled list comes in as an argument because the ring still holds its old one, which
// ItemInfoUp shows for comparison.
void AttributeOffect::ItemInfoDown(const std::string& Attribute) {
    const auto ring = crtItem ? crtItem->Data() : nullptr;
    if (ring && infoDown != nullptr) infoDown->SetText(rules::RingDescription(*ring, Attribute, false));
}
