#pragma once

#include <memory>

#include "game/framework/screens/StoreEntryView.h"
#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class StoreVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One row of the NPC shop: the entry's picture and its name with the price; a press opens the buy
// dialog.
class StoreItem : public framework::BoundCell<StoreItem>, public StoreEntryView {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/StoreItem";
    static const Bindings<StoreItem>& Children();

    ui::Text* info = nullptr;
    ui::Image* icon = nullptr;
    ui::Button* button = nullptr;  // the row's own

    const std::shared_ptr<StoreVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<StoreVO> entry) override;
    ui::Button* RowButton() override;

private:
    void OnBound() override;
    std::shared_ptr<StoreVO> data_;
};
