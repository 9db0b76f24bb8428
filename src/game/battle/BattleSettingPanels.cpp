#include "game/battle/BattleSettingPanels.h"

#include "game/battle/StageKit.h"
#include "game/battle/rules/PotionRules.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ScreenParts.h"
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

engine::Object* BattleSettingPanels::Child(const std::string& path) { return framework::FindOrCreate(object(), path); }

void BattleSettingPanels::OnCreated() {
    if (created_) return;
    created_ = true;
    BasePanel::OnCreated();
    Realization = Child("Realization");
    Realization->SetActive(false);
    settingBg = Child("Realization/setting");
    const char* places[] = {"Realization/type/hp/Text", "Realization/type/mp/Text", "Realization/type/moment/Text",
                            "Realization/type/auxiliary/Text"};
    for (int i = 0; i < 4; ++i) pos[i] = Child(places[i]);
    container = Child("Realization/bag");
    engine::Object* text = Child("Realization/setting/AntoUse");
    AntoUse = text->GetComponent<ui::Text>();
    if (AntoUse == nullptr) AntoUse = text->AddComponent<ui::Text>();
    engine::Object* bar = Child("Realization/setting/Slider");
    slider = bar->GetComponent<ui::Slider>();
    if (slider == nullptr) slider = bar->AddComponent<ui::Slider>();
    slider->SetMaxValue(100.0f);
    slider->onValueChanged.AddListener([this](float v) { SettingAntoUse(v); });
    const auto wire = [this](const char* path, auto action) {
        engine::Object* o = Child(path);
        auto* b = o->GetComponent<ui::Button>();
        if (b == nullptr) b = o->AddComponent<ui::Button>();
        b->onClick.AddListener([action] {
            Click();
            action();
        });
    };
    wire("buttons/strengthen", [this] { UpdateList(); });
    wire("Realization/CloseButton", [this] { CloseRealization(); });
    wire("Realization/determine", [this] { Determine(); });
}

void BattleSettingPanels::Show() {
    BasePanel::Show();
    if (!created_) OnCreated();
    if (!SumSave::CrtBattleSetting) SendNotification(NotiList::Read_Battle_Setting);
}

void BattleSettingPanels::Hide() {
    BasePanel::Hide();
    CloseRealization();
}

BattleSettingItem* BattleSettingPanels::InstanceBattleSettingItem(int index, const std::shared_ptr<Bag_Consumables_VO>& item,
                                                                  int value) {
    engine::Object* parent = index >= 1 && index <= 4 ? pos[index - 1] : pos[0];
    BattleSettingItem* slot = BattleSettingItem::Create(parent);
    slot->SetData(item);
    slot->Instance(value);
    auto* b = slot->object()->AddComponent<ui::Button>();
    b->onClick.AddListener([this, slot] {
        Click();
        SelectSetting(*slot);
    });
    return slot;
}

void BattleSettingPanels::UpdateList() {
    Realization->SetActive(true);
    for (engine::Object* p : pos) p->DestroyChildren();
    container->DestroyChildren();
    if (!SumSave::CrtAllConsumables || SumSave::CrtAllConsumables->empty() || !SumSave::CrtBattleSetting) return;
    const BattleSettingVO& s = *SumSave::CrtBattleSetting;
    for (const auto& item : *SumSave::CrtAllConsumables) {
        if (!item || item->stdMode != "Consume") continue;
        if (item->name == s.hp) InstanceBattleSettingItem(1, item, s.hpValue);
        if (item->name == s.mp) InstanceBattleSettingItem(2, item, s.mpValue);
        if (item->name == s.moment) InstanceBattleSettingItem(3, item, s.momentValue);
        if (item->name == s.auxiliary) InstanceBattleSettingItem(4, item, 100);
        engine::Object* cell = engine::Object::Create(item->name, container);
        cell->AddComponent<ui::Text>()->SetText(item->name + " * " + std::to_string(item->number));
        cell->AddComponent<ui::Button>()->onClick.AddListener([this, item] {
            Click();
            Select(item);
        });
    }
}

void BattleSettingPanels::Select(const std::shared_ptr<Bag_Consumables_VO>& r) {
    if (settingBg != nullptr) settingBg->SetActive(false);
    if (!r || !SumSave::CrtBattleSetting) return;
    const battle::rules::PotionRow* row = battle::rules::Potion(r->name);
    if (row == nullptr) return;
    battle::rules::SetUser(*r);
    BattleSettingVO& s = *SumSave::CrtBattleSetting;
    int threshold = 100;
    switch (row->ReplyType) {
        case 1:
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
    pos[row->ReplyType - 1]->DestroyChildren();
    InstanceBattleSettingItem(row->ReplyType, r, threshold);
    AlertDec::Show(battle::rules::ChoiceToast(r->name, *row, threshold));
}

void BattleSettingPanels::SelectSetting(BattleSettingItem& slot) {
    if (settingBg != nullptr) settingBg->SetActive(false);
    const auto& r = slot.Data();
    if (!r || r->ReplyType == 4) return;
    settingBg->SetActive(true);
    crtBattleSetting = &slot;
    const int value = r->antoUse;
    slider->SetValue(static_cast<float>(value));
    AntoUse->SetText(std::to_string(value) + "%");
}

void BattleSettingPanels::SettingAntoUse(float value) {
    const int t = static_cast<int>(value);
    if (AntoUse != nullptr) AntoUse->SetText(std::to_string(t) + "%");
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
    SendNotification(NotiList::Refresh_Battle_Setting, SumSave::CrtBattleSetting);
    AlertDec::Show("战斗设置保存成功");
    battle::Trackers::GuideTask(1011);
}

void BattleSettingPanels::CloseRealization() {
    if (Realization != nullptr) Realization->SetActive(false);
    if (settingBg != nullptr) settingBg->SetActive(false);
}
