#pragma once

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui

// The workshop's currency exchange: gold bars and gold, super experience balls, and experience
// from them up to the day's cap; the entry code decides which one the button performs.
class GoldShop : public framework::BoundCell<GoldShop> {
public:
    static const Bindings<GoldShop>& Children();
    ui::InputField* input = nullptr;
    ui::Text* info = nullptr;
    ui::Button* exchange = nullptr;
    ui::Text* dec = nullptr;
    int type = 0;
    int maxUseExp = 0;

    void Show(int value);
    void ShowUseExp();
    void GoldShopNumber();

private:
};
