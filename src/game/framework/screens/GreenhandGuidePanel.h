#pragma once

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class GreenhandGuideControl;

namespace ui {
class Button;
class Text;
}  // namespace ui

// The guide bar of the main menu (child "GreenhandGuide"): the current task's title, text and
// count; green once the task is complete. A tap shows the task's description while it is under
// way and claims it once it is complete.
class GreenhandGuidePanel : public BasePanel {
public:
    static constexpr const char* kDescPath = "Desc";
    static constexpr const char* kBGPath = "BG";

    // The children the bar binds: the text of the task and the button of the bar.
    static const Bindings<GreenhandGuidePanel>& Children();

    engine::Ref<GreenhandGuideControl> control;
    ui::Text* taskDesc = nullptr;
    ui::Button* receiveAward = nullptr;
    bool receive_state = false;

    void OnCreated() override;
    void Show() override;

    // The line of the current task, white under way and green complete.
    void Redraw();
    void ComplateTaskInfo();
    void receiveAwardEvent();
    // The next task's line; after the last claim (or with no guide) the bar hides, and a claim of
    // the last task shows "恭喜你，全部任务完成！".
    void UpdateNextInfo(bool claimed);
};
