/*
 * Fills one attribute row, with the label given as text or looked up by position.
 */
#include "game/heroes/InfoItem.h"

#include "engine/Object.h"
#include "ui/Text.h"

std::string_view EnumName(Attribute_List a) {
    const auto i = static_cast<std::size_t>(a);
    // A negative position turns into a huge unsigned number, so this one comparison covers both
    // ends: 25 is the last valid position, 26 and -1 give an empty label.
    return i < kAttributeNames.size() ? kAttributeNames[i] : std::string_view{};
}

const Bindings<InfoItem>& InfoItem::Children() {
    static const Bindings<InfoItem> table{
        Bind<&InfoItem::info>("Value"),
        Bind<&InfoItem::baseinfo>("baseinfo"),
    };
    return table;
}

void InfoItem::Show(const std::string& value, int pos) { Show(value, EnumName(static_cast<Attribute_List>(pos))); }

void InfoItem::Show(const std::string& value, std::string_view label) {
    BindOnce();
    if (info) info->SetText(value);
    if (baseinfo) baseinfo->SetText(std::string(label));
}
