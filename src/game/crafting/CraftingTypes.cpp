#include "game/crafting/CraftingTypes.h"

#include "engine/ComponentTypes.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/framework/Bindings.h"

using engine::ComponentTypes;

void RegisterCraftingTypes() {
    ComponentTypes::Register<RedsmithPanels>("RedsmithPanels", RedsmithPanels::TemplateProperties());
    ScreenRegistry::Add(Screen<RedsmithPanels>("PanelPrefab/RedsmithPanels", "MainCanvas/Redsmith/RedsmithPanels"));
}
