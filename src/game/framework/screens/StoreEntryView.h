#pragma once

#include <memory>

class StoreVO;
namespace ui {
class Button;
}

// What the potion settings screen needs of the NPC shop's widgets (the shop row and the buy
// dialog, which live with the shop): each shows one catalogue entry. The
// templates put the shop's components on the objects; the screen finds them through this.
class StoreEntryView {
public:
    virtual ~StoreEntryView() = default;
    virtual void SetData(std::shared_ptr<StoreVO> entry) = 0;
    // The button a press of the row runs; null for the dialog.
    virtual ui::Button* RowButton() { return nullptr; }
};
