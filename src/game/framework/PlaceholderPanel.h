#pragma once

#include <string>
#include <string_view>

#include "game/framework/BasePanel.h"

namespace ui {
class Text;
}

// The screen that stands in for a feature not built yet: "即将开放" on a panel with a mask and a
// close button, named after the feature its screen name stands for ("技能 即将开放").
class PlaceholderPanel : public BasePanel {
public:
    // The line shown for a screen name: the feature's name and "即将开放", or "即将开放" alone for
    // a screen without a known feature name.
    static std::string Text(std::string_view screenName);

    void OnCreated() override;
    void OnShown() override;

private:
    ui::Text* line_ = nullptr;
};
