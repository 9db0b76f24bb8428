/*
 * Shows bag and warehouse as two lists of cells and moves a piece to the other side on a touch.
 * Show draws both lists from SumSave and gives each cell the handler of its side; Select and
 * SelectHouse send the move as a notification, then call Show again to redraw.
 */
#include "game/heroes/House.h"

#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/heroes/BagItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/ObjectPath.h"

const engine::Properties<House>& House::TemplateProperties() {
    static const engine::Properties<House> table{
        engine::Field<&House::bagContainerPath>("bagContainer"),
        engine::Field<&House::houseContainerPath>("houseContainer"),
        engine::Field<&House::itemPrefabPath>("itemPrefab"),
    };
    return table;
}

using Common::SumSave;
using MVC::NotiList;

void House::OnCreated() {
    BasePanel::OnCreated();
    if (!bagContainerPath.empty()) bagContainer = ui::ResolveObjectPath(object(), bagContainerPath);
    if (!houseContainerPath.empty()) houseContainer = ui::ResolveObjectPath(object(), houseContainerPath);
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
}

void House::Show() {
    BasePanel::Show();
    // The warehouse is requested only while no list is present; if it is still null afterwards,
    // draw leaves that side empty.
    if (!SumSave::CrtAllHouse) SendNotification(NotiList::Read_House);
    // Integer division makes this grow in steps: levels 0 to 2 give 40 places, 3 to 5 give 80, and
    // 7 gives 2 * 40 + 40 = 120. UserBase must be loaded by now.
    HouseMax = (SumSave::UserBase->SumRechargeLv / 3) * 40 + 40;
    const auto draw = [this](engine::Object* holder, const auto& list, void (House::*handler)(BagItem*)) {
        // Cleared before the null check, so a missing list also removes the old cells.
        framework::Clear(holder);
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& item = (*list)[i];
            BagItem* cell = framework::MakeListCell<BagItem>(itemPrefab, holder, i);
            if (!cell) return;
            cell->SetData(item);
            if (cell->button) {
                cell->button->onClick.AddListener([this, cell, handler] {
                    framework::Click();
                    (this->*handler)(cell);
                });
            }
        }
    };
    draw(bagContainer.get(), SumSave::CrtAllBag, &House::Select);
    draw(houseContainer.get(), SumSave::CrtAllHouse, &House::SelectHouse);
}

void House::Select(BagItem* cell) {
    if (!cell || !cell->Data()) return;
    const int stored = SumSave::CrtAllHouse ? static_cast<int>(SumSave::CrtAllHouse->size()) : 0;
    if (stored >= HouseMax) {
        AlertDec::Show("仓库已满");
        return;
    }
    SumSave::HouseIndex = 0;
    // Held here because Show() below clears the holders, after which the cell must not be used.
    auto piece = cell->Data();
    // The operation marks the piece once both rows are stored; a failed move leaves it unmarked.
    SendNotification(NotiList::EquipWareHouse, piece);
    if (piece->Appraisal == 1) AlertDec::Show("存入物品");
    Show();
}

void House::SelectHouse(BagItem* cell) {
    if (!cell || !cell->Data()) return;
    SumSave::HouseIndex = 0;
    auto piece = cell->Data();
    SendNotification(NotiList::EquipUseHouse, piece);
    // Taking out is confirmed by the opposite mark, 0; without it there is no message, but the
    // lists are redrawn.
    if (piece->Appraisal == 0) AlertDec::Show("取出物品");
    Show();
}
