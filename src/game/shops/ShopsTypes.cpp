#include "game/shops/ShopsTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"
#include "game/shops/AchievePanels.h"
#include "game/shops/Store.h"
#include "game/shops/StoreItem.h"
#include "game/shops/packageOffect.h"

using engine::ComponentTypes;

void RegisterShopsTypes() {
    ComponentTypes::Register<StoreItem>("StoreItem");
    RegisterAchieveTypes();
    ComponentTypes::Register<packageOffect>("packageOffect");
    ComponentTypes::Register<Store>("Store", Store::TemplateProperties());

    ScreenRegistry::Add(Screen<Store>(Store::kTemplatePath, "MainCanvas/Store"));
}
