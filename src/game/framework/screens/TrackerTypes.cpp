/*
 * Registers both trackers, the guide bar and the advertisement screen by name as components. Of
 * these, AdvertisingPanel alone also gets a screen entry, which ties it to its template and its
 * place on the main canvas.
 */
#include "game/framework/screens/TrackerTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/screens/AdvertisingPanel.h"
#include "game/framework/screens/GreenhandGuideControl.h"
#include "game/framework/screens/GreenhandGuidePanel.h"
#include "game/framework/screens/WelfareActivityTaskControl.h"

using engine::ComponentTypes;

void RegisterTrackerTypes() {
    ComponentTypes::Register<GreenhandGuideControl>("GreenhandGuideControl");
    ComponentTypes::Register<GreenhandGuidePanel>("GreenhandGuidePanel");
    ComponentTypes::Register<WelfareActivityTaskControl>("WelfareActivityTaskControl");
    ComponentTypes::Register<AdvertisingPanel>("AdvertisingPanel");
    ScreenRegistry::Add(Screen<AdvertisingPanel>("PanelPrefab/AdvertisingPanel", "MainCanvas/AdvertisingPanel"));
}
