#pragma once

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Dropdown;
class Text;
}

// The battle and idle settings: wave time, monsters per wave, the two loot filters and the
// message setting live in the player's offline-settings record and are written once when the
// screen closes after a change; they apply the next time a map is entered. The automatic map
// change and the boss-fight switch last for the running game only.
class HangSelect : public BasePanel {
public:
    ui::Dropdown* QualityLv = nullptr;
    ui::Dropdown* QualityGrade = nullptr;
    ui::Dropdown* RefreshTime = nullptr;
    ui::Dropdown* RefreshNumber = nullptr;
    ui::Dropdown* OpenShow = nullptr;
    ui::Dropdown* OpenAudio = nullptr;
    ui::Dropdown* OpenAutoMap = nullptr;
    ui::Dropdown* OpenAutoMapClose = nullptr;
    bool exist = false;  // a setting of the record changed since the screen was shown

    static const Bindings<HangSelect>& Children();
    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void SeletShow(ui::Dropdown& down);

private:
    // The stored values into the dropdowns, silently: loading is no choice of the player.
    void Load();
};
