/*
 * Makes the sign-in and main-menu types known by name to the component registry, then gives the
 * screen registry the template and canvas path of three of them. The two login types also hand
 * over their template properties. The types without a screen entry here, such as MenuPanel and
 * ResourcesItem, are registered as components alone.
 */
#include "game/framework/screens/SignInTypes.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/screens/FilePanels.h"
#include "game/framework/screens/MainPanel.h"
#include "game/framework/screens/LoginGameInfos.h"
#include "game/framework/screens/LoginPanels.h"
#include "game/framework/screens/MenuPanel.h"
#include "game/framework/screens/ResourcesItem.h"
#include "game/framework/Bindings.h"
#include "game/framework/screens/paritem.h"

using engine::ComponentTypes;
using nlohmann::json;

void RegisterSignInTypes() {
    ComponentTypes::Register<LoginPanels>("LoginPanels", LoginPanels::TemplateProperties());
    ComponentTypes::Register<LoginGameInfos>("LoginGameInfos", LoginGameInfos::TemplateProperties());
    ComponentTypes::Register<paritem>("paritem");
    ComponentTypes::Register<MenuPanel>("MenuPanel");
    ComponentTypes::Register<ResourcesItem>("ResourcesItem");
    ComponentTypes::Register<FilePanels>("FilePanels");
    ComponentTypes::Register<MainPanel>("MainPanel");
    ComponentTypes::Register<Three_days>("Three_days");
    ScreenRegistry::Add(Screen<FilePanels>(FilePanels::kTemplatePath, "MainCanvas/FilePanels"));

    // Both entries name the same template and the same canvas path, so a change to either path has
    // to be made in both lines.
    ScreenRegistry::Add(Screen<LoginPanels>("PanelPrefab/LoginPanels", "MainCanvas/LoginPanels"));
    ScreenRegistry::Add(Screen<LoginGameInfos>("PanelPrefab/LoginPanels", "MainCanvas/LoginPanels"));
}
