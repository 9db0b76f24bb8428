#include "game/shops/StoreItem.h"

#include <string>

#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/model/StoreVO.h"
#include "game/shops/rules/StoreRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<StoreItem>& StoreItem::Children() {
    static const Bindings<StoreItem> table{
        Bind<&StoreItem::icon>("icon"),
        Bind<&StoreItem::Name>("Name"),
        Bind<&StoreItem::price>("price"),
    };
    return table;
}

void StoreItem::BindOnce() {
    if (bound_) return;
    bound_ = true;
    BindChildren(*this, Children());
    button = object()->GetComponent<ui::Button>();
}

void StoreItem::OnCreated() { BindOnce(); }

ui::Button* StoreItem::RowButton() {
    BindOnce();
    return button;
}

void StoreItem::SetData(std::shared_ptr<StoreVO> entry) {
    BindOnce();
    data_ = std::move(entry);
    if (!data_) return;
    if (Name) Name->SetText(data_->Name);
    if (price) price->SetText(shops::rules::PriceText(*data_, data_->Price));
    // The bag's pictures: a shop entry looks as its stack will in the bag.
    if (icon && !data_->icon.empty()) {
        icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + data_->icon));
    }
}
