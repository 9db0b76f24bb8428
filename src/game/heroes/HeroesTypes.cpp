/*
 * Makes the bag, equipment and hero classes known to the engine by name, and ties each screen
 * class to its template and its place in the object tree. RegisterHeroesTypes is the single entry
 * point and runs the component step before the screen step. The names and paths are plain strings
 * that have to match the templates, so a mismatch is not caught by the compiler.
 */
#include "game/heroes/HeroesTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/heroes/Animal_RingPanels.h"
#include "game/heroes/Animalitem.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/heroes/BagGemItem.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/BagPanels.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/EquipUIItem.h"
#include "game/heroes/GemEquipPopups.h"
#include "game/heroes/HeroPanels1.h"
#include "game/heroes/House.h"
#include "game/heroes/handbook_Space.h"
#include "game/heroes/InfoItem.h"
#include "game/heroes/InventoryPopup.h"
#include "game/heroes/Panel_Bag.h"
#include "game/heroes/SelectEquipHeroItem.h"
#include "game/heroes/Select_EquipBg.h"
#include "game/heroes/GoToBattle.h"
#include "game/heroes/Panel_equip_list.h"

using engine::ComponentTypes;
using nlohmann::json;

namespace {

// The quoted name is the key, not the C++ identifier: renaming a class leaves the key as it was.
// Classes with a TemplateProperties() table pass it along so that their fields can be filled from
// a template; the others are registered by name alone. A class that gains such a table must also
// pass it here.
void RegisterComponents() {
    ComponentTypes::Register<BagItem>("BagItem");
    ComponentTypes::Register<BagConsumableItem>("BagConsumableItem");
    ComponentTypes::Register<BagGemItem>("BagGemItem");
    ComponentTypes::Register<Animalitem>("Animalitem");
    ComponentTypes::Register<Animal_RingPanels>("Animal_RingPanels");
    ComponentTypes::Register<Select_EquipBg>("Select_EquipBg");
    ComponentTypes::Register<InfoItem>("InfoItem");
    ComponentTypes::Register<SelectEquipHeroItem>("SelectEquipHeroItem");
    ComponentTypes::Register<EquipUIItem>("EquipUIItem", EquipUIItem::TemplateProperties());
    ComponentTypes::Register<InventoryPopup>("InventoryPopup", InventoryPopup::TemplateProperties());
    ComponentTypes::Register<EquipPopups>("EquipPopups", EquipPopups::TemplateProperties());
    ComponentTypes::Register<BagPanels>("BagPanels", BagPanels::TemplateProperties());
    ComponentTypes::Register<GemEquipPopups>("GemEquipPopups", GemEquipPopups::TemplateProperties());
    ComponentTypes::Register<HeroPanels1>("HeroPanels1", HeroPanels1::TemplateProperties());
    ComponentTypes::Register<House>("House", House::TemplateProperties());
    ComponentTypes::Register<handbook_info_item>("handbook_info_item");
    ComponentTypes::Register<handbook_item>("handbook_item", handbook_item::TemplateProperties());
    ComponentTypes::Register<handbook_Space>("handbook_Space", handbook_Space::TemplateProperties());
    // This screen is added right after its component type instead of in RegisterScreens, so look
    // here when changing its path.
    ScreenRegistry::Add(Screen<handbook_Space>(handbook_Space::kTemplatePath, "MainCanvas/handbook_Space"));
    ComponentTypes::Register<GoToBattle>("GoToBattle");
    ComponentTypes::Register<Panel_Bag>("Panel_Bag", Panel_Bag::TemplateProperties());
    ComponentTypes::Register<zeph_equipuiItem>("zeph_equipuiItem", zeph_equipuiItem::TemplateProperties());
    ComponentTypes::Register<Panel_equip_list>("Panel_equip_list", Panel_equip_list::TemplateProperties());
}

void RegisterScreens() {
    ScreenRegistry::Add(Screen<BagPanels>("PanelPrefab/BagPanels", "MainCanvas/BagPanels"));
    ScreenRegistry::Add(Screen<EquipPopups>("PanelPrefab/EquipPopups", "MainCanvas/EquipPopups"));
    ScreenRegistry::Add(
        Screen<GemEquipPopups>("PanelPrefab/GemEquipPopups", "MainCanvas/GemEquipPopups"));
    // The class and component are called HeroPanels1, but the template and the object in the scene
    // are called HeroPanels; the two spellings are not interchangeable.
    ScreenRegistry::Add(Screen<HeroPanels1>("PanelPrefab/HeroPanels", "MainCanvas/HeroPanels"));
    ScreenRegistry::Add(Screen<Panel_Bag>("PanelPrefab/Panel_Bag", "MainCanvas/Panel_Bag"));
    ScreenRegistry::Add(Screen<House>("PanelPrefab/House", "MainCanvas/House", {}));
    // The template path comes from the class's own constant, so it is changed there and not here.
    ScreenRegistry::Add(Screen<Animal_RingPanels>(Animal_RingPanels::kTemplate, "MainCanvas/Animal_RingPanels"));
    ScreenRegistry::Add(Screen<GoToBattle>("PanelPrefab/GoToBattle", "MainCanvas/GoToBattle"));
    // Unlike the other screens in this function, this one is placed below MenuPanel and not
    // directly under MainCanvas.
    ScreenRegistry::Add(Screen<Panel_equip_list>("PanelPrefab/Panel_equip", "MainCanvas/MenuPanel/Panel_equip"));
}

}  // namespace

void RegisterHeroesTypes() {
    RegisterComponents();
    RegisterScreens();
}
