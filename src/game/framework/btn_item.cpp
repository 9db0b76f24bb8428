#include "game/framework/btn_item.h"

#include <utility>

#include "ui/Text.h"

std::vector<BoundChild> btn_item::BoundChildren() { return {Bound<ui::Text>(kInfoPath)}; }

void btn_item::OnCreated() { info = Find<ui::Text>(kInfoPath); }

void btn_item::SetInfo(const std::string& str, std::any value) {
    if (info) info->SetText(str);
    index = std::move(value);
}

void btn_item::SetSelected(bool selected) {
    if (info) info->SetColor(selected ? ui::Color{1, 0, 0, 1} : ui::Color{1, 1, 1, 1});
}
