#pragma once

#include <memory>
#include <string_view>

#include "game/framework/screens/StoreEntryView.h"
#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"
#include "game/shops/rules/StoreRules.h"

class StoreVO;
namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui

// The buy dialog of the NPC shop: one entry and a field. A whole number in the field is the number
// of pieces to buy ("购买商店物品"; the dialog closes once they landed); any other text is a
// redeem code ("验证信息/礼包").
class packageOffect : public framework::BoundCell<packageOffect>, public StoreEntryView {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/packageOffect";
    static const Bindings<packageOffect>& Children();

    ui::Text* Info = nullptr;          // what the entry costs
    ui::InputField* Input = nullptr;   // the number to buy, or a redeem code
    ui::Button* Confirm = nullptr;
    ui::Button* closeButton = nullptr;

    const std::shared_ptr<StoreVO>& Data() const { return data_; }
    // Shows the dialog with the entry and "1" in the field.
    void SetData(std::shared_ptr<StoreVO> entry) override;
    void TryBuyEquip();
    static bool IsInt(std::string_view value) { return shops::rules::IsInt(value); }
    void ClickPackage();
    void Close();

private:
    void Buy(int number);
    std::shared_ptr<StoreVO> data_;
};
