/*
 * Puts the crafting components and their screens into the engine's registries through one
 * function. ComponentTypes gets a type under a string name, with a property table for the types
 * whose fields are set in the template; ScreenRegistry gets a prefab path and the screen's place
 * below the main canvas. A component is registered ahead of the screen built on it.
 */
#include "game/crafting/CraftingTypes.h"

#include "engine/ComponentTypes.h"
#include "game/crafting/BagSmithyPanels.h"
#include "game/crafting/GemShop.h"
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
    ComponentTypes::Register<GemShop>("GemShop", GemShop::TemplateProperties());
    ComponentTypes::Register<Gem_Up_Item>("Gem_Up_Item");
    ComponentTypes::Register<SynthesisPetSelect>("SynthesisPetSelect");
    ComponentTypes::Register<Special>("Special");
    ComponentTypes::Register<SynthesisPanels>("SynthesisPanels");
    ScreenRegistry::Add(Screen<SynthesisPanels>(SynthesisPanels::kTemplatePath, "MainCanvas/SynthesisPanels"));
    // The smithy sits one level deeper than the other screens here, below a Redsmith object.
    // RedsmithEntry looks for it at Redsmith/RedsmithPanels under the main canvas by default, so
    // this path and that default have to change together.
    ScreenRegistry::Add(Screen<RedsmithPanels>("PanelPrefab/RedsmithPanels", "MainCanvas/Redsmith/RedsmithPanels"));
    ComponentTypes::Register<BlacksmithPanels>("BlacksmithPanels", BlacksmithPanels::TemplateProperties());
    // Registered as a component without a screen entry of its own here.
    ComponentTypes::Register<ksmithPanels>("ksmithPanels", ksmithPanels::TemplateProperties());
    ComponentTypes::Register<JewelryPanels>("JewelryPanels", JewelryPanels::TemplateProperties());
    ComponentTypes::Register<CouturePanels>("CouturePanels", CouturePanels::TemplateProperties());
    ScreenRegistry::Add(Screen<BlacksmithPanels>(BlacksmithPanels::kTemplatePath, "MainCanvas/BlacksmithPanels"));
    ScreenRegistry::Add(Screen<JewelryPanels>(JewelryPanels::kTemplatePath, "MainCanvas/JewelryPanels"));
    ScreenRegistry::Add(Screen<CouturePanels>(CouturePanels::kTemplatePath, "MainCanvas/CouturePanels"));
    ComponentTypes::Register<WingItem>("WingItem");
    ComponentTypes::Register<select_Wing_Hero_item>("select_Wing_Hero_item");
    ComponentTypes::Register<WingPanels>("WingPanels", WingPanels::TemplateProperties());
    ScreenRegistry::Add(Screen<WingPanels>(WingPanels::kTemplatePath, "MainCanvas/WingPanels"));
}
