#pragma once

#include <memory>
#include <vector>

#include "engine/Properties.h"
#include "game/framework/BaseMono.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class WelfareActivityTaskControl;
class WelfareActivityTaskVO;
class WelfareActivityTaskVO_Info;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

// One task row of the welfare-task tab: its bar and "progress/target" text.
class WelareActivityTaskItem : public framework::BoundCell<WelareActivityTaskItem> {
public:
    static const Bindings<WelareActivityTaskItem>& Children();
    static const engine::Properties<WelareActivityTaskItem>& TemplateProperties();

    int taskID = 0;  // template property
    int index = 0;   // its counter, 0 to 11 (template property)
    ui::Slider* slider = nullptr;
    ui::Text* progress = nullptr;
    ui::Button* button = nullptr;

    void UpdateSlider();
    // An unfinished task's button toasts; a finished one's does nothing.
    void SendAward();

};

// The welfare-task tab: the twelve tasks counted by the tracker the main menu runs, the day's and
// the week's vitality as bars, and five day and five week stages claimed in order, once each.
class WelfareActivityTaskWideget : public BasePanel {
public:
    static const Bindings<WelfareActivityTaskWideget>& Children();

    ui::Slider* Day_Slider = nullptr;
    ui::Slider* Week_Slider = nullptr;
    engine::Object* daysAward = nullptr;
    engine::Object* weeksAward = nullptr;
    engine::Object* taskListContainer = nullptr;
    std::vector<ui::Button*> DayAwardsBox;
    std::vector<ui::Button*> WeekAwardsBox;
    std::vector<WelareActivityTaskItem*> TaskItems;

    void OnCreated() override;
    void OnDestroyed() override;
    void Show() override;
    void UpdateTaskState();
    int GetDayStage() const;
    int GetWeekStage() const;
    void SendDayAward(int index);
    void SendWeekAward(int index);

private:
    void InitComponent();
    void Claim(int index, bool week);
};
