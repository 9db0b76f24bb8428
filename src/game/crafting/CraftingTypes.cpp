#include "game/crafting/CraftingTypes.h"

#include "engine/ComponentTypes.h"
#include "game/crafting/GoldShop.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/crafting/SynthesisPanels.h"
#include "game/crafting/SynthesisPetSelect.h"
#include "game/crafting/WingPanels.h"
#include "game/framework/Bindings.h"

using engine::ComponentTypes;

void RegisterCraftingTypes() {
    ComponentTypes::Register<RedsmithPanels>("RedsmithPanels", RedsmithPanels::TemplateProperties());
    ComponentTypes::Register<BtnInfo>("BtnInfo");
    ComponentTypes::Register<SynthesisItem>("SynthesisItem");
    ComponentTypes::Register<NeedItem>("NeedItem");
    ComponentTypes::Register<GoldShop>("GoldShop");
    ComponentTypes::Register<SynthesisPetSelect>("SynthesisPetSelect");
    ComponentTypes::Register<Special>("Special");
    ComponentTypes::Register<SynthesisPanels>("SynthesisPanels");
    ScreenRegistry::Add(Screen<SynthesisPanels>(SynthesisPanels::kTemplatePath, "MainCanvas/SynthesisPanels"));
    ScreenRegistry::Add(Screen<RedsmithPanels>("PanelPrefab/RedsmithPanels", "MainCanvas/Redsmith/RedsmithPanels"));
    ComponentTypes::Register<WingItem>("WingItem");
    ComponentTypes::Register<select_Wing_Hero_item>("select_Wing_Hero_item");
    ComponentTypes::Register<WingPanels>("WingPanels", WingPanels::TemplateProperties());
    ScreenRegistry::Add(Screen<WingPanels>(WingPanels::kTemplatePath, "MainCanvas/WingPanels"));
}
