#pragma once

#include "game/framework/BaseMono.h"
#include "game/framework/dev/UIMonoParent.h"

// The corner button of the developers' test screens: it exists only when the setting
// game.dev_screens (GUAJI_DEV_SCREENS=1) is on, and opens the stored layout that places them.
class DevScreensEntry : public MVC::BaseMono {
public:
    static constexpr const char* kLayoutPath = "PanelPrefab/Dev/DevScreens";
    void OnCreated() override;
    void Open();
};

// The root of that layout: its widgets registered by name; "CloseButton" closes it.
class DevScreens : public UIMonoParent {
public:
    void UIAction(const std::string& name) override;
};
