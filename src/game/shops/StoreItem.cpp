/*
 * Fills one shop row from a store entry. SetData and RowButton both call BindOnce before they
 * touch a child pointer, so either may be called first. Pointers that stayed null are skipped.
 */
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
        Bind<&StoreItem::info>("nameinfo"),
        Bind<&StoreItem::icon>("frame/icon"),
    };
    return table;
}

void StoreItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

ui::Button* StoreItem::RowButton() {
    BindOnce();
    return button;
}

void StoreItem::SetData(std::shared_ptr<StoreVO> entry) {
    BindOnce();
    data_ = std::move(entry);
    // A null entry replaces the stored one, but the row keeps its previous text and picture.
    if (!data_) return;
    if (info) info->SetText(shops::rules::RowText(*data_));
    // The bag's pictures: a shop entry looks as its stack will in the bag.
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, shops::rules::PictureName(*data_)));
}
