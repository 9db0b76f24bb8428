#pragma once

#include <string>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"

namespace ui {
class Button;
}  // namespace ui

// The page component of every service-hall page. Its set-up looks at the page's own name (the
// feature code) and wires that feature only; the page's main button is its child "transfer".
class 独立面 : public BasePanel {
public:
    static constexpr const char* kMainButtonPath = "transfer";

    ui::Button* btn = nullptr;
    engine::Ref<engine::Object> Center;  // the page's parent: the hall's centre area or a sub-group

    void OnCreated() override;
    void 初始化();
    // Closes the page: the parent area, the page, and every child of the parent but the last.
    void 本项功能逻辑();

private:
    void WireMainButton(const std::string& code);
};
