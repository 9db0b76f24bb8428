/*
 * Makes the map battle's component classes and screens known to the engine by name. Component
 * types go to engine::ComponentTypes under a string equal to the class name, and full screens also
 * go to ScreenRegistry with two paths, one under PanelPrefab and one under MainCanvas. Rows and
 * inner panels have only the first kind of entry, because other screens hold or create them.
 */
#include "game/maps/MapsTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/maps/AttributeOffect.h"
#include "game/maps/BattleCanvas.h"
#include "game/maps/HangPanels.h"
#include "game/maps/HangSelect.h"
#include "game/maps/HideMapSelectPanels.h"
#include "game/maps/MapSelects.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Panel_DemonTower.h"
#include "game/maps/Panel_Map.h"
#include "game/maps/Panel_Trade.h"
#include "game/maps/StageDebugEntry.h"
#include "game/maps/WorldBossPanels.h"
#include "game/maps/Panel_Risk.h"
#include "game/maps/Panel_Risks.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/maps/zeph_battle_info_item.h"

// Call this before any of these types is looked up by name. The strings are the link between a
// name and its class, so renaming a class means keeping its string in step with whatever refers to
// it.
void RegisterMapsTypes() {
    engine::ComponentTypes::Register<zeph_battle_info_item>("zeph_battle_info_item");
    engine::ComponentTypes::Register<Zeph_Panel_Battle>("Zeph_Panel_Battle");
    engine::ComponentTypes::Register<Panel_Battle>("Panel_Battle");
    engine::ComponentTypes::Register<Panel_Card>("Panel_Card");
    engine::ComponentTypes::Register<Panel_Pet>("Panel_Pet");
    engine::ComponentTypes::Register<StageDebugEntry>("StageDebugEntry");
    // Both paths end in the class name, as they do for each screen added here. The type is
    // registered under that name a few lines earlier.
    ScreenRegistry::Add(Screen<Panel_Battle>("PanelPrefab/Panel_Battle", "MainCanvas/Panel_Battle"));
    engine::ComponentTypes::Register<Panel_Risk>("Panel_Risk");
    engine::ComponentTypes::Register<Panel_Map>("Panel_Map");
    engine::ComponentTypes::Register<zephmapitem>("zephmapitem");
    engine::ComponentTypes::Register<AutoMapToggle>("AutoMapToggle");
    engine::ComponentTypes::Register<anto_select_map_item>("anto_select_map_item");
    engine::ComponentTypes::Register<HangSelect>("HangSelect");
    engine::ComponentTypes::Register<MapSelects>("MapSelects");
    // A row type without a screen entry: MapSelects creates it from its item template and fetches
    // it with GetComponent<MapItem>.
    engine::ComponentTypes::Register<MapItem>("MapItem");
    ScreenRegistry::Add(Screen<MapSelects>("PanelPrefab/MapSelects", "MainCanvas/MapSelects"));
    ScreenRegistry::Add(Screen<HangSelect>("PanelPrefab/HangSelect", "MainCanvas/HangSelect"));
    ScreenRegistry::Add(Screen<Panel_Map>("PanelPrefab/Panel_Map", "MainCanvas/Panel_Map"));
    engine::ComponentTypes::Register<HangPanels>("HangPanels");
    ScreenRegistry::Add(Screen<HangPanels>("PanelPrefab/HangPanels", "MainCanvas/HangPanels"));
    engine::ComponentTypes::Register<Panel_Trade>("Panel_Trade");
    engine::ComponentTypes::Register<trade_play_item>("trade_play_item");
    engine::ComponentTypes::Register<trade_monster_item>("trade_monster_item");
    ScreenRegistry::Add(Screen<Panel_Trade>("PanelPrefab/Panel_Trade", "MainCanvas/Panel_Trade"));
    engine::ComponentTypes::Register<zephriskitem>("zephriskitem");
    engine::ComponentTypes::Register<risk_battle_info_item>("risk_battle_info_item");
    engine::ComponentTypes::Register<Panel_Risks>("Panel_Risks");
    ScreenRegistry::Add(Screen<Panel_Risks>("PanelPrefab/Panel_Risks", "MainCanvas/Panel_Risks"));
    engine::ComponentTypes::Register<BattleCanvas>("BattleCanvas");
    engine::ComponentTypes::Register<WorldBossPanels>("WorldBossPanels");
    ScreenRegistry::Add(Screen<WorldBossPanels>("PanelPrefab/WorldBossPanels", "MainCanvas/WorldBossPanels"));
    // GetIntoMap, AttributeUpLv and AttributeOffect get no screen of their own, since the hub
    // binds them as children below "Realization".
    engine::ComponentTypes::Register<GetIntoMap>("GetIntoMap");
    engine::ComponentTypes::Register<AttributeUpLv>("AttributeUpLv");
    engine::ComponentTypes::Register<AttributeOffect>("AttributeOffect");
    engine::ComponentTypes::Register<HideMapSelectPanels>("HideMapSelectPanels");
    engine::ComponentTypes::Register<Panel_DemonTower>("Panel_DemonTower");
    ScreenRegistry::Add(Screen<HideMapSelectPanels>("PanelPrefab/HideMapSelectPanels", "MainCanvas/HideMapSelectPanels"));
    ScreenRegistry::Add(Screen<Panel_DemonTower>("PanelPrefab/Panel_DemonTower", "MainCanvas/Panel_DemonTower"));
}
