/*
 * Makes the shop screens known to the engine through two registries. ComponentTypes ties a text
 * name to a C++ type, for some types together with a table of template properties. ScreenRegistry
 * ties a screen type to its template path and its place under MainCanvas. RegisterShopsTypes is
 * the entry point; it also calls RegisterAchieveTypes, RegisterWelfareTypes and the local helper
 * for the first exploits layout. Parts with a component name only, such as StoreItem or the two
 * special-goods pages, have no place of their own under MainCanvas.
 */
#include "game/shops/ShopsTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"
#include "game/shops/AchievePanels.h"
#include "game/shops/EquityPanels.h"
#include "game/shops/FestivalActivityPanels.h"
#include "game/shops/MilitaryExploitsBag2.h"
#include "game/shops/MilitaryExploitsCollectionStore2.h"
#include "game/shops/MilitaryExploitsPanel.h"
#include "game/shops/MilitaryExploitsPanel2.h"
#include "game/shops/MilitaryExploitsStore2.h"
#include "game/shops/MilitaryExploitsTask.h"
#include "game/shops/MilitaryExploitsTask2.h"
#include "game/shops/MilitaryRaisePanels.h"
#include "game/shops/OnlinStoreItem.h"
#include "game/shops/OnlinStorePanels.h"
#include "game/shops/Panel_VIPstore.h"
#include "game/shops/Settings.h"
#include "game/shops/SpecialGoodsPanel.h"
#include "game/shops/Store.h"
#include "game/shops/StoreItem.h"
#include "game/shops/ThreedayLuxuryGift.h"
#include "game/shops/WelfareTypes.h"
#include "game/shops/packageOffect.h"

using engine::ComponentTypes;

namespace {
// The first military exploits hub with the four child screens of its template.
void RegisterFirstExploitsLayout() {
    // The one type of this layout without a screen entry below; the other five each get one.
    ComponentTypes::Register<MilitaryExploitsTaskItem>("MilitaryExploitsTaskItem");
    ComponentTypes::Register<MilitaryExploitsTask>("MilitaryExploitsTask", MilitaryExploitsTask::TemplateProperties());
    ComponentTypes::Register<MilitaryExploitsStore>("MilitaryExploitsStore", MilitaryExploitsStore::TemplateProperties());
    ComponentTypes::Register<MilitaryExploitsCollectionStore>("MilitaryExploitsCollectionStore",
                                                              MilitaryExploitsCollectionStore::TemplateProperties());
    ComponentTypes::Register<MilitaryExtractPanel>("MilitaryExtractPanel", MilitaryExtractPanel::TemplateProperties());
    ComponentTypes::Register<MilitaryExploitsPanel>("MilitaryExploitsPanel");
    // The hub's path is the prefix of the four child paths, so the task screen sits at
    // MainCanvas/MilitaryExploitsPanel/Function/MilitaryExploitsTask. Changing this string moves
    // all five entries together, while the Function part and the child names have to match the
    // objects inside the hub's template.
    const std::string hub = "MainCanvas/MilitaryExploitsPanel";
    ScreenRegistry::Add(Screen<MilitaryExploitsPanel>(MilitaryExploitsPanel::kTemplatePath, hub));
    ScreenRegistry::Add(Screen<MilitaryExploitsTask>(MilitaryExploitsTask::kTemplatePath, hub + "/Function/MilitaryExploitsTask"));
    ScreenRegistry::Add(Screen<MilitaryExploitsStore>(MilitaryExploitsStore::kTemplatePath, hub + "/Function/MilitaryExploitsStore"));
    ScreenRegistry::Add(Screen<MilitaryExploitsCollectionStore>(MilitaryExploitsCollectionStore::kTemplatePath,
                                                                hub + "/Function/MilitaryExploitsCollectionStore"));
    ScreenRegistry::Add(Screen<MilitaryExtractPanel>(MilitaryExtractPanel::kTemplatePath, hub + "/Function/MilitaryExtractPanel"));
}
}  // namespace

// The key strings are separate from the class names, so renaming a class leaves its key as it was,
// and a changed key has to be changed wherever it is written as text. Odd spellings such as
// OnlinStoreItem are therefore part of the key. When a screen is added here, register its
// component first, as the existing entries do.
void RegisterShopsTypes() {
    ComponentTypes::Register<StoreItem>("StoreItem");
    RegisterAchieveTypes();
    // Store binds this dialog as the child called packageOffect in its own template, so it needs a
    // component name but no screen entry.
    ComponentTypes::Register<packageOffect>("packageOffect");
    // The table maps the template key storeItem to Store::storeItemPath, which Store::OnCreated
    // reads to load its row template. Without the table the path would stay at the default written
    // in the class.
    ComponentTypes::Register<Store>("Store", Store::TemplateProperties());
    ComponentTypes::Register<vip_store_item>("vip_store_item");
    ComponentTypes::Register<BuyVipStoreOffect>("BuyVipStoreOffect");
    ComponentTypes::Register<Panel_VIPstore>("Panel_VIPstore", Panel_VIPstore::TemplateProperties());

    ComponentTypes::Register<OnlinStoreItem>("OnlinStoreItem");
    ComponentTypes::Register<OnlinStorePanels>("OnlinStorePanels", OnlinStorePanels::TemplateProperties());
    // The last part of the place equals the component name, a form that the other entries in this
    // function share.
    ScreenRegistry::Add(Screen<OnlinStorePanels>(OnlinStorePanels::kTemplatePath, "MainCanvas/OnlinStorePanels"));
    RegisterWelfareTypes();
    ComponentTypes::Register<EquityPanels>("EquityPanels");
    ComponentTypes::Register<MonthCards>("MonthCards");
    ComponentTypes::Register<RechargePanel>("RechargePanel");
    ComponentTypes::Register<Settings>("Settings");
    ScreenRegistry::Add(Screen<EquityPanels>(EquityPanels::kTemplatePath, "MainCanvas/EquityPanels"));
    ScreenRegistry::Add(Screen<MonthCards>(MonthCards::kTemplatePath, "MainCanvas/MonthCards"));
    ScreenRegistry::Add(Screen<RechargePanel>(RechargePanel::kTemplatePath, "MainCanvas/RechargePanel"));
    ScreenRegistry::Add(Screen<Settings>(Settings::kTemplatePath, "MainCanvas/Settings"));
    // Both special-goods pages build their lists from this cell, which they load through its own
    // kTemplatePath.
    ComponentTypes::Register<SpecialGoodsItem>("SpecialGoodsItem");
    // SpecialGoodsPanel::Open_SpecialGoods instantiates a page template under its Widget and then
    // looks for one of these two components on it. The pages are reached that way, so they have no
    // screen entry.
    ComponentTypes::Register<SpecialGoods_Purchase>("SpecialGoods_Purchase");
    ComponentTypes::Register<SpecialGoods_Recycle>("SpecialGoods_Recycle");
    ComponentTypes::Register<SpecialGoodsPanel>("SpecialGoodsPanel");
    ScreenRegistry::Add(Screen<SpecialGoodsPanel>(SpecialGoodsPanel::kTemplatePath, "MainCanvas/SpecialGoodsPanel"));
    // The component types of these two screens were registered at the top of the function; the
    // entries are apart, but the type still comes before its screen.
    ScreenRegistry::Add(Screen<Store>(Store::kTemplatePath, "MainCanvas/Store"));
    ScreenRegistry::Add(Screen<Panel_VIPstore>(Panel_VIPstore::kTemplatePath, "MainCanvas/Panel_VIPstore"));

    // The screens of this second layout sit directly under MainCanvas as siblings, so unlike the
    // children of the first layout their paths don't depend on the hub's.
    ComponentTypes::Register<MilitaryExploitsPanel2>("MilitaryExploitsPanel2");
    ComponentTypes::Register<MilitaryRaisePanels>("MilitaryRaisePanels");
    ComponentTypes::Register<MilitaryExploitsStoreItem>("MilitaryExploitsStoreItem");
    ComponentTypes::Register<BuyMilitaryExploitsStoreOffect>("BuyMilitaryExploitsStoreOffect");
    ComponentTypes::Register<MilitaryExploitsStore2>("MilitaryExploitsStore2", MilitaryExploitsStore2::TemplateProperties());
    ComponentTypes::Register<MilitaryExploitsTaskItem2>("MilitaryExploitsTaskItem2");
    ComponentTypes::Register<MilitaryExploitsExtractItem>("MilitaryExploitsExtractItem");
    ComponentTypes::Register<MilitaryExploitsCollectionStore2>("MilitaryExploitsCollectionStore2",
                                                               MilitaryExploitsCollectionStore2::TemplateProperties());
    ComponentTypes::Register<MilitaryExploitsTask2>("MilitaryExploitsTask2", MilitaryExploitsTask2::TemplateProperties());
    ScreenRegistry::Add(Screen<MilitaryExploitsPanel2>(MilitaryExploitsPanel2::kTemplatePath,
                                                       "MainCanvas/MilitaryExploitsPanel2"));
    ScreenRegistry::Add(Screen<MilitaryRaisePanels>(MilitaryRaisePanels::kTemplatePath, "MainCanvas/MilitaryRaisePanels"));
    ScreenRegistry::Add(
        Screen<MilitaryExploitsStore2>(MilitaryExploitsStore2::kTemplatePath, "MainCanvas/MilitaryExploitsStore2"));
    ScreenRegistry::Add(
        Screen<MilitaryExploitsTask2>(MilitaryExploitsTask2::kTemplatePath, "MainCanvas/MilitaryExploitsTask2"));
    ScreenRegistry::Add(Screen<MilitaryExploitsCollectionStore2>(MilitaryExploitsCollectionStore2::kTemplatePath,
                                                                 "MainCanvas/MilitaryExploitsCollectionStore2"));
    ComponentTypes::Register<MilitaryExtractItem>("MilitaryExtractItem");
    ComponentTypes::Register<PlayerExtractItem>("PlayerExtractItem", PlayerExtractItem::TemplateProperties());
    ComponentTypes::Register<ExtractShowOffect>("ExtractShowOffect", ExtractShowOffect::TemplateProperties());
    ComponentTypes::Register<MilitaryExploitsBag2>("MilitaryExploitsBag2", MilitaryExploitsBag2::TemplateProperties());
    ScreenRegistry::Add(Screen<MilitaryExploitsBag2>(MilitaryExploitsBag2::kTemplatePath, "MainCanvas/MilitaryExploitsBag2"));
    // The helper's keys, such as MilitaryExploitsStore, differ from some of those above just by
    // the final 2; a dropped digit in either place would give two types the same key.
    RegisterFirstExploitsLayout();
    ComponentTypes::Register<ThreedayLuxuryGift>("ThreedayLuxuryGift", ThreedayLuxuryGift::TemplateProperties());
    ScreenRegistry::Add(Screen<ThreedayLuxuryGift>(ThreedayLuxuryGift::kTemplatePath, "MainCanvas/ThreedayLuxuryGift"));
    ComponentTypes::Register<FestivalItem>("FestivalItem");
    ComponentTypes::Register<FestivalActivityPanels>("FestivalActivityPanels", FestivalActivityPanels::TemplateProperties());
    ScreenRegistry::Add(
        Screen<FestivalActivityPanels>(FestivalActivityPanels::kTemplatePath, "MainCanvas/FestivalActivityPanels"));
}
