/*
 * Runs the bag screen: three tabs (equipment, materials, storehouse) drawn into one shared
 * container, plus paid expansion and bulk recycling. A tab button sets `showInfoNumber` and calls
 * Show, which marks the tab and refills the list from SumSave. Expansion and recycling ask for
 * confirmation first, then work inside a PlayerAction, send their results as notifications and
 * call Show again to redraw the current tab. Taps on cells open the equipment popup or the
 * inventory popup.
 */
#include "game/heroes/BagPanels.h"

#include <algorithm>
#include <string>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/ArrayHelper.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/InventoryPopup.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/BagPanelsRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<BagPanels>& BagPanels::Children() {
    static const Bindings<BagPanels> table{
        Bind<&BagPanels::inventoryPopup>("InventoryPopup"),
        OnClick("bagBG/UpFunction/equip", &BagPanels::OpenEquip),
        OnClick("bagBG/UpFunction/Material", &BagPanels::OpenMaterial),
        OnClick("bagBG/UpFunction/house", &BagPanels::OpenHouse),
        OnClick("bagBG/DownFunction/uplv", &BagPanels::OpenUplv),
        OnClick("bagBG/DownFunction/Sale", &BagPanels::OpenSale),
        Bind<&BagPanels::info>("bagBG/DownFunction/info"),
        Bind<&BagPanels::title>("bagBG/Title/Text"),
    };
    return table;
}

const engine::Properties<BagPanels>& BagPanels::TemplateProperties() {
    // These paths come from the screen's template as text; BindTemplates turns them into the
    // container and the two cell templates.
    static const engine::Properties<BagPanels> table{
        engine::Field<&BagPanels::containerPath>("container"),
        engine::Field<&BagPanels::equipPrefabPath>("equipPrefab"),
        engine::Field<&BagPanels::consumablePrefabPath>("consumablePrefab"),
    };
    return table;
}

void BagPanels::BindTemplates() {
    // The list methods call this as well as OnCreated, so whichever runs first does the loading
    // and later calls return at once.
    if (bound_) return;
    bound_ = true;
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    equipPrefab = framework::LoadTemplate(equipPrefabPath, DisplayText());
    consumablePrefab = framework::LoadTemplate(consumablePrefabPath, DisplayText());
}

void BagPanels::OnCreated() {
    BasePanel::OnCreated();
    BindTemplates();
    BindChildren(*this, Children());
    // The material popup answers "GetConsumables" when it closes.
    RegisterMethod("GetConsumables", [this] { GetConsumables(); });
}

void BagPanels::Show() {
    BasePanel::Show();
    // The open tab is marked and names the sheet, whichever way the tab was reached.
    framework::MarkTabs(object(), {"bagBG/UpFunction/equip", "bagBG/UpFunction/Material", "bagBG/UpFunction/house"},
                        static_cast<std::size_t>(showInfoNumber - 1));
    if (title) title->SetText(heroes::rules::BagPanelsRules::TabTitle(showInfoNumber));
    switch (showInfoNumber) {
        case 1: GetUseBagList(); break;
        case 2: GetConsumables(); break;
        case 3: GetHouse(); break;
        default: break;
    }
}

namespace {
void ByQuality(std::optional<Common::SumSave::List<Bag_Base_VO>>& list) {
    // Sorts the SumSave list itself, highest quality first, so the new order remains for other
    // readers of that list. A list not loaded yet is skipped.
    if (list) ArrayHelper::OrderDescding(*list, [](const std::shared_ptr<Bag_Base_VO>& b) { return b->quality; });
}
// Before the account is read (or in a screen test without one) the bag shows the starting pages.
int Pages() { return SumSave::UserBase ? SumSave::UserBase->BagPage : UserBaseVO{}.BagPage; }
}  // namespace

void BagPanels::OpenEquip() {
    showInfoNumber = 1;
    // Sorting happens on the tab tap and not in Show, so a redraw after an action keeps the order
    // the list has.
    ByQuality(SumSave::CrtAllBag);
    Show();
}

void BagPanels::OpenMaterial() {
    showInfoNumber = 2;
    Show();
}

void BagPanels::OpenHouse() {
    showInfoNumber = 3;
    ByQuality(SumSave::CrtAllHouse);
    Show();
}

void BagPanels::ListEquipment(const std::vector<std::shared_ptr<Bag_Base_VO>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        BagItem* cell = framework::MakeListCell<BagItem>(equipPrefab, container.get(), i);
        // Without a cell the rest of the list is given up.
        if (!cell) return;
        cell->SetData(item);
        // Has to come after SetData, which hides this mark. The entry is dereferenced, so the list
        // must not hold null pieces.
        if (Judgment_State(*item)) cell->Show_State();
        // The handler holds its own reference to the piece, so it does not depend on the list
        // keeping it.
        if (cell->button) cell->button->onClick.AddListener([this, item] { ShowEquip(item); });
    }
}

void BagPanels::GetUseBagList() {
    BindTemplates();
    // New drops are handed over before the count and the list are read. Clearing them afterwards
    // keeps the next redraw from sending the same drops again.
    if (!SumSave::AllDropBags.empty()) {
        SendNotification(NotiList::CrateEquips, SumSave::AllDropBags);
        SumSave::AllDropBags.clear();
    }
    framework::Clear(container.get());
    // A list that is not loaded counts as 0, so the count line is still written over an empty
    // container.
    const std::size_t n = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    if (info) info->SetText(heroes::rules::BagPanelsRules::CountText("装备", n, Pages()));
    if (SumSave::CrtAllBag) ListEquipment(*SumSave::CrtAllBag);
}

void BagPanels::GetConsumables() {
    BindTemplates();
    if (!SumSave::UserConsumables.empty()) SendNotification(NotiList::RefreshConsumables);
    framework::Clear(container.get());
    const std::size_t n = SumSave::CrtAllConsumables ? SumSave::CrtAllConsumables->size() : 0;
    if (info) info->SetText(heroes::rules::BagPanelsRules::CountText("材料", n, Pages()));
    if (!SumSave::CrtAllConsumables) return;
    for (std::size_t i = 0; i < SumSave::CrtAllConsumables->size(); ++i) {
        const auto& stack = (*SumSave::CrtAllConsumables)[i];
        BagConsumableItem* cell = framework::MakeListCell<BagConsumableItem>(consumablePrefab, container.get(), i);
        if (!cell) return;
        cell->SetData(stack);
        // The handler keeps the cell rather than the stack, so a tap opens whatever the cell's
        // `data` holds at that moment.
        if (cell->button) cell->button->onClick.AddListener([this, cell] { Select(cell); });
    }
}

void BagPanels::GetHouse() {
    BindTemplates();
    framework::Clear(container.get());
    const std::size_t n = SumSave::CrtAllHouse ? SumSave::CrtAllHouse->size() : 0;
    if (info) info->SetText(heroes::rules::BagPanelsRules::CountText("仓库", n, Pages()));
    if (SumSave::CrtAllHouse) ListEquipment(*SumSave::CrtAllHouse);
}

bool BagPanels::Judgment_State(const Bag_Base_VO& data) {
    // With no current hero the comparison runs with type 0.
    return heroes::rules::BagPanelsRules::BeatsWorn(data, SumSave::CrtAllEquip, SumSave::crtHero ? SumSave::crtHero->Type : 0);
}

void BagPanels::ShowEquip(const std::shared_ptr<Bag_Base_VO>& it) {
    EquipPopups* popup = UIManager::I()->GetPanel<EquipPopups>();
    popup->object()->SetActive(true);
    popup->SetData(it);
}

void BagPanels::Select(BagItem* item) {
    if (item) ShowEquip(item->Data());
}

void BagPanels::Select(BagConsumableItem* item) {
    if (!item || !inventoryPopup) return;
    inventoryPopup->object()->SetActive(true);
    inventoryPopup->SetData(item->Data());
}

void BagPanels::OpenUplv() {
    // Reads UserBase without a check, so the account must be loaded before this button is used. No
    // price means that the bag cannot grow further.
    const auto price = heroes::rules::BagPanelsRules::ExpansionPriceText(SumSave::UserBase->BagPage);
    if (!price) {
        AlertDec::Show("已经达到最大扩容");
        return;
    }
    Alert::Show("扩容", "是否花费" + *price, [this](const std::any&) { ConfirmUplv(); });
}

void BagPanels::ConfirmUplv() {
    cloud::PlayerAction action("背包升级");
    action.Run([&] {
        auto& user = *SumSave::UserBase;
        // The step is worked out again from the pages and balances at the moment of confirming,
        // not taken from the price shown in the question. With no result, nothing is changed or
        // charged.
        const auto expansion = heroes::rules::BagPanelsRules::ExpansionFor(user.BagPage, user.Money, user.Silver);
        if (!expansion) return;
        // The new page count is stored before the notification goes out, so a receiver that reads
        // UserBase finds the new value.
        user.BagPage = expansion->nextPages;
        SendNotification(NotiList::BagPageUpdate);
        // Costs travel as negative amounts on the same notifications that add money: a price of
        // 100 gold is sent as -100. A currency the step does not cost is not sent.
        if (expansion->gold > 0) SendNotification(NotiList::Add_Money, -expansion->gold);
        if (expansion->silver > 0) SendNotification(NotiList::silverCoin, -expansion->silver);
        AlertDec::Show("扩容成功");
        Show();
    });
}

void BagPanels::OpenSale() {
    Alert::Show("回收", "请确认是否回收未锁定物品", [this](const std::any&) { Confirm(); });
}

void BagPanels::Confirm() {
    cloud::PlayerAction action("背包确认");
    action.Run([&] {
        // A bag that is not loaded gives an empty result, and the steps below still run with it.
        const heroes::rules::BagPanelsRules::Recycle r =
            SumSave::CrtAllBag ? heroes::rules::BagPanelsRules::RecycleOf(*SumSave::CrtAllBag) : heroes::rules::BagPanelsRules::Recycle{};
        // The sold pieces and the gold are sent even when there are none, while silver and
        // exploits go out only above 0.
        SendNotification(NotiList::Sale_Equips, r.sold);
        if (r.silver > 0) SendNotification(NotiList::silverCoin, r.silver);
        if (r.exploits > 0) {
            SendNotification(NotiList::MilitaryExploits, r.exploits);
        }
        SendNotification(NotiList::Add_Money, r.gold);
        Show();
        // The text is built now and stored in the callback, because `r` is gone once this block
        // ends and the callback may run later.
        framework::HeldToasts::WhenLanded(
            [text = heroes::rules::BagPanelsRules::RecycleText(r)] { Alert::Show("回收完成", text); });
    });
}
