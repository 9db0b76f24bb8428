#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
}  // namespace ui

// The service hall: a row of feature buttons ("Buttons") and a centre area ("Center") with one
// page per feature; a button and its page carry the feature's code as their name, and a button
// opens the page of its name. Every page carries the page component 独立面.
class 服务中心 : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/服务中心";
    static const Bindings<服务中心>& Children();

    engine::Ref<engine::Object> centerPanel;
    engine::Ref<engine::Object> Panel;
    engine::Ref<engine::Object> Buttons;
    ui::Button* Cbu = nullptr;
    std::map<std::string, ui::Button*> ButtonDic;
    std::map<std::string, engine::Ref<engine::Object>> PanelDic;

    void OnCreated() override;
    void Instance2();
    void GetMouLin();
    void NewCenter(const std::string& name);
    void closeAll();

private:
    // Reloads the feature switches, then opens the page when `open` says the switch is on.
    void GatedPage(const std::string& name, int (*open)());
};
