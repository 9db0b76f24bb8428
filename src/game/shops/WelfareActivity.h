#pragma once

#include <map>
#include <memory>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "game/framework/Panels.h"

namespace ui {
class Button;
}

// The welfare hub: a row of tab buttons over one content area. Each tab is made from its own
// template ("PanelPrefab/WelfareActivity/<screen>") the first time it is opened and kept; a
// switch only hides and shows them. The hub opens on the seven-day sign-in.
class WelfareActivity : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/WelfareActivity";
    static constexpr const char* kTabFolder = "PanelPrefab/WelfareActivity/";
    static const Bindings<WelfareActivity>& Children();

    ui::Button* Sive = nullptr;
    ui::Button* Task = nullptr;
    ui::Button* QQGroup = nullptr;  // no tab is bound to it
    ui::Button* CDKEY = nullptr;
    engine::Object* widget = nullptr;
    std::map<int, engine::Object*> ChildWidgets;
    int CurPanels = 0;

    void OnCreated() override;
    void Show() override;
    // Shows the tab of a Panels value (49 to 52) and hides the others; the open tab does nothing.
    void TransWidget(int panel);
    // The tab of a Panels value, made when needed; null for a value that is no tab.
    engine::Object* GetWidgets(int panel);

private:
    void MarkOpenTab();
};
