#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class Bag_Consumables_VO;
class BattleSettingItem;
class StoreEntryView;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

// The potion settings: the potion of each slot kind (HP, MP, both, auxiliary) and the threshold of
// the first three, kept in SumSave::CrtBattleSetting and written to Base_BattleSetting on saving;
// beside them the consumables of the NPC shop, bought through its buy dialog.
class BattleSettingPanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/BattleSettingPanels";
    static const Bindings<BattleSettingPanels>& Children();
    static const engine::Properties<BattleSettingPanels>& TemplateProperties();

    engine::Object* ShopContainer = nullptr;  // the shop rows
    engine::Object* Realization = nullptr;    // the settings popup
    engine::Object* settingBg = nullptr;      // the threshold panel inside it
    engine::Object* packageOffect = nullptr;  // the buy dialog
    engine::Object* pos1 = nullptr;           // slot places of the kinds 1 to 4
    engine::Object* pos2 = nullptr;
    engine::Object* pos3 = nullptr;
    engine::Object* pos4 = nullptr;
    engine::Object* container = nullptr;      // the bag cells
    ui::Button* closeRealization = nullptr;
    ui::Text* AntoUse = nullptr;
    ui::Button* determine = nullptr;
    ui::Slider* slider = nullptr;
    ui::Button* strengthen = nullptr;
    BattleSettingItem* crtBattleSetting = nullptr;  // the slot whose threshold is edited

    // Template properties: the shop row and the bag cell.
    std::string storeItemPath = "PanelPrefab/Item/StoreItem";
    std::string bagItemPath = "PanelPrefab/Item/BagConsumableItem";

    void OnCreated() override;
    void Show() override;
    void Hide() override;

    // The shop's consumables as rows; a press shows the buy dialog.
    void UpdateShop();
    // Opens the popup and builds its slots and bag cells from the bag and the settings.
    void UpdateList();
    // Chooses a bag potion for its kind (a name outside the potion table does nothing).
    void Select(const std::shared_ptr<Bag_Consumables_VO>& record);
    void SelectSetting(BattleSettingItem& slot);
    void SettingAntoUse(float value);
    void Determine();
    void CloseRealization();

    // The slot place of a kind (1 to 4; any other kind the first).
    engine::Object* Pos(int kind) const;

private:
    BattleSettingItem* InstanceBattleSettingItem(int index, const std::shared_ptr<Bag_Consumables_VO>& item, int value);
    StoreEntryView* dialog_ = nullptr;
    std::shared_ptr<engine::Template> storeItem_;
    std::shared_ptr<engine::Template> bagItem_;
};
