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
#include "game/framework/Loadings.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/Panels.h"
#include "game/framework/ResManger.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/ScreenRegistry.h"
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

Panels ReadPanels(const json& value) {
    if (value.is_number_integer()) {
        const int v = value.get<int>();
        if (v >= 0 && v < kPanelCount) return static_cast<Panels>(v);
    } else if (value.is_string()) {
        if (auto p = ParsePanels(value.get<std::string>())) return *p;
    }
    throw std::invalid_argument("property \"p\": no screen " + value.dump());
}

Store_Type ReadStoreType(const json& value) {
    static const char* const names[] = {"Consume", "Skill", "tailor", "jewelry", "Weapon", "Material"};
    if (value.is_number_integer()) {
        const int v = value.get<int>();
        if (v >= 0 && v < 6) return static_cast<Store_Type>(v);
    } else if (value.is_string()) {
        for (int i = 0; i < 6; ++i) {
            if (value.get<std::string>() == names[i]) return static_cast<Store_Type>(i);
        }
    }
    throw std::invalid_argument("property \"stores\": no shop kind " + value.dump());
}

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
    ComponentTypes::Register<tipPanel>("tipPanel");
    ComponentTypes::Register<Alert>("Alert");
    ComponentTypes::Register<AlertDec>(
        "AlertDec",
        [](AlertDec& a, const json& p) {
            a.containerPath = p.value("container", std::string());
            a.textPrefabsPath = p.value("TextPrefabs", std::string());
        },
        [](const AlertDec& a) { return json{{"container", a.containerPath}, {"TextPrefabs", a.textPrefabsPath}}; });
    ComponentTypes::Register<TextController>(
        "TextController",
        [](TextController& t, const json& p) {
            t.speed = p.value("speed", 10.0f);
            t.Info = p.value("Info", std::string());
        },
        [](const TextController& t) { return json{{"speed", t.speed}, {"Info", t.Info}}; });
    ComponentTypes::Register<btn_item>("btn_item");
    ComponentTypes::Register<mrtItem>(
        "mrtItem", [](mrtItem& m, const json& p) { m.SetName(p.value("Name", std::string())); },
        [](const mrtItem& m) { return json{{"Name", m.Name()}}; });
    ComponentTypes::Register<SettingText>("SettingText");
    ComponentTypes::Register<mrtPrefab>("mrtPrefab");
    ComponentTypes::Register<ShowPanelButton>(
        "ShowPanelButton",
        [](ShowPanelButton& b, const json& p) {
            if (p.contains("p")) b.p = ReadPanels(p["p"]);
        },
        [](const ShowPanelButton& b) { return json{{"p", std::string(EnumName(b.p))}}; });
    ComponentTypes::Register<ShowStorePanelButton>(
        "ShowStorePanelButton",
        [](ShowStorePanelButton& b, const json& p) {
            if (p.contains("p")) b.p = ReadPanels(p["p"]);
            if (p.contains("stores")) b.stores = ReadStoreType(p["stores"]);
        },
        [](const ShowStorePanelButton& b) {
            return json{{"p", std::string(EnumName(b.p))}, {"stores", static_cast<int>(b.stores)}};
        });
    ComponentTypes::Register<ShowObjectButton>(
        "ShowObjectButton", [](ShowObjectButton& b, const json& p) { b.target = p.value("target", std::string()); },
        [](const ShowObjectButton& b) { return json{{"target", b.target}}; });
    ComponentTypes::Register<ClosePanel>("ClosePanel");
    ComponentTypes::Register<closeButton>("closeButton");
}

void RegisterScreens() {
    std::vector<BoundChild> alert = Alert::BoundChildren();
    alert.push_back(Bound<ui::Button>("Mask"));  // the dialog's mask blocks what lies behind it
    ScreenRegistry::Add(Screen<Alert>("PanelPrefab/Show/Alert", "MainCanvas/Alert", alert));
    ScreenRegistry::Add(Screen<AlertDec>("PanelPrefab/Show/AlertDec", "MainCanvas/AlertDec", AlertDec::BoundChildren()));
    ScreenRegistry::Add(Screen<Loadings>("PanelPrefab/Show/Loadings", "MainCanvas/Loadings", Loadings::BoundChildren()));
}

} // namespace

void RegisterFrameworkTypes() {
    RegisterGameTags();
    ui::RegisterWidgetTypes();
    RegisterComponents();
    RegisterScreens();
}
