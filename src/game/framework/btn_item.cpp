#include "game/framework/btn_item.h"

#include <utility>

#include "ui/Text.h"

const Bindings<btn_item>& btn_item::Children() {
    static const Bindings<btn_item> table{Bind<&btn_item::info>("info")};
    return table;
}

void btn_item::OnCreated() { BindChildren(*this, Children()); }

void btn_item::SetInfo(const std::string& str, std::any value) {
    // A list may fill a button made while its screen is still being created, before OnCreated.
    if (!info) BindChildren(*this, Children());
    if (info) info->SetText(str);
    index = std::move(value);
}

void btn_item::SetSelected(bool selected) {
    if (!info) BindChildren(*this, Children());
    if (info) info->SetColor(selected ? ui::Color{1, 0, 0, 1} : ui::Color{1, 1, 1, 1});
}
