#pragma once

#include <functional>
#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class OnlinStoreVO;
namespace ui {
class Button;
class Text;
}  // namespace ui

// One row of the player market: a listing's place, goods, price, seller and buyer, and its button
// (buy, sold, or take down in the own stall).
class OnlinStoreItem : public framework::BoundCell<OnlinStoreItem> {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/OnlinStoreItem";
    static const Bindings<OnlinStoreItem>& Children();

    ui::Text* index = nullptr;
    ui::Text* name = nullptr;
    ui::Text* Price = nullptr;
    ui::Text* number = nullptr;
    ui::Text* Seller = nullptr;
    ui::Text* purchaser = nullptr;
    ui::Button* purchase = nullptr;
    ui::Text* purchaseText = nullptr;
    std::shared_ptr<OnlinStoreVO> Data;
    std::function<void(OnlinStoreItem&)> onSelect;  // the screen's answer to the button

    void Purchase();
    // Fills the row; `exist`: a row of the own stall.
    void Show(int place, bool exist);

private:
    void OnBound() override;
};
