#pragma once

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class InputField;
}  // namespace ui

// The gift-code tab of the welfare hub: the typed code goes, exactly as typed, to the redeem
// check ("验证信息/礼包"), which answers with its own toast; an empty field sends nothing.
class CDKEYWideget : public BasePanel {
public:
    static const Bindings<CDKEYWideget>& Children();

    ui::InputField* Input = nullptr;
    ui::Button* confrim = nullptr;

    void OnCreated() override;
    void ClickPackage();
};

// The QQ-group tab of the welfare hub: a text only; the hub binds no button to it.
class WelfareQQGroupWideget : public BasePanel {
public:
    void OnCreated() override {}
};
