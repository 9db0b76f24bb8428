#pragma once

#include <functional>
#include <string>

#include "engine/ProcessState.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

// The advertisement reward: how many reward videos the player has left today and a watch button.
// Views are granted by the daily sign-in, so the screen first checks that the player has signed
// in. A watched video (the stand-in completes it at once) uses one view and pays a random amount
// of gold on the next frame.
class AdvertisingPanel : public BasePanel {
public:
    static constexpr const char* kCountTextPath = "Content/CountText";
    static constexpr const char* kWatchBtnPath = "Content/WatchBtn";
    static constexpr const char* kCloseButtonPath = "Content/CloseButton";
    static constexpr const char* kMaskPath = "Mask";

    // The children the screen binds: the mask and the content's close button hide it, the watch
    // button watches.
    static const Bindings<AdvertisingPanel>& Children();

    ui::Text* CountText = nullptr;
    ui::Button* WatchBtn = nullptr;
    std::string headStr;
    bool isSign = false;
    // A watched video waiting for its reward on the next frame (the video service may answer from
    // elsewhere than the frame loop).
    inline static engine::ProcessValue<bool> taptapBool{false};
    // The reward of the last created screen.
    inline static std::function<void()> tapevent;

    // Replaces the base hook: binds the table (the close button sits in the content).
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void Show() override;

    void CheckisSign();
    void WatchAdvertising();
    // The reward: gold from 10000 to 50000, "获取/使用金币", the toast.
    void tap();

private:
    void WriteCount();
    // A watched video: one view less (written), then the reward.
    void RewardWatched();
};
