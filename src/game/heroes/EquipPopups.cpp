/*
 * Shows one piece of equipment and turns the popup's buttons into notifications that carry the
 * shared record. SetData stores the piece and Refresh rebuilds the whole window from it, so a
 * changed record becomes visible only after another Refresh. The wear, warehouse and sale handlers
 * ask EquipPopupsRules for a refusal first, then send their request, update the bag through
 * ShowBag and close the popup. Locking and identification keep it open and refresh it instead.
 * Comparison temporarily replaces data with a worn piece and keeps the original in tempBag.
 */
#include "game/heroes/EquipPopups.h"

#include <algorithm>
#include <string>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/BagPanels.h"
#include "game/heroes/rules/EquipDescription.h"
#include "game/heroes/Panel_Bag.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/EquipPopupsRules.h"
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

// Refresh tests each of the bound pointers before using it, so it can draw a template that lacks
// some of these children.
const Bindings<EquipPopups>& EquipPopups::Children() {
    static const Bindings<EquipPopups> table{
        Bind<&EquipPopups::Equipname>("list/Bg/basename"),
        Bind<&EquipPopups::qualityinfo>("list/Bg/baseinfo"),
        Bind<&EquipPopups::BaseInfo>("list/Bg/Info/base"),
        Bind<&EquipPopups::bgPos>("list/Bg/bg"),
        Bind<&EquipPopups::Equip>("list/Bg/Function/Equip", &EquipPopups::OnEquip),
        Bind<&EquipPopups::House>("list/Bg/Function/House", &EquipPopups::OnHouse),
        Bind<&EquipPopups::seal>("list/Bg/Function/Sale", &EquipPopups::OnSale),
        Bind<&EquipPopups::Lock>("list/Bg/Function/Lock", &EquipPopups::LockOutEquip),
        Bind<&EquipPopups::LockInfo>("list/Bg/Function/Lock/Text"),
        // Identification, and the comparison while the control is held.
        OnClick("list/Bg/Identify", &EquipPopups::blacksmithequip),
        OnPress("list/Bg/Compare", &EquipPopups::DownCompare, &EquipPopups::UpCompare),
    };
    return table;
}

// These properties deliver only path strings; OnCreated turns them into templates and an object.
const engine::Properties<EquipPopups>& EquipPopups::TemplateProperties() {
    static const engine::Properties<EquipPopups> table{
        engine::Field<&EquipPopups::itemPrefabPath>("itemPrefab"),
        engine::Field<&EquipPopups::starPath>("star"),
        engine::Field<&EquipPopups::starPosPath>("starPos"),
    };
    return table;
}

// tempBag starts as a blank record, and UpCompare reads it only after DownCompare has put a real
// piece there.
EquipPopups::EquipPopups() : tempBag(std::make_shared<Bag_Base_VO>()) {}

// The base step runs first. An empty starPosPath leaves starPos unset, and Refresh then draws no
// star row.
void EquipPopups::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
    star = framework::LoadTemplate(starPath, DisplayText());
    if (!starPosPath.empty()) starPos = ui::ResolveObjectPath(object(), starPosPath);
    bag = UIManager::I()->GetPanel<BagPanels>();
}

// A one-shot step: isShow is shared by the whole process, and the first popup frame that sees it
// set clears it, whether or not the label was found. The label belongs to the cell that Refresh
// creates, as its path runs through the cloned BagItem.
void EquipPopups::OnFrame() {
    if (!isShow) return;
    if (engine::Object* label = object()->Find(kStrengthenLabelPath)) {
        if (auto* text = label->GetComponent<ui::Text>()) text->SetFontSize(40);
    }
    isShow = false;
}

// A null piece is stored without redrawing: the window keeps its last content, while the button
// handlers return early.
void EquipPopups::SetData(std::shared_ptr<Bag_Base_VO> value) {
    data = std::move(value);
    if (data) Refresh();
}

void EquipPopups::Refresh() {
    if (!data) return;
    if (bgPos) {
        // The old cell goes first; otherwise every refresh would add another cell on top of it.
        framework::Clear(bgPos->object());
        if (auto* cell = framework::MakeCell<BagItem>(itemPrefab, bgPos->object())) cell->SetData(data);
    }
    if (qualityinfo) {
        qualityinfo->SetText("等级:" + std::to_string(data->Shape) + "级\n品质:" + std::to_string(data->quality) + "阶");
    }
    if (BaseInfo) BaseInfo->SetText(Common::EquipDescription::EquipBase(*data));
    // An overLap above 0 means locked. The label names what the button will do, so a locked piece
    // shows "解锁".
    if (LockInfo) LockInfo->SetText(data->overLap > 0 ? "解锁" : "锁定");
    if (starPos) {
        framework::Clear(starPos.get());
        // One star per level, but never more than the row of stars holds (the smithy stops at
        // 15): the level is a stored number.
        const int stars = std::clamp(data->strengthenLv, 0, kMaxStars);
        // With strengthenLv 18 this makes 15 stars, with -2 none. A missing star template ends the
        // loop at once.
        for (int i = 0; i < stars && star; ++i) engine::Instantiate(*star, starPos.get());
    }
    if (Equipname) Equipname->SetText(data->Name);
    // The four action buttons depend on the bag being visible, including its parents; opened from
    // elsewhere, the popup only informs.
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
    // Panel_Bag is looked up as a sibling under the popup's own parent, and is shown again only if
    // it is already visible, so this never opens a closed screen.
    engine::Object* screen = canvas ? canvas->Find("Panel_Bag") : nullptr;
    auto* equipScreen = screen ? screen->GetComponent<Panel_Bag>() : nullptr;
    if (equipScreen && screen->activeInHierarchy()) equipScreen->Show();
}

void EquipPopups::OnEquip() {
    framework::Click();
    if (!data) return;
    if (auto refusal = heroes::rules::EquipPopupsRules::EquipRefusal(*data)) {
        AlertDec::Show(*refusal);
        return;
    }
    // A piece whose HeroUid is the account's uid is not worn, so the button wears it; another
    // value names a wearer, and the button takes the piece off.
    if (data->HeroUid != SumSave::UserBase->uid) {
        SendNotification(NotiList::TakeEquip, data);
    } else {
        // Which hero would wear it is not asked: with several heroes the button does nothing. The
        // operation names the wearer once the piece is stored as worn.
        if (!SumSave::CrtAllHero || SumSave::CrtAllHero->size() != 1) return;
        SendNotification(NotiList::OnEquip, data);
    }
    ShowBag();
    Hide();
}

void EquipPopups::OnHouse() {
    SumSave::HouseIndex = 0;
    framework::Click();
    if (!data) return;
    // The warehouse must be read before it is counted, since a list that is not loaded counts as 0
    // pieces in the refusal check below.
    if (!SumSave::CrtAllHouse) SendNotification(NotiList::Read_House);
    const std::size_t inBag = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    const std::size_t inHouse = SumSave::CrtAllHouse ? SumSave::CrtAllHouse->size() : 0;
    if (auto refusal = heroes::rules::EquipPopupsRules::HouseRefusal(*data, inBag, inHouse, SumSave::UserBase->BagPage)) {
        AlertDec::Show(*refusal);
        return;
    }
    // The operation marks the piece once both rows are stored; the record is not touched here.
    if (data->Appraisal == 1) {
        // Appraisal 1 and 0 select the two directions of the move. Another value sends nothing,
        // but the popup still closes.
        SendNotification(NotiList::EquipUseHouse, data);
    } else if (data->Appraisal == 0) {
        SendNotification(NotiList::EquipWareHouse, data);
    }
    ShowBag();
    Hide();
}

void EquipPopups::OnSale() {
    framework::Click();
    if (!data) return;
    if (auto refusal = heroes::rules::EquipPopupsRules::SaleRefusal(*data, SumSave::UserBase->uid)) {
        AlertDec::Show(*refusal);
        return;
    }
    SendNotification(NotiList::Sale_Only_Equip, data);
    Hide();
    ShowBag();
    AlertDec::Show("物品已出售");
}

void EquipPopups::LockOutEquip() {
    framework::Click();
    if (!data) return;
    // No refusal is asked for here. Refresh afterwards reads overLap again, so the button's label
    // follows the state the record has by then.
    SendNotification(NotiList::Lock_On, data);
    ShowBag();
    Refresh();
}

void EquipPopups::blacksmithequip() {
    cloud::PlayerAction action("装备鉴定");
    action.Run([&] {
        if (!data) return;
        const int price = heroes::rules::EquipPopupsRules::IdentifyPrice(*data, SumSave::UserBase->EquityNumberLv);
        // A balance equal to the price is enough: 500 gold pays a price of 500, 499 does not.
        if (SumSave::UserBase->Money < price) {
            AlertDec::Show("金币不足");
            return;
        }
        // The charge is a negative Add_Money. The price was fixed before Identify receives the
        // record, so nothing Identify changes can alter what is paid.
        SendNotification(NotiList::Add_Money, -price);
        if (auto toast = heroes::rules::EquipPopupsRules::Identify(*data)) AlertDec::Show(*toast);
        SendNotification(NotiList::RefreshEquip, data);
        ShowBag();
        Refresh();
    });
}

void EquipPopups::DownCompare() {
    // Cleared on every press, so that releasing after a press without a match restores nothing.
    BagBool = false;
    if (!data || SumSave::CrtAllEquip.empty()) return;
    // The shared pointers are compared by address: a piece that is itself worn is not compared.
    if (std::find(SumSave::CrtAllEquip.begin(), SumSave::CrtAllEquip.end(), data) != SumSave::CrtAllEquip.end()) return;
    for (const auto& worn : SumSave::CrtAllEquip) {
        if (worn && worn->StdMode == data->StdMode) {
            BagBool = true;
            // The current piece must be saved before SetData overwrites data. The first worn piece
            // with the same StdMode wins, even if several match.
            tempBag = data;
            SetData(worn);
            return;
        }
    }
}

// Acts only when the last press really swapped the pieces, and then redraws the original.
void EquipPopups::UpCompare() {
    if (BagBool) SetData(tempBag);
}
