/*
 * Fills the registries that turn names and paths into framework objects: component types for
 * templates, and the screens Alert, AlertDec and Loadings. One entry point runs every step in a
 * fixed order, tags and widget types first, development screens last.
 */
#include "game/framework/FrameworkTypes.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/ApplyPermissions.h"
#include "game/framework/AudioManager.h"
#include "game/framework/AudioSource.h"
#include "game/framework/BasePanel.h"
#include "game/framework/GameControllers.h"
#include "game/framework/dev/DevScreenTypes.h"
#include "game/framework/Loadings.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/Panels.h"
#include "game/framework/PlaceholderPanel.h"
#include "game/framework/ResManger.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/Bindings.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/SmallWidgets.h"
#include "game/framework/Tags.h"
#include "game/framework/TextController.h"
#include "game/framework/UIManager.h"
#include "game/framework/btn_item.h"
#include "ui/Button.h"
#include "ui/LayoutGroup.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/Widgets.h"

using engine::ComponentTypes;
using nlohmann::json;

namespace {

// The string is the name under which a template finds the component, so after a rename here
// templates that carry the old text no longer find it. A second argument hands over the type's
// template properties; a type without one is registered by name alone.
void RegisterComponents() {
    ComponentTypes::Register<GameControllers>("GameControllers");
    ComponentTypes::Register<SceneLoader>("SceneLoader");
    ComponentTypes::Register<ApplyPermissions>("ApplyPermissions");
    ComponentTypes::Register<ObjectPoolManager>("ObjectPoolManager");
    ComponentTypes::Register<AudioSource>("AudioSource");
    ComponentTypes::Register<AudioManager>("AudioManager");
    ComponentTypes::Register<UIManager>("UIManager");
    ComponentTypes::Register<ResManger>("ResManger");
    ComponentTypes::Register<Loadings>("Loadings");
    ComponentTypes::Register<BasePanel>("BasePanel");
    ComponentTypes::Register<PlaceholderPanel>("PlaceholderPanel");
    ComponentTypes::Register<tipPanel>("tipPanel");
    ComponentTypes::Register<Alert>("Alert");
    ComponentTypes::Register<AlertDec>("AlertDec", AlertDec::TemplateProperties());
    ComponentTypes::Register<TextController>("TextController", TextController::TemplateProperties());
    ComponentTypes::Register<btn_item>("btn_item");
    ComponentTypes::Register<mrtItem>("mrtItem", mrtItem::TemplateProperties());
    ComponentTypes::Register<SettingText>("SettingText");
    ComponentTypes::Register<mrtPrefab>("mrtPrefab");
    ComponentTypes::Register<ShowPanelButton>("ShowPanelButton", ShowPanelButton::TemplateProperties());
    ComponentTypes::Register<ShowStorePanelButton>("ShowStorePanelButton", ShowStorePanelButton::TemplateProperties());
    ComponentTypes::Register<ShowObjectButton>("ShowObjectButton", ShowObjectButton::TemplateProperties());
    ComponentTypes::Register<ClosePanel>("ClosePanel");
    ComponentTypes::Register<closeButton>("closeButton");
}

void RegisterScreens() {
    ScreenInfo alert = Screen<Alert>("PanelPrefab/Show/Alert", "MainCanvas/Alert");
    // Mask is added by hand to the bound list that Screen<Alert> returned. This must come before
    // the entry is moved into the registry, because the local is not to be used after the move.
    alert.bound.push_back(Bound<ui::Button>("Mask"));  // the dialog's mask blocks what lies behind it
    ScreenRegistry::Add(std::move(alert));
    // AlertDec and Loadings need nothing beyond what Screen builds, so their entries go to the
    // registry directly.
    ScreenRegistry::Add(Screen<AlertDec>("PanelPrefab/Show/AlertDec", "MainCanvas/AlertDec"));
    ScreenRegistry::Add(Screen<Loadings>("PanelPrefab/Show/Loadings", "MainCanvas/Loadings"));
}

} // namespace

// A new component belongs in RegisterComponents, and a new screen in RegisterScreens as well:
// Alert, AlertDec and Loadings appear in both, once as a type and once with their two paths.
void RegisterFrameworkTypes() {
    RegisterGameTags();
    ui::RegisterWidgetTypes();
    RegisterComponents();
    RegisterScreens();
    RegisterDevScreenTypes();
}
