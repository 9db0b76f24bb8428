#pragma once

#include "engine/Object.h"
#include "game/framework/BaseMono.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
}

// One day of the seven-day sign-in: its claim button and the mark of a claimed day.
class SevenDaySignItem : public framework::BoundCell<SevenDaySignItem> {
public:
    static const Bindings<SevenDaySignItem>& Children();

    int index = 0;  // its day, 1 to 7
    ui::Button* awardBtn = nullptr;
    engine::Object* alreadyAward = nullptr;

    // Takes the day and shows whether it is claimed.
    void Init(int day);
    // The claimed look: the mark shown, the button gone.
    void CloseButton();
    // Claims the day when the server date and the order allow it.
    void SendAward();

private:
    void Grant(int day);
    void SendGem(int type, int count);
};

// The seven-day sign-in tab of the welfare hub: seven days, one claim per server date, in order,
// once per account.
class SevenDaySignWideget : public BasePanel {
public:
    static const Bindings<SevenDaySignWideget>& Children();

    engine::Object* container = nullptr;

    void OnCreated() override;
    void OnStarted() override;
    void Show() override;
    // Gives the items under the container the days 1, 2, 3 ... in child order.
    void Init();
};
