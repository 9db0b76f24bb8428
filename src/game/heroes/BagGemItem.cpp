#include "game/heroes/BagGemItem.h"

#include <string>

#include "engine/Object.h"
#include "game/heroes/BagItem.h"
#include "game/model/Gem_VO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

void BagGemItem::Bind() {
    if (bound_) return;
    bound_ = true;
    icon = Find<ui::Image>("icon");
    number = Find<ui::Text>("number");
    button = object()->GetComponent<ui::Button>();
}

void BagGemItem::OnCreated() { Bind(); }

void BagGemItem::SetData(std::shared_ptr<Gem_VO> value) {
    Bind();
    data = std::move(value);
    if (!data) return;
    if (number) number->SetText(data->name);
    if (icon) {
        icon->SetSpritePath("Show_Icon/gem/gem00" + std::to_string(data->lv));
        icon->SetColor(show_Color(data->type));
    }
}

ui::Color BagGemItem::show_Color(int i) { return BagItem::show_Color(i); }
