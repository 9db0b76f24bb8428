#include "game/framework/screens/TrackerTypes.h"

#include "engine/ComponentTypes.h"
#include "game/cloud/HeroHooks.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/screens/AdvertisingPanel.h"
#include "game/framework/screens/GreenhandGuideControl.h"
#include "game/framework/screens/GreenhandGuidePanel.h"
#include "game/framework/screens/WelfareActivityTaskControl.h"
#include "ui/Button.h"
#include "ui/Text.h"

using engine::ComponentTypes;

void RegisterTrackerTypes() {
    ComponentTypes::Register<GreenhandGuideControl>("GreenhandGuideControl");
    ComponentTypes::Register<GreenhandGuidePanel>("GreenhandGuidePanel");
    ComponentTypes::Register<WelfareActivityTaskControl>("WelfareActivityTaskControl");
    ComponentTypes::Register<AdvertisingPanel>("AdvertisingPanel");
    ScreenRegistry::Add(Screen<AdvertisingPanel>("PanelPrefab/AdvertisingPanel", "MainCanvas/AdvertisingPanel",
                                                 {Bound<ui::Text>(AdvertisingPanel::kCountTextPath),
                                                  Bound<ui::Button>(AdvertisingPanel::kWatchBtnPath)}));
}

void InstallTrackerHooks() {
    auto& progress = framework::ProgressHooks::Get();
    progress.guide = [](const framework::GuideReport& report) { return GreenhandGuideControl::Apply(report); };
    progress.welfare = [](int taskid) { return WelfareActivityTaskControl::Apply(taskid); };
    auto& hero = cloud::HeroHooks::Get();
    hero.guideCheckPower = [] { framework::ProgressHooks::GuidePower(); };
    hero.guideCheckAnimalRings = [] { framework::ProgressHooks::GuideAnimalRings(); };
}
