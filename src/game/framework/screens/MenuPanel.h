#pragma once

#include <map>
#include <vector>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class ResourcesItem;

// The kinds of counters of the main menu's resource bar.
enum class CurrencyEnum {
    Hero = 0,
    Money = 1,
    Gold = 2,
    Physical = 3,
    MilitaryExploits = 4,
    SilverCoin = 5,
    Equip = 6,
};

// The main menu: the resource bar (hero name, gold, silver) and the buttons to the game's
// screens. The component is added to the main canvas's "MenuPanel" object at the end of the
// sign-in ("加载主界面的数据"), which holds the menu's widgets from the scene.
class MenuPanel : public BasePanel {
public:
    static constexpr const char* kResourcesItemPath = "PanelPrefab/Item/ResourcesItem";
    // The novice guide's bar (its tracker and bar are added on start) and the holder of the
    // welfare-task tracker.
    static constexpr const char* kGreenhandGuidePath = "GreenhandGuide";
    static constexpr const char* kWelfareActivityTaskPath = "WelfareActivityTask";
    // The holder of the menu's buttons: a grid of rows of five in the scroll view "Buttons",
    // which scrolls (drag or wheel) once the rows do not fit.
    static constexpr const char* kButtonsPath = "Buttons/Viewport/Content";
    // The children the menu binds, with their widgets.
    static const Bindings<MenuPanel>& Children();

    std::map<CurrencyEnum, engine::Ref<ResourcesItem>> ResourcesInfoList;
    engine::Ref<engine::Object> resParent;
    // The worn-equipment list (heroes' `Panel_equip_list`); it answers the message "Refresh".
    static constexpr const char* kEquipsPath = "Panel_equip";
    engine::Ref<engine::Object> Equips;

    // Replaces the base hook: no mask or close button. Installs the counter redraw for the
    // currency operations.
    void OnCreated() override;
    // The three counters, from the game state at this moment; then the guide's tracker and bar
    // and the welfare-task tracker.
    void OnStarted() override;
    // Each show asks for a fresh server-data connection.
    void OnShown() override;
    void OnDestroyed() override;

    // Redraws the worn-equipment list and shows the map battle of the child "zeph_Panel_battle"
    // while hero records exist.
    void Instance_Hero();
    void RefreshEquips();
    static constexpr const char* kMapBattlePath = "zeph_Panel_battle";
    // The idle-reward screen under the main canvas, shown with the menu while time away can be paid.
    static constexpr const char* kHangPanelsPath = "HangPanels";

    void InitResourceList();
    // Redraws the counter of that kind from the game state, when the bar has one.
    void UpdateCurrency(CurrencyEnum kind);
    // The same on the menu that exists now (the last one created); nothing while there is none.
    // The composition root points the currency hook here.
    static void UpdateShownCurrency(int kind);
};
