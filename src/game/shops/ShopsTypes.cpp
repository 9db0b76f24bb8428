#include "game/shops/ShopsTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"
#include "game/shops/Panel_VIPstore.h"
#include "game/shops/Store.h"
#include "game/shops/StoreItem.h"
#include "game/shops/packageOffect.h"

using engine::ComponentTypes;

void RegisterShopsTypes() {
    ComponentTypes::Register<StoreItem>("StoreItem");
    ComponentTypes::Register<packageOffect>("packageOffect");
    ComponentTypes::Register<Store>("Store", Store::TemplateProperties());
    ComponentTypes::Register<vip_store_item>("vip_store_item");
    ComponentTypes::Register<BuyVipStoreOffect>("BuyVipStoreOffect");
    ComponentTypes::Register<Panel_VIPstore>("Panel_VIPstore", Panel_VIPstore::TemplateProperties());

    ScreenRegistry::Add(Screen<Store>(Store::kTemplatePath, "MainCanvas/Store"));
    ScreenRegistry::Add(Screen<Panel_VIPstore>(Panel_VIPstore::kTemplatePath, "MainCanvas/Panel_VIPstore"));
}
