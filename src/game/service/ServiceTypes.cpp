/*
 * Makes the service components known by name and registers the screens built from them. A
 * component with settings of its own is registered together with its property table, the others by
 * name alone. Screens are then added as a pair of template path and place under MainCanvas. In
 * this function the component type of a screen is registered before the screen itself.
 */
#include "game/service/ServiceTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"
#include "game/service/BookItem.h"
#include "game/service/BookStores.h"
#include "game/service/PetItem.h"
#include "game/service/PetPanels.h"
#include "game/service/SkillItem.h"
#include "game/service/SkillOffect.h"
#include "game/service/SkillPanels.h"
#include "game/service/test.h"
#include "game/service/titlePanels.h"
#include "game/service/服务中心.h"
#include "game/service/OfficeHall.h"
#include "game/service/jnItem.h"
#include "game/service/rank_item.h"
#include "game/service/独立面.h"

using engine::ComponentTypes;
using nlohmann::json;

void RegisterServiceTypes() {
    // The string is the name the type is registered under, separate from the C++ name, so renaming
    // a class does not require changing it.
    ComponentTypes::Register<SkillItem>("SkillItem");
    ComponentTypes::Register<BookItem>("BookItem");
    ComponentTypes::Register<SkillOffect>("SkillOffect");
    ComponentTypes::Register<SkillPanels>("SkillPanels", SkillPanels::TemplateProperties());
    // The variant reads the properties of the screen it varies.
    ComponentTypes::Register<HandBookPanels>(
        "HandBookPanels",
        [](HandBookPanels& h, const json& p) { engine::LoadProperties(SkillPanels::TemplateProperties(), static_cast<SkillPanels&>(h), p); },
        [](const HandBookPanels& h) { return engine::SaveProperties(SkillPanels::TemplateProperties(), static_cast<const SkillPanels&>(h)); });
    ComponentTypes::Register<BookStores>("BookStores", BookStores::TemplateProperties());
    ComponentTypes::Register<PetPanels>("PetPanels", PetPanels::TemplateProperties());
    // Has no property table because its fields are found through Children, while the other three
    // pet pages also need paths from the template.
    ComponentTypes::Register<Pet_Rename>("Pet_Rename");
    ComponentTypes::Register<PetItem>("PetItem");
    // The table supplies crtPath and itemPrefabPath, which OnCreated reads to find the button
    // container and load the button template.
    ComponentTypes::Register<Pet_Addlittle>("Pet_Addlittle", Pet_Addlittle::TemplateProperties());
    ComponentTypes::Register<Pet_AddSkill>("Pet_AddSkill", Pet_AddSkill::TemplateProperties());
    ComponentTypes::Register<Pet_Swallow>("Pet_Swallow", Pet_Swallow::TemplateProperties());
    ComponentTypes::Register<服务中心>("服务中心");
    ComponentTypes::Register<独立面>("独立面");
    ComponentTypes::Register<rank_item>("rank_item");
    ComponentTypes::Register<jnItem>("jnItem");
    ComponentTypes::Register<HallItem>("HallItem", HallItem::TemplateProperties());
    ComponentTypes::Register<SkillUpLv>("SkillUpLv");
    ComponentTypes::Register<SpecialUpLv>("SpecialUpLv");
    ComponentTypes::Register<PetUpLvItem>("PetUpLvItem");
    ComponentTypes::Register<PetUpLv>("PetUpLv");
    ComponentTypes::Register<TransferItem>("TransferItem");
    ComponentTypes::Register<TransferHeroItem>("TransferHeroItem");
    ComponentTypes::Register<Transfer>("Transfer");
    ComponentTypes::Register<Ranking>("Ranking");
    ComponentTypes::Register<OfficeHall>("OfficeHall");
    // Added right after its component type, apart from the other screens, which follow at the end.
    ScreenRegistry::Add(Screen<OfficeHall>(OfficeHall::kTemplatePath, "MainCanvas/OfficeHall"));
    ComponentTypes::Register<titlePanels>("titlePanels", titlePanels::TemplateProperties());
    ComponentTypes::Register<TitleItem>("TitleItem");
    ComponentTypes::Register<TitleOffect>("TitleOffect");
    ComponentTypes::Register<test>("test");

    ScreenRegistry::Add(Screen<SkillPanels>(SkillPanels::kTemplatePath, "MainCanvas/SkillPanels"));
    ScreenRegistry::Add(Screen<BookStores>(BookStores::kTemplatePath, "MainCanvas/BookStores"));
    ScreenRegistry::Add(Screen<PetPanels>(PetPanels::kTemplatePath, "MainCanvas/PetPanels"));
    ScreenRegistry::Add(Screen<服务中心>(服务中心::kTemplatePath, "MainCanvas/服务中心"));
    // The template path is spelled out here rather than taken from a constant of the class, so a
    // moved template has to be changed on this line.
    ScreenRegistry::Add(Screen<titlePanels>("PanelPrefab/HeroPanels/titlePanels", "MainCanvas/titlePanels"));
}
