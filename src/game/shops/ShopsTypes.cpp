#include "game/shops/ShopsTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"
#include "game/shops/OnlinStoreItem.h"
#include "game/shops/OnlinStorePanels.h"
#include "game/shops/Store.h"
#include "game/shops/StoreItem.h"
#include "game/shops/packageOffect.h"

using engine::ComponentTypes;

void RegisterShopsTypes() {
    ComponentTypes::Register<StoreItem>("StoreItem");
    ComponentTypes::Register<packageOffect>("packageOffect");
    ComponentTypes::Register<Store>("Store", Store::TemplateProperties());

    ComponentTypes::Register<OnlinStoreItem>("OnlinStoreItem");
    ComponentTypes::Register<OnlinStorePanels>("OnlinStorePanels", OnlinStorePanels::TemplateProperties());
    ScreenRegistry::Add(Screen<OnlinStorePanels>(OnlinStorePanels::kTemplatePath, "MainCanvas/OnlinStorePanels"));
    ScreenRegistry::Add(Screen<Store>(Store::kTemplatePath, "MainCanvas/Store"));
}
