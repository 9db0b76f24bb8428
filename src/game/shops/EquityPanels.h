#pragma once

#include <string>

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The VIP screen: the next VIP level bought with yuanbao (silver first) and its gift, the
// privileges held, and the month-card view with its daily claim. A screen of its own and the VIP
// store's child "EquityPanels".
class EquityPanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/EquityPanels";
    static const Bindings<EquityPanels>& Children();

    ui::Text* info = nullptr;       // "bg/baseinfo"
    ui::Text* levelinfo = nullptr;  // "bg/levelinfo"
    ui::Text* needinfo = nullptr;   // "bg/needinfo"
    ui::Image* icon = nullptr;      // "bg/bg/icon"
    ui::Button* receive = nullptr;  // "bg/btn_list/receive"
    ui::Text* receiveText = nullptr;
    // 1 at construction, 99 the VIP view, 2 the month-card view: what `receive` does.
    int type = 1;

    void OnCreated() override;
    void Show() override;
    // Closing tells the screen it stands in (the VIP store) that the level may have changed.
    void Hide() override;
    // The VIP view.
    void ReceiveShow();
    // Only the badge of a level (1 to 7).
    void Show(int lv);
    // The month-card view.
    void ShowMonthlyCards();
    void Receive();

private:
    void Badge(int level);
    void BuyNextLevel();
    void ClaimMonthlyCard();
};

// The month card's days left.
class MonthCards : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/MonthCards";
    static const Bindings<MonthCards>& Children();

    ui::Text* info = nullptr;  // "bg/info"

    void OnCreated() override;
    void Show() override;
};

// The recharge screen: the game's stand-in for a payment service. An offer credits its recharge
// at once ("线上充值"); the month card starts or extends a card of one month. No payment is taken.
class RechargePanel : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/RechargePanel";
    static const Bindings<RechargePanel>& Children();

    ui::Text* info = nullptr;  // "bg/info": the recharge total and the yuanbao held

    void OnCreated() override;
    void Show() override;
    void Recharge(int value);
    void BuyMonthCard();

private:
    void Redraw();
};
