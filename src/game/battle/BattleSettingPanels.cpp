/*
 * Runs the potion settings panel, which lists shop rows behind and opens a popup where bag potions
 * are put into four kinds of slot. Opening the popup rebuilds slots and bag cells from
 * SumSave::CrtAllConsumables and SumSave::CrtBattleSetting. A press on a bag cell goes through
 * Select, and a press on a slot goes through SelectSetting, which hands that slot to the slider.
 * Both paths change the shared settings object at once, and Determine then sends it out to be
 * stored. The pointer crtBattleSetting ties the slider to one slot, so it has to be cleared before
 * that slot is destroyed.
 */
#include "game/battle/BattleSettingPanels.h"

#include <cstddef>

#include "game/battle/StageKit.h"
#include "game/framework/screens/StoreEntryView.h"
#include "game/battle/rules/PotionRules.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {
void Click() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playAudio(ClipEnum::购买物品);
}
}  // namespace

const Bindings<BattleSettingPanels>& BattleSettingPanels::Children() {
    using P = BattleSettingPanels;
    static const Bindings<BattleSettingPanels> table{
        Bind<&P::ShopContainer>("list/Scroll View/Viewport/Content"),
        Bind<&P::Realization>("Realization"),
        Bind<&P::settingBg>("Realization/setting"),
        Bind<&P::packageOffect>("packageOffect"),
        Bind<&P::pos1>("Realization/type/hp/Text"),
        Bind<&P::pos2>("Realization/type/mp/Text"),
        Bind<&P::pos3>("Realization/type/moment/Text"),
        Bind<&P::pos4>("Realization/type/auxiliary/Text"),
        Bind<&P::container>("Realization/bag/Viewport/Content"),
        Bind<&P::closeRealization>("Realization/CloseButton", &P::CloseRealization, Click),
        Bind<&P::AntoUse>("Realization/setting/AntoUse"),
        Bind<&P::determine>("Realization/determine", &P::Determine, Click),
        Bind<&P::slider>("Realization/setting/Slider"),
        Bind<&P::strengthen>("buttons/strengthen", &P::UpdateList, Click),
        BindInherited<P, &BasePanel::closeButton>("buttons/CloseButton", &P::Hide),
    };
    return table;
}

const engine::Properties<BattleSettingPanels>& BattleSettingPanels::TemplateProperties() {
    static const engine::Properties<BattleSettingPanels> table{
        engine::Field<&BattleSettingPanels::storeItemPath>("storeItem"),
        engine::Field<&BattleSettingPanels::bagItemPath>("bagItem"),
    };
    return table;
}

engine::Object* BattleSettingPanels::Pos(int kind) const {
    switch (kind) {
        case 2: return pos2;
        case 3: return pos3;
        case 4: return pos4;
        default: return pos1;
    }
}

void BattleSettingPanels::OnCreated() {
    BasePanel::OnCreated();
    // The child pointers are null until this call fills them, so everything below that uses them
    // must come after it.
    BindChildren(*this, Children());
    if (Realization) Realization->SetActive(false);
    if (packageOffect) {
        // The dialog component is fetched once here and handed to the shop rows each time they are
        // filled.
        dialog_ = packageOffect->GetComponent<StoreEntryView>();
        packageOffect->SetActive(false);
    }
    // The slider reports every change here, including the one SelectSetting causes by setting the
    // value in code.
    if (slider) slider->onValueChanged.AddListener([this](float v) { SettingAntoUse(v); });
    storeItem_ = framework::LoadTemplate(storeItemPath, DisplayText());
    bagItem_ = framework::LoadTemplate(bagItemPath, DisplayText());
}

void BattleSettingPanels::Show() {
    BasePanel::Show();
    UpdateShop();
    // Settings are requested only while none are held, so edits made in memory are not replaced by
    // opening the panel again.
    if (!SumSave::CrtBattleSetting) SendNotification(NotiList::Read_Battle_Setting);
}

void BattleSettingPanels::Hide() {
    BasePanel::Hide();
    // Closing the popup as well means the next Show starts with the shop alone.
    CloseRealization();
}

void BattleSettingPanels::UpdateShop() { framework::FillStoreRows(ShopContainer, storeItem_, dialog_); }

// Makes one slot under the place of its kind and returns it. The press handler keeps a raw pointer
// to the slot; the button sits on the slot's own object, so the two belong together.
BattleSettingItem* BattleSettingPanels::InstanceBattleSettingItem(int index, const std::shared_ptr<Bag_Consumables_VO>& item,
                                                                  int value) {
    BattleSettingItem* slot = BattleSettingItem::Create(Pos(index));
    slot->SetData(item);
    slot->Instance(value);
    auto* b = slot->object()->GetOrAddComponent<ui::Button>();
    b->onClick.AddListener([this, slot] {
        Click();
        SelectSetting(*slot);
    });
    return slot;
}

void BattleSettingPanels::UpdateList() {
    if (Realization) Realization->SetActive(true);
    // The slots are made again: the threshold panel must not edit one that is going away.
    if (settingBg != nullptr) settingBg->SetActive(false);
    // Cleared before the slots are, since SettingAntoUse would otherwise write through a pointer
    // to a removed slot.
    crtBattleSetting = nullptr;
    for (int kind = 1; kind <= 4; ++kind) framework::Clear(Pos(kind));
    framework::Clear(container);
    // Without consumables or settings the popup stays open with its slots and cells empty.
    if (!SumSave::CrtAllConsumables || SumSave::CrtAllConsumables->empty() || !SumSave::CrtBattleSetting) return;
    const BattleSettingVO& s = *SumSave::CrtBattleSetting;
    // Counts only the cells asked for, so skipped records leave no gap in the index passed to
    // MakeListCell.
    std::size_t cells = 0;
    for (const auto& item : *SumSave::CrtAllConsumables) {
        if (!item || item->stdMode != "Consume") continue;
        // One potion can be chosen for several kinds, and each match gets its own slot with that
        // kind's threshold.
        for (const auto& [kind, threshold] : battle::rules::ChosenKinds(s, item->name)) {
            InstanceBattleSettingItem(kind, item, threshold);
        }
        auto* cell = framework::MakeListCell<BagConsumableItem>(bagItem_, container, cells++);
        // A cell that could not be made costs only the cell; the slots for this item are already
        // in place.
        if (!cell) continue;
        cell->SetData(item);
        if (cell->button == nullptr) continue;
        // The record is captured by value as a shared pointer, so it outlives the loop and stays
        // valid until the press.
        cell->button->onClick.AddListener([this, item] {
            Click();
            Select(item);
        });
    }
}

// Puts a potion into the slot of its kind, taken from the potion table, then replaces only that
// slot's object. The other slots and the bag cells stay as they are.
void BattleSettingPanels::Select(const std::shared_ptr<Bag_Consumables_VO>& r) {
    if (settingBg != nullptr) settingBg->SetActive(false);
    if (!r || !SumSave::CrtBattleSetting) return;
    const battle::rules::PotionRow* row = battle::rules::Potion(r->name);
    if (row == nullptr) return;
    battle::rules::SetUser(*r);
    BattleSettingVO& s = *SumSave::CrtBattleSetting;
    // Shown for the auxiliary kind, which has no threshold in the settings; the first three kinds
    // overwrite it.
    int threshold = 100;
    switch (row->ReplyType) {
        case 1:
            // The adjusted threshold goes both into the settings and into the new slot, so the two
            // agree.
            s.hpValue = threshold = battle::rules::DefaultThreshold(1, s.hpValue);
            s.hp = r->name;
            break;
        case 2:
            s.mpValue = threshold = battle::rules::DefaultThreshold(2, s.mpValue);
            s.mp = r->name;
            break;
        case 3:
            s.momentValue = threshold = battle::rules::DefaultThreshold(3, s.momentValue);
            s.moment = r->name;
            break;
        default: s.auxiliary = r->name; break;
    }
    // Forget the edited slot only when it lies under the place about to be cleared; a slot of
    // another kind survives and may stay selected.
    if (crtBattleSetting != nullptr && crtBattleSetting->object()->parent() == Pos(row->ReplyType)) crtBattleSetting = nullptr;
    framework::Clear(Pos(row->ReplyType));
    InstanceBattleSettingItem(row->ReplyType, r, threshold);
    AlertDec::Show(battle::rules::ChoiceToast(r->name, *row, threshold));
}

void BattleSettingPanels::SelectSetting(BattleSettingItem& slot) {
    if (settingBg != nullptr) settingBg->SetActive(false);
    const auto& r = slot.Data();
    // An auxiliary potion has no threshold to edit, so the panel hidden above stays hidden.
    if (!r || r->ReplyType == 4) return;
    if (settingBg != nullptr) settingBg->SetActive(true);
    // Must be set before the slider moves: its change notice runs SettingAntoUse, which would
    // otherwise write this value into the previously selected slot.
    crtBattleSetting = &slot;
    const int value = r->antoUse;
    // The shown value first: the slider's change notice below writes the same value back.
    if (AntoUse != nullptr) AntoUse->SetText(std::to_string(value) + "%");
    if (slider != nullptr) slider->SetValue(static_cast<float>(value));
}

void BattleSettingPanels::SettingAntoUse(float value) {
    // The fraction is cut off, not rounded: 49.9 becomes 49.
    const int t = static_cast<int>(value);
    if (AntoUse != nullptr) AntoUse->SetText(std::to_string(t) + "%");
    // With no slot selected only the label follows the slider, and the settings are left alone.
    if (crtBattleSetting == nullptr || !crtBattleSetting->Data() || !SumSave::CrtBattleSetting) return;
    BattleSettingVO& s = *SumSave::CrtBattleSetting;
    switch (crtBattleSetting->Data()->ReplyType) {
        case 1: s.hpValue = t; break;
        case 2: s.mpValue = t; break;
        case 3: s.momentValue = t; break;
        default: break;
    }
    crtBattleSetting->Instance(t);
}

void BattleSettingPanels::Determine() {
    if (!SumSave::CrtBattleSetting) return;
    // Select and SettingAntoUse have already changed this object, so nothing has to be collected
    // from the widgets here.
    SendNotification(NotiList::Refresh_Battle_Setting, SumSave::CrtBattleSetting);
    AlertDec::Show("战斗设置保存成功");
    battle::Trackers::GuideTask(1011);
}

void BattleSettingPanels::CloseRealization() {
    if (Realization != nullptr) Realization->SetActive(false);
    if (settingBg != nullptr) settingBg->SetActive(false);
}
