#include "game/heroes/SelectEquipHeroItem.h"

#include "engine/Object.h"
#include "game/model/HeroVO.h"
#include "ui/Button.h"
#include "ui/Text.h"

void SelectEquipHeroItem::Bind() {
    if (bound_) return;
    bound_ = true;
    text = Find<ui::Text>("Text");
    button = object()->GetComponent<ui::Button>();
}

void SelectEquipHeroItem::OnCreated() { Bind(); }

void SelectEquipHeroItem::SetData(std::shared_ptr<HeroVO> value) {
    Bind();
    data = std::move(value);
    if (data && text) text->SetText(data->Name);
}
