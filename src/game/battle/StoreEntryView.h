#pragma once

#include <memory>

class StoreVO;
namespace ui {
class Button;
}

// What the potion settings screen needs of the NPC shop's widgets (the shop row and the buy
// dialog, which live with the shop, above this layer): each shows one catalogue entry. The
// templates put the shop's components on the objects; the screen finds them through this.
class StoreEntryView {
public:
    virtual ~StoreEntryView() = default;
    virtual void SetData(std::shared_ptr<StoreVO> entry) = 0;
    // The button a press of the row runs; null for the dialog.
    virtual ui::Button* RowButton() { return nullptr; }
};

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace battle {

// The shop list of the NPC shop and of the potion settings screen: removes the children of
// `container`, then one row from `row` per entry of SumSave::AllStore that the open shop kind
// (SumSave::StoreType) lists, in order, named "StoreItem0", "StoreItem1", ...; a press of a row
// plays the click and shows `dialog` with its entry.
void FillStoreRows(engine::Object* container, const std::shared_ptr<engine::Template>& row, StoreEntryView* dialog);

}  // namespace battle
