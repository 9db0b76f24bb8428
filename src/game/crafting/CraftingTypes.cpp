#include "game/crafting/CraftingTypes.h"

#include "engine/ComponentTypes.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/crafting/WingPanels.h"
#include "game/framework/Bindings.h"

using engine::ComponentTypes;

void RegisterCraftingTypes() {
    ComponentTypes::Register<RedsmithPanels>("RedsmithPanels", RedsmithPanels::TemplateProperties());
    ScreenRegistry::Add(Screen<RedsmithPanels>("PanelPrefab/RedsmithPanels", "MainCanvas/Redsmith/RedsmithPanels"));
    ComponentTypes::Register<WingItem>("WingItem");
    ComponentTypes::Register<select_Wing_Hero_item>("select_Wing_Hero_item");
    ComponentTypes::Register<WingPanels>("WingPanels", WingPanels::TemplateProperties());
    ScreenRegistry::Add(Screen<WingPanels>(WingPanels::kTemplatePath, "MainCanvas/WingPanels"));
}
