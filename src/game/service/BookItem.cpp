/*
 * Fills one skill book cell. Binding fetches the cell's own image and button, and SetData then
 * keeps the stack and draws its name, count, picture and tint.
 */
#include "game/service/BookItem.h"

#include <string>

#include "game/framework/UIManager.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;

const Bindings<BookItem>& BookItem::Children() {
    static const Bindings<BookItem> table{Bind<&BookItem::info>("info")};
    return table;
}

void BookItem::OnBound() {
    icon = object()->GetComponent<ui::Image>();
    button = object()->GetComponent<ui::Button>();
}

void BookItem::SetData(std::shared_ptr<Bag_Consumables_VO> value) {
    // Comes before any widget is used, since info, icon and button are null until the cell is
    // bound.
    BindOnce();
    data_ = std::move(value);
    // A null stack is still stored, so Data() returns null, while the cell keeps its former text
    // and picture.
    if (!data_) return;
    if (info) info->SetText(data_->name + "(" + std::to_string(data_->number) + ")\n");
    if (!icon) return;
    // A book of no catalogue skill keeps the cell's own picture.
    if (SumSave::AllDbSkills) {
        for (const auto& skill : *SumSave::AllDbSkills) {
            if (skill && skill->magName == data_->name) {
                icon->SetSprite(UIManager::I()->GetEquipSprite("AAANew/Skill/", skill->show_name));
                break;
            }
        }
    }
    // Grade 1 is white, 2 yellow and 3 red; another value leaves the colour as it was.
    switch (data_->antoUse) {
        case 1: icon->SetColor({1, 1, 1, 1}); break;
        case 2: icon->SetColor({1, 235.0f / 255.0f, 4.0f / 255.0f, 1}); break;
        case 3: icon->SetColor({1, 0, 0, 1}); break;
        default: break;
    }
}
