#include "game/heroes/EquipPopups.h"

#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/BagPanels.h"
#include "game/heroes/rules/EquipDescription.h"
#include "game/heroes/Panel_Bag.h"
#include "game/heroes/ScreenParts.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

std::vector<BoundChild> EquipPopups::BoundChildren() {
    return {Bound<ui::Text>(kNamePath),   Bound<ui::Text>(kQualityPath),  Bound<ui::Text>(kInfoPath),
            Bound<ui::Image>(kCellHolderPath), Bound<ui::Button>(kEquipPath), Bound<ui::Button>(kHousePath),
            Bound<ui::Button>(kSalePath), Bound<ui::Button>(kLockPath),   Bound<ui::Text>(kLockTextPath),
            Bound<ui::Button>(kIdentifyPath), Bound<ui::Button>(kComparePath)};
}

EquipPopups::EquipPopups() : tempBag(std::make_shared<Bag_Base_VO>()) {}

void EquipPopups::OnCreated() {
    BasePanel::OnCreated();
    Equipname = Find<ui::Text>(kNamePath);
    qualityinfo = Find<ui::Text>(kQualityPath);
    BaseInfo = Find<ui::Text>(kInfoPath);
    bgPos = Find<ui::Image>(kCellHolderPath);
    Equip = Find<ui::Button>(kEquipPath);
    House = Find<ui::Button>(kHousePath);
    seal = Find<ui::Button>(kSalePath);
    Lock = Find<ui::Button>(kLockPath);
    LockInfo = Find<ui::Text>(kLockTextPath);
    if (Equip) Equip->onClick.AddListener([this] { OnEquip(); });
    if (House) House->onClick.AddListener([this] { OnHouse(); });
    if (seal) seal->onClick.AddListener([this] { OnSale(); });
    if (Lock) Lock->onClick.AddListener([this] { LockOutEquip(); });
    if (auto* identify = Find<ui::Button>(kIdentifyPath)) identify->onClick.AddListener([this] { blacksmithequip(); });
    if (auto* compare = Find<ui::Button>(kComparePath)) {
        compare->onPress.AddListener([this] { DownCompare(); });
        compare->onRelease.AddListener([this] { UpCompare(); });
    }
    itemPrefab = heroes_ui::LoadTemplate(itemPrefabPath, DisplayText());
    star = heroes_ui::LoadTemplate(starPath, DisplayText());
    if (!starPosPath.empty()) starPos = ui::ResolveObjectPath(object(), starPosPath);
    bag = UIManager::I()->GetPanel<BagPanels>();
}

void EquipPopups::OnFrame() {
    if (!isShow) return;
    if (engine::Object* label = object()->Find(kStrengthenLabelPath)) {
        if (auto* text = label->GetComponent<ui::Text>()) text->SetFontSize(40);
    }
    isShow = false;
}

void EquipPopups::SetData(std::shared_ptr<Bag_Base_VO> value) {
    data = std::move(value);
    if (data) Refresh();
}

void EquipPopups::Refresh() {
    if (!data) return;
    if (bgPos) {
        heroes_ui::Clear(bgPos->object());
        if (auto* cell = heroes_ui::MakeCell<BagItem>(itemPrefab, bgPos->object())) cell->SetData(data);
    }
    if (qualityinfo) {
        qualityinfo->SetText("等级:" + std::to_string(data->Shape) + "级\n品质:" + std::to_string(data->quality) + "阶");
    }
    if (BaseInfo) BaseInfo->SetText(Common::EquipDescription::EquipBase(*data));
    if (LockInfo) LockInfo->SetText(data->overLap > 0 ? "解锁" : "锁定");
    if (starPos) {
        heroes_ui::Clear(starPos.get());
        for (int i = 0; i < data->strengthenLv && star; ++i) engine::Instantiate(*star, starPos.get());
    }
    if (Equipname) Equipname->SetText(data->Name);
    const bool bagOpen = bag && bag->object()->activeInHierarchy();
    for (ui::Button* b : {Equip, House, seal, Lock}) {
        if (b) b->object()->SetActive(bagOpen);
    }
}

void EquipPopups::ShowBag() {
    if (bag) bag->Show();
    // The bag sheet is used over the bag-and-equipment screen: its worn slots and list must follow
    // a wear or take-off at once, not only when that screen is opened again.
    engine::Object* canvas = object()->parent();
    engine::Object* screen = canvas ? canvas->Find("Panel_Bag") : nullptr;
    auto* equipScreen = screen ? screen->GetComponent<Panel_Bag>() : nullptr;
    if (equipScreen && screen->activeInHierarchy()) equipScreen->Show();
}

void EquipPopups::OnEquip() {
    heroes_ui::Click();
    if (!data) return;
    if (data->Appraisal == 1) {
        AlertDec::Show("请先取出仓库");
        return;
    }
    if (data->HeroUid != SumSave::UserBase->uid) {
        SendNotification(NotiList::TakeEquip, data);
    } else {
        // Which hero would wear it is not asked: with several heroes the button does nothing.
        if (!SumSave::CrtAllHero || SumSave::CrtAllHero->size() != 1) return;
        data->HeroUid = SumSave::CrtAllHero->front()->HeroID;
        SendNotification(NotiList::OnEquip, data);
    }
    ShowBag();
    Hide();
}

void EquipPopups::OnHouse() {
    SumSave::HouseIndex = 0;
    heroes_ui::Click();
    if (!data) return;
    if (!SumSave::CrtAllHouse) SendNotification(NotiList::Read_House);
    const std::size_t capacity = static_cast<std::size_t>(std::max(0, SumSave::UserBase->BagPage * 60));
    const std::size_t inBag = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    const std::size_t inHouse = SumSave::CrtAllHouse ? SumSave::CrtAllHouse->size() : 0;
    if (data->Appraisal == 1) {
        if (inBag >= capacity) {
            AlertDec::Show("背包已满，请先清理背包");
            return;
        }
        data->Appraisal = 0;
        SendNotification(NotiList::EquipUseHouse, data);
    } else if (data->Appraisal == 0) {
        if (inHouse >= capacity) {
            AlertDec::Show("仓库已满，请先清理仓库");
            return;
        }
        data->Appraisal = 1;
        SendNotification(NotiList::EquipWareHouse, data);
    }
    ShowBag();
    Hide();
}

void EquipPopups::OnSale() {
    heroes_ui::Click();
    if (!data) return;
    if (data->overLap > 0) {
        AlertDec::Show("当前物品已锁定");
        return;
    }
    if (data->Appraisal == 1) {
        AlertDec::Show("仓库物品不可出售");
        return;
    }
    if (data->HeroUid != SumSave::UserBase->uid) {
        AlertDec::Show("请先脱下装备");
        return;
    }
    SendNotification(NotiList::Sale_Only_Equip, data);
    Hide();
    ShowBag();
    AlertDec::Show("物品已出售");
}

void EquipPopups::LockOutEquip() {
    heroes_ui::Click();
    if (!data) return;
    SendNotification(NotiList::Lock_On, data);
    ShowBag();
    Refresh();
}

void EquipPopups::blacksmithequip() {
    if (!data) return;
    int price = data->StdMode == "Weapon" ? 2500000 : 1000000;
    if (data->Shape > 5) price *= 2;
    const int vip = SumSave::UserBase->EquityNumberLv;
    if (vip <= 7) price -= vip * (price / 10);
    if (SumSave::UserBase->Money < price) {
        AlertDec::Show("金币不足");
        return;
    }
    SendNotification(NotiList::Add_Money, -price);
    if (data->StdMode == "Weapon" || data->Shape > 3 || data->quality > 6) {
        const int r = engine::Random::Range(1, 100);
        if (r <= 80) {
            data->suitequiptype = 1;
            data->suitValue = engine::Random::Range(5, 21);
        } else if (r <= 95) {
            data->suitequiptype = 2;
            data->suitValue = engine::Random::Range(1, 6);
        } else {
            data->suitequiptype = 3;
            data->suitValue = engine::Random::Range(10, 51);
        }
    }
    if (data->overLap == 99 || data->overLap == 100) {
        const int chance = data->quality >= 7 ? 100 : std::max(100 - 5 * data->Shape, 10);
        if (engine::Random::Range(0, 100) < chance) {
            data->suitType = engine::Random::Range(1, 10);
            AlertDec::Show("鉴定成功");
        } else {
            AlertDec::Show("鉴定失败");
        }
    }
    data->overLap = 1;
    SendNotification(NotiList::RefreshEquip, data);
    ShowBag();
    Refresh();
}

void EquipPopups::DownCompare() {
    BagBool = false;
    if (!data || SumSave::CrtAllEquip.empty()) return;
    if (std::find(SumSave::CrtAllEquip.begin(), SumSave::CrtAllEquip.end(), data) != SumSave::CrtAllEquip.end()) return;
    for (const auto& worn : SumSave::CrtAllEquip) {
        if (worn && worn->StdMode == data->StdMode) {
            BagBool = true;
            tempBag = data;
            SetData(worn);
            return;
        }
    }
}

void EquipPopups::UpCompare() {
    if (BagBool) SetData(tempBag);
}
