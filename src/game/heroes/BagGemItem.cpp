/*
 * Shows a gem by picking the icon file from its level and the tint from its type, with the colour
 * table borrowed from the equipment cell.
 */
#include "game/heroes/BagGemItem.h"

#include <string>

#include "engine/Object.h"
#include "game/heroes/BagItem.h"
#include "game/model/Gem_VO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<BagGemItem>& BagGemItem::Children() {
    static const Bindings<BagGemItem> table{
        Bind<&BagGemItem::icon>("icon"),
        Bind<&BagGemItem::number>("number"),
    };
    return table;
}

void BagGemItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

void BagGemItem::SetData(std::shared_ptr<Gem_VO> value) {
    BindOnce();
    data = std::move(value);
    if (!data) return;
    // This child carries the gem's name, not a count.
    if (number) number->SetText(data->name);
    if (icon) {
        // The level goes straight into the path: level 3 loads "gem003".
        icon->SetSpritePath("Show_Icon/gem/gem00" + std::to_string(data->lv));
        icon->SetColor(show_Color(data->type));
    }
}

ui::Color BagGemItem::show_Color(int i) { return BagItem::show_Color(i); }
