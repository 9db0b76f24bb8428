#include "game/service/ServiceTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/service/test.h"
#include "game/service/titlePanels.h"
#include "game/service/独立面.h"

using engine::ComponentTypes;
using nlohmann::json;

void RegisterServiceTypes() {
    ComponentTypes::Register<titlePanels>("titlePanels", titlePanels::TemplateProperties());
    ComponentTypes::Register<TitleItem>("TitleItem");
    ComponentTypes::Register<TitleOffect>("TitleOffect");
    ComponentTypes::Register<独立面>("独立面");
    ComponentTypes::Register<test>("test");
    ScreenRegistry::Add(Screen<titlePanels>("PanelPrefab/HeroPanels/titlePanels", "MainCanvas/titlePanels"));
}
