/*
 * Lets the player choose which of a hero's slots a bag ring goes into, asks for confirmation and
 * then wears it. Show keeps the hero and the ring, and taps on filled and open slots both end in
 * Choose, which checks the slot and parks it in needPos. The confirmation callback reads those
 * three members later, so they have to stay unchanged while the dialog is open. Wear does the
 * change itself from its arguments alone, so it works without an open chooser.
 */
#include "game/heroes/Select_EquipBg.h"

#include <algorithm>

#include "engine/Object.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/heroes/Animal_RingPanels.h"
#include "game/heroes/Animalitem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Animal_RingPanelsRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<Select_EquipBg>& Select_EquipBg::Children() {
    static const Bindings<Select_EquipBg> table{
        Bind<&Select_EquipBg::crt>("crt"),
        Bind<&Select_EquipBg::CLose>("CloseButton", &Select_EquipBg::Hide),
    };
    return table;
}

void Select_EquipBg::OnCreated() {
    BindChildren(*this, Children());
    cellTemplate_ = framework::LoadTemplate(Animalitem::kTemplate, "Select_EquipBg");
}

void Select_EquipBg::Show(std::shared_ptr<HeroVO> basehero, std::shared_ptr<Animal_Ring_VO> item) {
    hero = std::move(basehero);
    ring = std::move(item);
    object()->SetActive(true);
    GetPlayerList();
}

void Select_EquipBg::Hide() { object()->SetActive(false); }

void Select_EquipBg::GetPlayerList() {
    Animal_RingPanels::DrawSlots(
        crt, cellTemplate_, hero.get(), false, [this](Animalitem& cell) { PlayerSelect(cell); },
        [this](Animalitem& cell) { OpenSelect(cell); });
}

// A filled cell gives the position stored in its ring, an open cell its own index; a cell without
// data falls back to slot 0 and leaves the decision to FitsSlot.
void Select_EquipBg::PlayerSelect(Animalitem& item) { Choose(item.Data() ? item.Data()->Pos : 0); }

void Select_EquipBg::OpenSelect(Animalitem& item) { Choose(item.index); }

void Select_EquipBg::Choose(int slot) {
    if (!ring) return;
    if (!heroes::rules::Animal_RingPanelsRules::FitsSlot(slot, ring->lv)) {
        AlertDec::Show("当前位置不可装备");
        return;
    }
    needPos = slot;
    OnEquip();
}

void Select_EquipBg::OnEquip() {
    Alert::Show(kConfirmTitle, kConfirmText, [this](const std::any&) { Confirm(); });
}

// The result of Wear is not looked at: the chooser closes and the parent redraws whether or not
// the ring moved.
void Select_EquipBg::Confirm() {
    if (ring && hero) Wear(*this, ring, *hero, needPos);
    CloseRealization();
}

bool Select_EquipBg::Wear(MVC::BaseMono& sender, const std::shared_ptr<Animal_Ring_VO>& ring, const HeroVO& hero,
                          int pos) {
    // Only a bag ring is worn from here; the proxy would otherwise move a ring it never held.
    const auto& bag = SumSave::BagAnimalRings;
    if (!ring || !bag || std::find(bag->begin(), bag->end(), ring) == bag->end()) return false;
    const std::string heroId = ring->HeroID;
    const int before = ring->Pos;
    // The ring itself is the message, so its new hero and slot must be written before the send.
    ring->HeroID = hero.HeroID;
    ring->Pos = pos;
    sender.SendNotification(NotiList::On_Equip_Animal, ring);
    // Success is read from the worn list by pointer, so the handler has to put this same object
    // there before the send returns.
    const auto& worn = SumSave::CrtAllAnimalRings;
    if (!worn || std::find(worn->begin(), worn->end(), ring) == worn->end()) {
        // The rows did not move: the ring stays a bag ring in memory too.
        ring->HeroID = heroId;
        ring->Pos = before;
        return false;
    }
    sender.SendNotification(NotiList::UpdateAnimalRingPower);
    return true;
}

void Select_EquipBg::CloseRealization() {
    Hide();
    if (engine::Object* parent = object()->parent()) parent->SendMessage("Show");
}
