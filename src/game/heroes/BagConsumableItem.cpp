/*
 * Fills a cell with one stack: the count as text, and an icon chosen by the stack's name or, for
 * skill books, shared by them all. SetData binds the children before it touches them, and a null
 * stack is stored but leaves the drawn cell unchanged.
 */
#include "game/heroes/BagConsumableItem.h"

#include <string>

#include "engine/Object.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/model/Bag_Consumables_VO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<BagConsumableItem>& BagConsumableItem::Children() {
    static const Bindings<BagConsumableItem> table{
        Bind<&BagConsumableItem::icon>("icon"),
        Bind<&BagConsumableItem::number>("number"),
    };
    return table;
}

void BagConsumableItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

void BagConsumableItem::SetData(std::shared_ptr<Bag_Consumables_VO> value) {
    BindOnce();
    data = std::move(value);
    if (!data) return;
    if (number) number->SetText(std::to_string(data->number));
    if (!icon) return;
    const std::string looks = data->stdMode == "Skill" ? "技能书" : data->name;
    icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + looks));
    // For skill books antoUse is the grade: elite books yellow, boss books red.
    if (data->antoUse == 2) {
        // Grades other than 2 and 3 set no colour, so the icon keeps the one it has.
        icon->SetColor({1, 235.0f / 255.0f, 4.0f / 255.0f, 1});
    } else if (data->antoUse == 3) {
        icon->SetColor({1, 0, 0, 1});
    }
}
