/*
 * A cell that holds a hero and writes that hero's name into its text child.
 */
#include "game/heroes/SelectEquipHeroItem.h"

#include "engine/Object.h"
#include "game/model/HeroVO.h"
#include "ui/Button.h"
#include "ui/Text.h"

const Bindings<SelectEquipHeroItem>& SelectEquipHeroItem::Children() {
    static const Bindings<SelectEquipHeroItem> table{
        Bind<&SelectEquipHeroItem::text>("Text"),
    };
    return table;
}

void SelectEquipHeroItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

void SelectEquipHeroItem::SetData(std::shared_ptr<HeroVO> value) {
    BindOnce();
    data = std::move(value);
    // A null hero is stored too, but the previous name stays on the cell.
    if (data && text) text->SetText(data->Name);
}
