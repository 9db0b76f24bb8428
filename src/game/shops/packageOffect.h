#pragma once

#include <memory>

#include "game/battle/StoreEntryView.h"
#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class StoreOrder;
class StoreVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The buy dialog of the NPC shop: one entry, the number to buy (1 to 9999) and its price; the
// buy button sends the purchase ("购买商店物品") and the dialog closes once it landed.
class packageOffect : public MVC::BaseMono, public StoreEntryView {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/packageOffect";
    static const Bindings<packageOffect>& Children();

    ui::Image* icon = nullptr;
    ui::Text* info = nullptr;      // the name
    ui::Text* price = nullptr;     // the price of one
    ui::Text* number = nullptr;    // the number to buy
    ui::Text* total = nullptr;     // the price of them all
    ui::Button* reduce = nullptr;
    ui::Button* add = nullptr;
    ui::Button* addTen = nullptr;
    ui::Button* determine = nullptr;
    ui::Button* closeButton = nullptr;

    void OnCreated() override;
    const std::shared_ptr<StoreVO>& Data() const { return data_; }
    // Shows the dialog with the entry, one piece to buy.
    void SetData(std::shared_ptr<StoreVO> entry) override;
    int Number() const { return number_; }
    void SetNumber(long long wanted);
    void Buy();
    void Close();

private:
    void BindOnce();
    void Draw();
    bool bound_ = false;
    std::shared_ptr<StoreVO> data_;
    int number_ = 1;
};
