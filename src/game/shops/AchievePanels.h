#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "game/shops/rules/AchieveRules.h"

class btn_item;
class db_achieve_VO;
namespace ui {
class Button;
class Text;
}  // namespace ui

// One achievement row; the row itself is the button.
class achieve_item : public framework::BoundCell<achieve_item> {
public:
    static const Bindings<achieve_item>& Children();
    ui::Text* info = nullptr;
    std::shared_ptr<db_achieve_VO> data;

    void SetData(std::shared_ptr<db_achieve_VO> value);
    // The label from the player's points and claimed stages.
    void Init();
    void Show_Info(const std::string& value);
};

// One series tab of the accordion; red while open.
class achieve_type_item : public framework::BoundCell<achieve_type_item> {
public:
    static const Bindings<achieve_type_item>& Children();
    ui::Text* info = nullptr;
    std::vector<achieve_item*> rows;

    void Show_Info(const std::string& value);
    void SetSelected(bool value);
    bool Active() const { return active_; }

private:
    bool active_ = false;
};

// The achievement screen: series tabs with their rows, the detail panel with the claim of the next
// stage, and the exchange of an achievement's points for equipment.
class AchievePanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/HeroPanels/AchievePanels";
    static constexpr const char* kRowTemplate = "PanelPrefab/HeroPanels/achieve_item";
    static constexpr const char* kTabTemplate = "PanelPrefab/HeroPanels/achieve_type_item";
    static constexpr const char* kButtonTemplate = "PanelPrefab/Item/btn_item";
    static const Bindings<AchievePanels>& Children();

    engine::Object* crt = nullptr;          // the list: tab 1, its rows, tab 2, ...
    engine::Object* crt_effect = nullptr;   // the exchange buttons
    engine::Object* show_offect = nullptr;  // the detail panel
    engine::Object* exchange_offect = nullptr;
    ui::Button* close_show_offect = nullptr;
    ui::Button* btn_receive = nullptr;
    ui::Button* btn_exchange = nullptr;
    ui::Text* show_name = nullptr;
    ui::Text* show_info = nullptr;
    achieve_item* crt_achieve_Item = nullptr;
    achieve_type_item* crt_type = nullptr;
    std::vector<achieve_type_item*> dic;

    void OnCreated() override;
    void Show() override;
    void Insace_Base_Info();
    void Select_Type(achieve_type_item* tab);
    void Select_Achieve(achieve_item* row);
    void Show_Dec();
    void CloseDetail();
    void Receive();
    void Exchange();
    void Exchange_Item(const shops::rules::AchieveOffer& offer);
    void Config_Exchange(const shops::rules::AchieveOffer& offer);

private:
    std::shared_ptr<engine::Template> rowTemplate_, tabTemplate_, buttonTemplate_;
};

// Registers the screen, its row and tab types and the screen's template paths.
void RegisterAchieveTypes();
