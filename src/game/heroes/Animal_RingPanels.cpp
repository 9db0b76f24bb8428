/*
 * Runs the ring screen: a hero's slots, the bag, and a popup for wearing, locking or sealing one
 * ring. Redraw fills the slots through GetPlayerList and the bag through GetList. Pressing a ring
 * calls Select, which stores it in crtItem for the popup's buttons. Pressing an open slot calls
 * OpenSelect, which keeps the slot in needPos and lists the rings that fit; picking one sets
 * wearHere, so OnEquip leads to Confirm and not to the selectEquip window. After an action the
 * cells are rebuilt from SumSave by Redraw.
 */
#include "game/heroes/Animal_RingPanels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/ArrayHelper.h"
#include "game/framework/AudioManager.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/NotiList.h"
#include "game/heroes/Animalitem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/Select_EquipBg.h"
#include "game/heroes/rules/Animal_RingPanelsRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
using Rules = heroes::rules::Animal_RingPanelsRules;

namespace {

bool InBag(const std::shared_ptr<Animal_Ring_VO>& ring) {
    if (!ring || !SumSave::BagAnimalRings) return false;
    const auto& bag = *SumSave::BagAnimalRings;
    // Compares pointers, not contents: another object with the same values does not count as this
    // ring.
    return std::find(bag.begin(), bag.end(), ring) != bag.end();
}

// Queues a stack in SumSave::UserConsumables and sends nothing itself. The caller sends
// RefreshConsumables afterwards, once for however many stacks it queued.
void Pending(const std::string& material, int number) {
    auto stack = std::make_shared<Bag_Consumables_VO>();
    stack->name = material;
    stack->stdMode = "Material";
    stack->number = number;
    SumSave::UserConsumables.push_back(stack);
}

// The hero of the same id in the current list (the list is read again after some writes).
std::shared_ptr<HeroVO> Current(const std::shared_ptr<HeroVO>& hero) {
    if (!hero || !SumSave::CrtAllHero) return hero;
    for (const auto& h : *SumSave::CrtAllHero) {
        if (h && h->HeroID == hero->HeroID) return h;
    }
    // A hero that is not in the list is handed back as given, so the screen keeps its hero.
    return hero;
}

}  // namespace

const Bindings<Animal_RingPanels>& Animal_RingPanels::Children() {
    using P = Animal_RingPanels;
    // Realization/CloseButton is bound without AudioManager::Click because CloseRealization plays
    // the click itself.
    static const Bindings<P> table{
        BindInherited<P, &BasePanel::closeButton>("Content/CloseButton", &P::Hide),
        Bind<&P::heroName>("Content/name"),
        Bind<&P::NeedInfo>("Content/equipBg/need"),
        Bind<&P::numberInfo>("Content/BagBg/number"),
        Bind<&P::crt>("Content/equipBg/crt"),
        Bind<&P::bagCrt>("Content/BagBg/Scroll/Viewport/Content"),
        Bind<&P::allSeal>("Content/btn/AllSeal", &P::AllSealBagAnimal, &AudioManager::Click),
        Bind<&P::selectHero>("Content/btn/select", &P::SelectPlayer, &AudioManager::Click),
        Bind<&P::Realization>("Realization"),
        Bind<&P::realizationIcon>("Realization/icon"),
        Bind<&P::info>("Realization/info"),
        Bind<&P::realizationClose>("Realization/CloseButton", &P::CloseRealization),
        Bind<&P::functions>("Realization/Function"),
        Bind<&P::lockButton>("Realization/Function/lock", &P::LockOn, &AudioManager::Click),
        Bind<&P::lockText>("Realization/Function/lock/Text"),
        Bind<&P::sealButton>("Realization/Function/seal", &P::SealBagAnimal, &AudioManager::Click),
        Bind<&P::equipButton>("Realization/Function/equip", &P::OnEquip, &AudioManager::Click),
        Bind<&P::selectEquip>("Select_EquipBg"),
    };
    return table;
}

void Animal_RingPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // Loaded once and used for the slot cells, the bag cells and the large cell of the popup.
    cellTemplate_ = framework::LoadTemplate(Animalitem::kTemplate, "Animal_RingPanels");
    // The message "Show" runs Redraw and not the method Show, so a refresh by message does not
    // repeat the opening hint.
    RegisterMethod("Show", [this] { Redraw(); });
}

void Animal_RingPanels::Show() {
    BasePanel::Show();
    // Has to come before the check below, as it fills in hero, on which AnySlotOpen depends.
    Redraw();
    // Said when the screen opens, not again on every redraw after an action; and only while no
    // slot is open to the hero, or it would contradict the open slot's own requirement.
    if (SumSave::GreenhandGuide_User && SumSave::GreenhandGuide_User->taskorder < 16 && !AnySlotOpen()) {
        AlertDec::Show("等待到达10级，开启神环");
    }
}

// Asks the same Rules::Slots as DrawSlots, so the answer agrees with the row on screen. A worn
// slot does not count as open, and without a hero the answer is false.
bool Animal_RingPanels::AnySlotOpen() const {
    if (!hero) return false;
    const Rules::Rings* worn = SumSave::CrtAllAnimalRings ? &*SumSave::CrtAllAnimalRings : nullptr;
    const Rules::SlotRow row = Rules::Slots(hero->HeroID, hero->Lv, worn);
    return std::any_of(row.slots.begin(), row.slots.end(),
                       [](const Rules::Slot& slot) { return slot.state == Rules::Slot::State::Open; });
}

void Animal_RingPanels::Redraw() {
    // The popup closes on each redraw, since its ring may have left the bag or moved to a slot.
    if (Realization != nullptr) Realization->SetActive(false);
    if (!SumSave::BagAnimalRings) SendNotification(NotiList::Read_AnimalRings_Setting);
    // Fills in a missing choice and no more, so a hero picked with SelectPlayer survives redraws.
    // Current then swaps in that hero's object from the present list.
    if (!hero) hero = SumSave::crtHero;
    hero = Current(hero);
    if (heroName != nullptr) heroName->SetText(hero ? hero->Name : std::string());
    GetPlayerList();
    GetList();
}

void Animal_RingPanels::Hide() {
    BasePanel::Hide();
    if (crtItem) crtItem->Show = false;
    if (selectEquip != nullptr) selectEquip->Hide();
}

// Rebuilds the holder with a cell per slot and keeps the two callbacks for later presses. The
// returned count comes from the rules' row and not from the cells, so a cell that could not be
// made does not lower it. A missing holder or template gives 0.
int Animal_RingPanels::DrawSlots(engine::Object* holder, const std::shared_ptr<engine::Template>& cell,
                                 const HeroVO* hero, bool hideTips, const std::function<void(Animalitem&)>& onWorn,
                                 const std::function<void(Animalitem&)>& onOpen) {
    framework::Clear(holder);
    if (holder == nullptr || !cell) return 0;
    const Rules::Rings* worn = SumSave::CrtAllAnimalRings ? &*SumSave::CrtAllAnimalRings : nullptr;
    const Rules::SlotRow row = hero ? Rules::Slots(hero->HeroID, hero->Lv, worn) : Rules::SlotRow{};
    // Slots count from 1 but cells and row.slots from 0: slot 1 is row.slots[0] and takes the cell
    // index 0.
    for (int slot = 1; slot <= Rules::kSlots; ++slot) {
        Animalitem* made = framework::MakeListCell<Animalitem>(cell, holder, static_cast<std::size_t>(slot - 1));
        if (made == nullptr) continue;
        if (hideTips) made->HideText();
        const Rules::Slot& state = row.slots[static_cast<std::size_t>(slot - 1)];
        switch (state.state) {
            case Rules::Slot::State::Worn:
                // More than one ring in a slot (rows written elsewhere): the cell keeps the last.
                for (const auto& ring : state.rings) made->SetData(ring);
                // onWorn is copied into the listener because the press comes after this call has
                // returned; made is the cell the button belongs to.
                if (made->button != nullptr) made->button->onClick.AddListener([made, onWorn] { onWorn(*made); });
                break;
            case Rules::Slot::State::Open:
                made->OpenIndex(slot);
                if (made->button != nullptr) made->button->onClick.AddListener([made, onOpen] { onOpen(*made); });
                break;
            // A closed slot gets no listener here, so pressing it runs neither callback.
            case Rules::Slot::State::Closed: made->CloseOpen(); break;
        }
    }
    return row.worn;
}

void Animal_RingPanels::GetPlayerList() {
    const int worn = DrawSlots(
        crt, cellTemplate_, hero.get(), true,
        [this](Animalitem& cell) {
            AudioManager::Click();
            // false hides the lock, seal and equip buttons, so a worn ring can be looked at but
            // not acted on from the popup.
            Select(cell, false);
        },
        [this](Animalitem& cell) {
            AudioManager::Click();
            OpenSelect(cell);
        });
    if (NeedInfo != nullptr) NeedInfo->SetText(Rules::NeedText(worn));
}

void Animal_RingPanels::GetList() {
    framework::Clear(bagCrt);
    // A bag that has not been read counts as 0 and takes the same path as an empty one.
    const std::size_t count = SumSave::BagAnimalRings ? SumSave::BagAnimalRings->size() : 0;
    if (numberInfo != nullptr) numberInfo->SetText(std::to_string(count) + "/" + std::to_string(SumSave::MaxAnimals));
    if (count == 0) {
        // The hint rises clear of the slot row: after the last ring is worn, that row shows it.
        std::vector<ui::Rect> keepClear;
        if (crt != nullptr) keepClear.push_back(ui::WorldRect(crt));
        AlertDec::Show("击败困魔镜炼妖阁中的生肖兽必定掉落魂环", std::move(keepClear));
        return;
    }
    // The loop runs over a copy, so it stays valid if SumSave's list is replaced while the cells
    // are made.
    const auto bag = *SumSave::BagAnimalRings;
    for (std::size_t i = 0; i < bag.size(); ++i) {
        Animalitem* cell = framework::MakeListCell<Animalitem>(cellTemplate_, bagCrt, i);
        // A missing template or holder would fail for the remaining rings too, so the loop ends
        // here.
        if (cell == nullptr) return;
        cell->SetData(bag[i]);
        if (cell->button != nullptr) {
            cell->button->onClick.AddListener([this, cell] {
                AudioManager::Click();
                Select(*cell, true);
            });
        }
    }
}

void Animal_RingPanels::OpenSelect(Animalitem& item) {
    AlertDec::Show("请选择需要佩戴神环");
    // Keeps its value until another open slot is pressed; wearHere decides whether a press of the
    // equip button uses it.
    needPos = item.index;
    framework::Clear(bagCrt);
    if (!SumSave::BagAnimalRings || SumSave::BagAnimalRings->empty()) return;
    const auto bag = *SumSave::BagAnimalRings;
    std::size_t listed = 0;
    for (const auto& ring : bag) {
        // A slot takes rings up to its own number: for slot 3 a ring of lv 3 is listed and one of
        // lv 4 is skipped.
        if (!ring || ring->lv > needPos) continue;
        Animalitem* cell = framework::MakeListCell<Animalitem>(cellTemplate_, bagCrt, listed++);
        if (cell == nullptr) return;
        cell->SetData(ring);
        if (cell->button != nullptr) {
            cell->button->onClick.AddListener([this, cell] {
                AudioManager::Click();
                // Must run before the two steps below, because Select resets wearHere and, given
                // false, hides the equip button. Lock and seal stay hidden for this choice.
                Select(*cell, false);
                // The listed rings fit the slot: the popup offers to wear one there.
                wearHere = true;
                if (equipButton != nullptr) equipButton->object()->SetActive(true);
            });
        }
    }
}

// Makes the cell's ring the current one and fills the popup with it. exsit is true for a ring
// pressed in the plain bag list, which brings up all three buttons. An empty cell clears crtItem
// and leaves the popup as it is.
void Animal_RingPanels::Select(Animalitem& item, bool exsit) {
    if (crtItem) crtItem->Show = false;
    crtItem = item.Data();
    // Drops an earlier slot choice, so a ring picked from the plain bag list goes to the
    // selectEquip window and not straight into needPos.
    wearHere = false;
    if (!crtItem) return;
    crtItem->Show = true;
    if (Realization != nullptr) Realization->SetActive(true);
    for (ui::Button* b : {sealButton, lockButton, equipButton}) {
        if (b != nullptr) b->object()->SetActive(exsit);
    }
    // OverLap 1 means locked, and the button names the opposite action: a locked ring offers "解锁".
    if (lockText != nullptr) lockText->SetText(crtItem->OverLap == 1 ? "解锁" : "锁定");
    framework::Clear(realizationIcon);
    if (Animalitem* large = framework::MakeCell<Animalitem>(cellTemplate_, realizationIcon)) large->SetData(crtItem);
    if (info != nullptr) info->SetText(Rules::ItemInfo(*crtItem));
    // The flag sits on the shared ring record, so it is raised just while the popup is drawn and
    // does not linger for later cells.
    crtItem->Show = false;
}

void Animal_RingPanels::CloseRealization() {
    AudioManager::Click();
    if (Realization != nullptr) Realization->SetActive(false);
}

void Animal_RingPanels::LockOn() {
    const auto ring = crtItem;
    if (!ring) return;
    // The old value is kept because the message below is chosen after the flip. Any value other
    // than 1 counts as unlocked and becomes 1.
    const int before = ring->OverLap;
    ring->OverLap = before == 1 ? 0 : 1;
    AlertDec::Show(before == 1 ? "已解锁" : "已锁定");
    SendNotification(NotiList::Refresh_AnimalRings_Setting, ring);
    CloseRealization();
    Redraw();
}

void Animal_RingPanels::SealBagAnimal() {
    // Tells the code after Run whether a delete was tried, as a return inside the lambda leaves
    // just the lambda. With no ring, a locked ring or one outside the bag it stays false, and the
    // popup remains open.
    bool sent = false;
    cloud::PlayerAction action("魂环封印");
    action.Run([&] {
        const auto ring = crtItem;
        if (!ring) return;
        if (ring->OverLap == 1) {
            AlertDec::Show("锁定神环,不可回收");
            return;
        }
        // A ring that has already left the bag stops here, so a repeated press cannot grant its
        // material twice.
        if (!InBag(ring)) return;
        const std::string material = Rules::RecycleMaterial(ring->InitialGrow);
        // The ring's row goes first: the material is granted only once it is gone, so a failed
        // delete gives nothing.
        sent = true;
        SendNotification(NotiList::Delete_AnimalRings_Setting, std::vector<std::shared_ptr<Animal_Ring_VO>>{ring});
        if (!InBag(ring)) {
            AlertDec::Show("回收获得" + material + " * 1");
            Pending(material, 1);
            SendNotification(NotiList::RefreshConsumables);
        }
    });
    // Also after a failure: the popup closes and the bag shows the rows as they are.
    if (!sent) return;
    CloseRealization();
    Redraw();
}

void Animal_RingPanels::AllSealBagAnimal() {
    // The recycling waits for the box's callback, which captures this, so the panel must outlive
    // the open box.
    Alert::Show("回收魂环", "请确认是否全部回收", [this](const std::any&) { ConfirmDeletes(); });
}

void Animal_RingPanels::ConfirmDeletes() {
    cloud::PlayerAction action("魂环回收");
    action.Run([&] {
        const Rules::Recycle recycle = Rules::RecycleAll(SumSave::BagAnimalRings ? &*SumSave::BagAnimalRings : nullptr);
        if (recycle.rings.empty()) {
            AlertDec::Show("暂无可回收神环");
            return;
        }
        // The rows go in one transaction: either every collected ring left the bag or none did, and
        // only then is the material granted.
        SendNotification(NotiList::Delete_AnimalRings_Setting, recycle.rings);
        if (std::none_of(recycle.rings.begin(), recycle.rings.end(), InBag)) {
            const auto& materials = Rules::Materials();
            // counts and Materials() share their index: counts[2] = 3 queues one stack of three of
            // materials[2], and a count of 0 queues nothing.
            for (std::size_t i = 0; i < materials.size(); ++i) {
                if (recycle.counts[i] > 0) Pending(materials[i], recycle.counts[i]);
            }
            if (!SumSave::UserConsumables.empty()) SendNotification(NotiList::RefreshConsumables);
            // The text is built now and stored in the callback, since recycle is local and may be
            // gone by the time the callback runs.
            framework::HeldToasts::WhenLanded([text = Rules::RecycleText(recycle)] { Alert::Show("回收神环", text); });
        }
    });
    Redraw();
}

void Animal_RingPanels::OnEquip() {
    if (!crtItem) return;
    // With wearHere set the slot is already known and a confirmation is enough; otherwise the hero
    // and the ring are passed to selectEquip.
    if (wearHere) {
        Alert::Show(Select_EquipBg::kConfirmTitle, Select_EquipBg::kConfirmText, [this](const std::any&) { Confirm(); });
        return;
    }
    if (selectEquip == nullptr) return;
    selectEquip->Show(hero, crtItem);
    CloseRealization();
}

void Animal_RingPanels::Confirm() {
    // The ring, hero and slot are read when the box is answered, not when it opened, so they are
    // checked here. Slots count from 1, so a needPos of 0 names none. The popup closes and the
    // screen redraws whether or not Wear ran.
    if (crtItem && hero && needPos > 0) Select_EquipBg::Wear(*this, crtItem, *hero, needPos);
    CloseRealization();
    Redraw();
}

void Animal_RingPanels::SelectPlayer() {
    // With one hero or none there is nobody to switch to.
    if (!SumSave::CrtAllHero || SumSave::CrtAllHero->size() <= 1) return;
    // hero was matched to this list by Current in the last Redraw. Should the result be null, the
    // Redraw below falls back to SumSave::crtHero.
    hero = ArrayHelper::ObtainT(*SumSave::CrtAllHero, hero);
    Redraw();
}
