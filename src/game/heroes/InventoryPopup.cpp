/*
 * Shows one stack of consumables with its description and lets gold bars be sold. A bag screen
 * activates the object and calls SetData, which keeps the stack and draws it through Show.
 * ShortcutKeys sells according to InventoryPopupRules and closes the popup, and Hide tells the
 * screen above to redraw its list.
 */
#include "game/heroes/InventoryPopup.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/Object.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/InventoryPopupRules.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
using MVC::ShowColor;

const Bindings<InventoryPopup>& InventoryPopup::Children() {
    static const Bindings<InventoryPopup> table{
        Bind<&InventoryPopup::bg>("bg"),
        Bind<&InventoryPopup::ButtonSale>("ButtonSale", &InventoryPopup::ShortcutKeys, framework::Click),
        OnClick<InventoryPopup>("CloseButton", &InventoryPopup::Hide, framework::Click),
        Bind<&InventoryPopup::Info>("bgImage/Info"),
    };
    return table;
}

const engine::Properties<InventoryPopup>& InventoryPopup::TemplateProperties() {
    static const engine::Properties<InventoryPopup> table{engine::Field<&InventoryPopup::itemPrefabPath>("itemPrefab")};
    return table;
}

void InventoryPopup::OnCreated() {
    BindChildren(*this, Children());
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
}

void InventoryPopup::SetData(std::shared_ptr<Bag_Consumables_VO> value) {
    data = std::move(value);
    Show();
}

void InventoryPopup::Show() {
    // Without a stack the earlier contents stay as they are. This method does not activate the
    // object; the caller does.
    if (!data) return;
    if (bg) {
        // Removes the cell of the previous stack, which would otherwise remain beside the new one.
        framework::Clear(bg->object());
        if (auto* cell = framework::MakeCell<BagConsumableItem>(itemPrefab, bg->object())) cell->SetData(data);
    }
    if (Info) Info->SetText(ShowColor::Red(data->name) + Rise());
    // The sale button appears for gold bars alone, recognised by this exact item name.
    if (ButtonSale) ButtonSale->object()->SetActive(data->name == "金条");
}

std::string InventoryPopup::Rise() const { return data ? heroes::rules::InventoryPopupRules::Description(*data) : ""; }

void InventoryPopup::ShortcutKeys() {
    cloud::PlayerAction action("快捷出售");
    action.Run([&] {
        if (!data) return;
        // A refusal shows its reason and leaves the popup open, since the return skips the Hide()
        // at the end.
        if (auto refusal = heroes::rules::InventoryPopupRules::SaleRefusal(*data)) {
            AlertDec::Show(*refusal);
            return;
        }
        const heroes::rules::InventoryPopupRules::Sale sale = heroes::rules::InventoryPopupRules::SaleOf(data->number, SumSave::OnlyConsumeNumber);
        // A sale of the whole stack passes the stack itself to the notification. A partial one
        // books a negative amount, so selling 5 bars adds -5, and then asks for a refresh of the
        // consumables.
        if (sale.wholeStack) {
            SendNotification(NotiList::SaleOnlyConsume, data);
        } else {
            Common::Addition::DropBag(data->name, -sale.bars, 3, 1);
            SendNotification(NotiList::RefreshConsumables);
        }
        AlertDec::Show("出售成功，获得金币" + std::to_string(sale.gold));
        SendNotification(NotiList::Add_Money, sale.gold);
        Hide();
    });
}

void InventoryPopup::Hide() {
    // Panel_Bag registers a method under this name and rebuilds its list there, so the amount left
    // after a sale becomes visible.
    SendMessageToAncestor(1, "GetConsumables");
    object()->SetActive(false);
}
