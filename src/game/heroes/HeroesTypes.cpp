#include "game/heroes/HeroesTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/ScreenRegistry.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/heroes/BagGemItem.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/BagPanels.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/EquipUIItem.h"
#include "game/heroes/GemEquipPopups.h"
#include "game/heroes/HeroPanels1.h"
#include "game/heroes/House.h"
#include "game/heroes/InfoItem.h"
#include "game/heroes/InventoryPopup.h"
#include "game/heroes/Panel_Bag.h"
#include "game/heroes/SelectEquipHeroItem.h"

using engine::ComponentTypes;
using nlohmann::json;

namespace {

std::string S(const json& p, const char* key) { return p.value(key, std::string()); }

void RegisterComponents() {
    ComponentTypes::Register<BagItem>("BagItem");
    ComponentTypes::Register<BagConsumableItem>("BagConsumableItem");
    ComponentTypes::Register<BagGemItem>("BagGemItem");
    ComponentTypes::Register<InfoItem>("InfoItem");
    ComponentTypes::Register<SelectEquipHeroItem>("SelectEquipHeroItem");
    ComponentTypes::Register<EquipUIItem>(
        "EquipUIItem",
        [](EquipUIItem& e, const json& p) {
            e.itemPrefabPath = S(p, "itemPrefab");
            e.equip_type_index = p.value("equip_type_index", 0);
        },
        [](const EquipUIItem& e) { return json{{"itemPrefab", e.itemPrefabPath}, {"equip_type_index", e.equip_type_index}}; });
    ComponentTypes::Register<InventoryPopup>(
        "InventoryPopup", [](InventoryPopup& i, const json& p) { i.itemPrefabPath = S(p, "itemPrefab"); },
        [](const InventoryPopup& i) { return json{{"itemPrefab", i.itemPrefabPath}}; });
    ComponentTypes::Register<EquipPopups>(
        "EquipPopups",
        [](EquipPopups& e, const json& p) {
            e.itemPrefabPath = S(p, "itemPrefab");
            e.starPath = S(p, "star");
            e.starPosPath = S(p, "starPos");
        },
        [](const EquipPopups& e) { return json{{"itemPrefab", e.itemPrefabPath}, {"star", e.starPath}, {"starPos", e.starPosPath}}; });
    ComponentTypes::Register<BagPanels>(
        "BagPanels",
        [](BagPanels& b, const json& p) {
            b.containerPath = S(p, "container");
            b.equipPrefabPath = S(p, "equipPrefab");
            b.consumablePrefabPath = S(p, "consumablePrefab");
        },
        [](const BagPanels& b) {
            return json{{"container", b.containerPath}, {"equipPrefab", b.equipPrefabPath}, {"consumablePrefab", b.consumablePrefabPath}};
        });
    ComponentTypes::Register<GemEquipPopups>(
        "GemEquipPopups",
        [](GemEquipPopups& g, const json& p) {
            g.crtShowGemPath = S(p, "crtShowGem");
            g.crtSelectHeroPath = S(p, "crtSelectHero");
            g.gemPrefabPath = S(p, "gemPrefab");
            g.heroPrefabPath = S(p, "heroPrefab");
        },
        [](const GemEquipPopups& g) {
            return json{{"crtShowGem", g.crtShowGemPath}, {"crtSelectHero", g.crtSelectHeroPath},
                        {"gemPrefab", g.gemPrefabPath}, {"heroPrefab", g.heroPrefabPath}};
        });
    ComponentTypes::Register<HeroPanels1>(
        "HeroPanels1",
        [](HeroPanels1& h, const json& p) {
            h.attributePath = S(p, "crt_info_attribute");
            h.rowPrefabPath = S(p, "rowPrefab");
        },
        [](const HeroPanels1& h) { return json{{"crt_info_attribute", h.attributePath}, {"rowPrefab", h.rowPrefabPath}}; });
    ComponentTypes::Register<House>(
        "House",
        [](House& h, const json& p) {
            h.bagContainerPath = S(p, "bagContainer");
            h.houseContainerPath = S(p, "houseContainer");
            h.itemPrefabPath = S(p, "itemPrefab");
        },
        [](const House& h) {
            return json{{"bagContainer", h.bagContainerPath}, {"houseContainer", h.houseContainerPath}, {"itemPrefab", h.itemPrefabPath}};
        });
    ComponentTypes::Register<Panel_Bag>(
        "Panel_Bag",
        [](Panel_Bag& b, const json& p) {
            b.containerPath = S(p, "container");
            b.equipPrefabPath = S(p, "equipPrefab");
            b.consumablePrefabPath = S(p, "consumablePrefab");
            b.gemPrefabPath = S(p, "gemPrefab");
            b.attributeHolderPath = S(p, "crt_info_attribute");
            b.rowPrefabPath = S(p, "rowPrefab");
            b.crtWingPath = S(p, "crtWing");
            b.crtAgePath = S(p, "crtAge");
            b.checkAttributePath = S(p, "CheckAttribute");
            b.transHeroPath = S(p, "TransHero");
        },
        [](const Panel_Bag& b) {
            return json{{"container", b.containerPath},       {"equipPrefab", b.equipPrefabPath},
                        {"consumablePrefab", b.consumablePrefabPath}, {"gemPrefab", b.gemPrefabPath},
                        {"crt_info_attribute", b.attributeHolderPath}, {"rowPrefab", b.rowPrefabPath},
                        {"crtWing", b.crtWingPath},           {"crtAge", b.crtAgePath},
                        {"CheckAttribute", b.checkAttributePath}, {"TransHero", b.transHeroPath}};
        });
}

void RegisterScreens() {
    ScreenRegistry::Add(Screen<BagPanels>("PanelPrefab/BagPanels", "MainCanvas/BagPanels", BagPanels::BoundChildren()));
    ScreenRegistry::Add(Screen<EquipPopups>("PanelPrefab/EquipPopups", "MainCanvas/EquipPopups", EquipPopups::BoundChildren()));
    ScreenRegistry::Add(
        Screen<GemEquipPopups>("PanelPrefab/GemEquipPopups", "MainCanvas/GemEquipPopups", GemEquipPopups::BoundChildren()));
    ScreenRegistry::Add(Screen<HeroPanels1>("PanelPrefab/HeroPanels", "MainCanvas/HeroPanels", HeroPanels1::BoundChildren()));
    ScreenRegistry::Add(Screen<Panel_Bag>("PanelPrefab/Panel_Bag", "MainCanvas/Panel_Bag", Panel_Bag::BoundChildren()));
    ScreenRegistry::Add(Screen<House>("PanelPrefab/House", "MainCanvas/House", {}));
}

}  // namespace

void RegisterHeroesTypes() {
    RegisterComponents();
    RegisterScreens();
}
