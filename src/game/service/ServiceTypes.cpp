#include "game/service/ServiceTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/ScreenRegistry.h"
#include "game/service/test.h"
#include "game/service/titlePanels.h"
#include "game/service/独立面.h"

using engine::ComponentTypes;
using nlohmann::json;

void RegisterServiceTypes() {
    ComponentTypes::Register<titlePanels>(
        "titlePanels",
        [](titlePanels& t, const json& p) {
            t.containerPath = p.value("container", std::string());
            t.itemPrefabPath = p.value("itemPrefab", std::string());
        },
        [](const titlePanels& t) { return json{{"container", t.containerPath}, {"itemPrefab", t.itemPrefabPath}}; });
    ComponentTypes::Register<TitleItem>("TitleItem");
    ComponentTypes::Register<TitleOffect>("TitleOffect");
    ComponentTypes::Register<独立面>("独立面");
    ComponentTypes::Register<test>("test");
    ScreenRegistry::Add(
        Screen<titlePanels>("PanelPrefab/HeroPanels/titlePanels", "MainCanvas/titlePanels", titlePanels::BoundChildren()));
}
