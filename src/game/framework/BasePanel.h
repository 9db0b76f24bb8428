#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "game/framework/BaseMono.h"
#include "game/model/OrderedMap.h"

namespace ui {
class Button;
class Canvas;
}  // namespace ui

// Base of every screen: opening and closing, the close and mask buttons, and the cost helpers
// with which screens check and pay prices of gold, military exploits, silver and items.
class BasePanel : public MVC::BaseMono {
public:
    // The currency keys of the pending-cost list; the text of a key is its name. Any other key
    // is the name of an item.
    enum class DicList { 金币 = 0, Boss点 = 1, 元宝 = 2 };

    ui::Button* closeButton = nullptr;  // child "CloseButton"; runs Hide
    ui::Button* MaskBtn = nullptr;      // child "Mask", the full-size mask; runs Hide
    ui::Canvas* MainCanvas = nullptr;   // the canvas of the object tagged "MainCanvas"
    // The pending costs, cost key to amount, checked in insertion order.
    model::OrderedMap<std::string, int> dic;

    // Wires "Mask" and "CloseButton" to Hide and finds the main canvas. Screens that override it
    // call it first, unless they replace it on purpose.
    void OnCreated() override;
    // The refresh of a screen; empty here.
    void OnShown() override {}
    // Activates the screen, then OnShown: a screen that was hidden runs OnShown twice (once on
    // activation), one already visible once.
    virtual void Show();
    // Deactivates the screen, then the click sound.
    virtual void Hide();
    void Verification(int value);

    // Adds a cost: an existing key gets the value added, a new one is appended.
    void NeedConsumables(std::string_view keys, int value);
    void NeedConsumables(DicList keys, int value);
    // An item-name enumeration value, by its name.
    template <class E>
        requires std::is_enum_v<E>
    void NeedConsumables(E keys, int value) {
        NeedConsumables(std::string_view(EnumName(keys)), value);
    }
    // Pays every cost of dic, or nothing when one of them cannot be met; true when paid.
    // Gold, silver and exploits go out as their notifications, items as pending changes
    // committed by "刷新材料数据". It does not clear dic.
    bool RefreshConsumables();
    // Pays a price in silver first and yuanbao for the rest (type 1) or in yuanbao only (other
    // types). It checks nothing: callers check VIPDiamonds + Silver first. `value` is the reason
    // carried to the yuanbao ledger.
    void silverCoin(int moeny, const std::string& value, int type);
};

std::string_view EnumName(BasePanel::DicList key);
