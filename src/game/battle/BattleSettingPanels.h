#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"

class Bag_Consumables_VO;
class BattleSettingItem;
namespace ui {
class Slider;
class Text;
}  // namespace ui

// The potion settings: the potion of each slot kind (HP, MP, both, auxiliary) and the threshold of
// the first three, kept in SumSave::CrtBattleSetting and written to Base_BattleSetting on saving.
class BattleSettingPanels : public BasePanel {
public:
    engine::Object* Realization = nullptr;  // the settings popup
    engine::Object* settingBg = nullptr;    // the threshold panel inside it
    engine::Object* pos[4] = {};            // slot places of the kinds 1 to 4
    engine::Object* container = nullptr;    // the bag cells
    ui::Text* AntoUse = nullptr;
    ui::Slider* slider = nullptr;
    BattleSettingItem* crtBattleSetting = nullptr;  // the slot whose threshold is edited

    void OnCreated() override;
    void Show() override;
    void Hide() override;

    // Opens the popup and builds its slots and bag cells from the bag and the settings.
    void UpdateList();
    // Chooses a bag potion for its kind (a name outside the potion table does nothing).
    void Select(const std::shared_ptr<Bag_Consumables_VO>& record);
    void SelectSetting(BattleSettingItem& slot);
    void SettingAntoUse(float value);
    void Determine();
    void CloseRealization();

private:
    engine::Object* Child(const std::string& path);
    BattleSettingItem* InstanceBattleSettingItem(int index, const std::shared_ptr<Bag_Consumables_VO>& item, int value);
    bool created_ = false;
};
