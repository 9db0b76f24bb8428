#include "game/crafting/CraftingTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/framework/ScreenRegistry.h"

using engine::ComponentTypes;
using nlohmann::json;

void RegisterCraftingTypes() {
    ComponentTypes::Register<RedsmithPanels>(
        "RedsmithPanels",
        [](RedsmithPanels& r, const json& p) {
            r.containerPath = p.value("container", std::string());
            r.itemPrefabPath = p.value("itemPrefab", std::string());
        },
        [](const RedsmithPanels& r) { return json{{"container", r.containerPath}, {"itemPrefab", r.itemPrefabPath}}; });
    ScreenRegistry::Add(Screen<RedsmithPanels>("PanelPrefab/RedsmithPanels", "MainCanvas/Redsmith/RedsmithPanels",
                                               RedsmithPanels::BoundChildren()));
}
