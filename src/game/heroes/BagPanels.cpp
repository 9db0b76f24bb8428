#include "game/heroes/BagPanels.h"

#include <algorithm>
#include <string>

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/ArrayHelper.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/InventoryPopup.h"
#include "game/heroes/ScreenParts.h"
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

std::vector<BoundChild> BagPanels::BoundChildren() {
    return {Bound<InventoryPopup>(kPopupPath),   Bound<ui::Button>(kEquipTabPath), Bound<ui::Button>(kMaterialTabPath),
            Bound<ui::Button>(kHouseTabPath),    Bound<ui::Button>(kUplvPath),     Bound<ui::Button>(kSalePath),
            Bound<ui::Text>(kInfoPath)};
}

void BagPanels::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    equipPrefab = heroes_ui::LoadTemplate(equipPrefabPath, DisplayText());
    consumablePrefab = heroes_ui::LoadTemplate(consumablePrefabPath, DisplayText());
}

void BagPanels::OnCreated() {
    BasePanel::OnCreated();
    Bind();
    inventoryPopup = Find<InventoryPopup>(kPopupPath);
    if (auto* b = Find<ui::Button>(kEquipTabPath)) b->onClick.AddListener([this] { OpenEquip(); });
    if (auto* b = Find<ui::Button>(kMaterialTabPath)) {
        b->onClick.AddListener([this] {
            showInfoNumber = 2;
            Show();
        });
    }
    if (auto* b = Find<ui::Button>(kHouseTabPath)) b->onClick.AddListener([this] { OpenHouse(); });
    if (auto* b = Find<ui::Button>(kUplvPath)) b->onClick.AddListener([this] { OpenUplv(); });
    if (auto* b = Find<ui::Button>(kSalePath)) b->onClick.AddListener([this] { OpenSale(); });
    info = Find<ui::Text>(kInfoPath);
    // The material popup answers "GetConsumables" when it closes.
    RegisterMethod("GetConsumables", [this] { GetConsumables(); });
}

void BagPanels::Show() {
    BasePanel::Show();
    switch (showInfoNumber) {
        case 1: GetUseBagList(); break;
        case 2: GetConsumables(); break;
        case 3: GetHouse(); break;
        default: break;
    }
}

namespace {
void ByQuality(std::optional<Common::SumSave::List<Bag_Base_VO>>& list) {
    if (list) ArrayHelper::OrderDescding(*list, [](const std::shared_ptr<Bag_Base_VO>& b) { return b->quality; });
}
// Before the account is read (or in a screen test without one) the bag shows the starting pages.
std::string Capacity() {
    const int pages = SumSave::UserBase ? SumSave::UserBase->BagPage : UserBaseVO{}.BagPage;
    return std::to_string(pages * 60);
}
}  // namespace

void BagPanels::OpenEquip() {
    showInfoNumber = 1;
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
    for (const auto& item : list) {
        BagItem* cell = heroes_ui::MakeCell<BagItem>(equipPrefab, container.get());
        if (!cell) return;
        cell->SetData(item);
        if (Judgment_State(*item)) cell->Show_State();
        if (cell->button) cell->button->onClick.AddListener([this, item] { ShowEquip(item); });
    }
}

void BagPanels::GetUseBagList() {
    Bind();
    if (!SumSave::AllDropBags.empty()) {
        SendNotification(NotiList::CrateEquips, SumSave::AllDropBags);
        SumSave::AllDropBags.clear();
    }
    heroes_ui::Clear(container.get());
    const std::size_t n = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    if (info) info->SetText("装备 " + std::to_string(n) + "/" + Capacity());
    if (SumSave::CrtAllBag) ListEquipment(*SumSave::CrtAllBag);
}

void BagPanels::GetConsumables() {
    Bind();
    if (!SumSave::UserConsumables.empty()) SendNotification(NotiList::RefreshConsumables);
    heroes_ui::Clear(container.get());
    const std::size_t n = SumSave::CrtAllConsumables ? SumSave::CrtAllConsumables->size() : 0;
    if (info) info->SetText("材料 " + std::to_string(n) + "/" + Capacity());
    if (!SumSave::CrtAllConsumables) return;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        BagConsumableItem* cell = heroes_ui::MakeCell<BagConsumableItem>(consumablePrefab, container.get());
        if (!cell) return;
        cell->SetData(stack);
        if (cell->button) cell->button->onClick.AddListener([this, cell] { Select(cell); });
    }
}

void BagPanels::GetHouse() {
    Bind();
    heroes_ui::Clear(container.get());
    const std::size_t n = SumSave::CrtAllHouse ? SumSave::CrtAllHouse->size() : 0;
    if (info) info->SetText("仓库 " + std::to_string(n) + "/" + Capacity());
    if (SumSave::CrtAllHouse) ListEquipment(*SumSave::CrtAllHouse);
}

bool BagPanels::Judgment_State(const Bag_Base_VO& data) {
    std::shared_ptr<Bag_Base_VO> worn;
    for (const auto& e : SumSave::CrtAllEquip) {
        if (e && e->StdMode == data.StdMode) {
            worn = e;
            break;
        }
    }
    if (!worn) return true;
    const int type = SumSave::crtHero ? SumSave::crtHero->Type : 0;
    const auto sum = [type](const Bag_Base_VO& b) {
        switch (type) {
            case 1: return b.dc + b.dc2 + b.baseDc + b.baseDc2;
            case 2: return b.mc + b.mc2 + b.baseMc + b.baseMc2;
            case 3: return b.sc + b.sc2 + b.baseSc + b.baseSc2;
            default: return 0;
        }
    };
    if (type < 1 || type > 3) return false;
    return sum(data) > sum(*worn);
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
    const int page = SumSave::UserBase->BagPage;
    if (page > 3) {
        AlertDec::Show("已经达到最大扩容");
        return;
    }
    std::string price;
    if (page == 2) price = "1000w金币扩容";
    if (page == 3) price = "500元宝 扩容";
    Alert::Show("扩容", "是否花费" + price, [this](const std::any&) { ConfirmUplv(); });
}

void BagPanels::ConfirmUplv() {
    auto& user = *SumSave::UserBase;
    if (user.BagPage == 2) {
        if (user.Money < 10000000) return;
        user.BagPage = 3;
        SendNotification(NotiList::BagPageUpdate);
        SendNotification(NotiList::Add_Money, -10000000);
    } else if (user.BagPage == 3) {
        // The price the dialog names in yuanbao is paid from silver.
        if (user.Silver < 500) return;
        user.BagPage = 4;
        SendNotification(NotiList::BagPageUpdate);
        SendNotification(NotiList::silverCoin, -500);
    } else {
        return;
    }
    AlertDec::Show("扩容成功");
    Show();
}

void BagPanels::OpenSale() {
    Alert::Show("回收", "请确认是否回收未锁定物品", [this](const std::any&) { Confirm(); });
}

void BagPanels::Confirm() {
    std::vector<std::shared_ptr<Bag_Base_VO>> sold;
    int silver = 0;
    int exploits = 0;
    int gold = 0;
    if (SumSave::CrtAllBag) {
        for (const auto& item : *SumSave::CrtAllBag) {
            if (item->overLap > 0) continue;
            sold.push_back(item);
            if (item->quality >= 7) {
                if (item->Shape >= 5) {
                    silver += 1;
                } else {
                    exploits += 5;
                }
            }
            gold += Common::CrateStditems::GetMoeny(*item);
        }
    }
    SendNotification(NotiList::Sale_Equips, sold);
    if (silver > 0) SendNotification(NotiList::silverCoin, silver);
    if (exploits > 0) {
        SumSave::UserBase->MilitaryExploits += exploits;
        SendNotification(NotiList::MilitaryExploits);
    }
    SendNotification(NotiList::Add_Money, gold);
    Show();
    Alert::Show("回收完成",
                "回收装备" + std::to_string(sold.size()) + "件/n收获金币 * " + std::to_string(gold) + "\n收获Boss点 * " +
                    std::to_string(exploits) + "\n收获元宝 * " + std::to_string(silver));
}
