#include "game/framework/ToastPlacement.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using framework::ToastBand;
using framework::ToastStart;

// The rows a label starting at `start` sweeps, with the default band.
bool Clear(float start, const ui::Rect& pressed) {
    const ToastBand band;
    const float middle = band.canvasHeight * 0.5f + start;
    const float top = middle - band.labelHeight * 0.5f - band.rise;
    const float bottom = middle + band.labelHeight * (0.5f + band.stacked);
    return pressed.yMax() <= top || pressed.y >= bottom;
}

TEST(ToastPlacement, TheToastStaysClearOfTheControlJustPressed) {
    const struct {
        const char* what;
        ui::Rect pressed;
        float start;
    } cases[] = {
        {"a button near the top", {300, 40, 120, 60}, 200.0f},
        {"a cell just above the usual band", {40, 300, 100, 100}, 200.0f},
        {"a button just above the middle", {260, 480, 200, 80}, 444.0f},
        {"a dialog button below the middle", {100, 900, 200, 80}, -184.0f},
        {"a cell low on the screen", {40, 1150, 100, 100}, 200.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float start = ToastStart(c.pressed);
        EXPECT_FLOAT_EQ(start, c.start);
        EXPECT_TRUE(Clear(start, c.pressed));
    }
}

TEST(ToastPlacement, WithoutAPressOrAClearPlaceTheUsualPlace) {
    EXPECT_FLOAT_EQ(ToastStart(std::nullopt), framework::kToastUsualStart);
    // A press as tall as the screen leaves no clear place.
    EXPECT_FLOAT_EQ(ToastStart(ui::Rect{0, 0, 720, 1280}), framework::kToastUsualStart);
}

// An open dialog's buttons are kept clear as well as the control just pressed: the toast takes
// the first place clear of them all.
TEST(ToastPlacement, TheToastStaysClearOfAnOpenDialogsButtons) {
    const ui::Rect dialogButtons{110, 700, 500, 80};
    const struct {
        const char* what;
        std::vector<ui::Rect> keepClear;
        float start;
    } cases[] = {
        {"the dialog's buttons alone", {dialogButtons}, -184.0f},
        {"a cell just above the dialog's buttons pressed", {ui::Rect{40, 610, 100, 60}, dialogButtons}, -184.0f},
        {"the dialog's buttons and a press near the top: no clear place", {ui::Rect{40, 20, 100, 60}, dialogButtons},
         framework::kToastUsualStart},
        {"nothing to keep clear of", {}, framework::kToastUsualStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float start = ToastStart(c.keepClear);
        EXPECT_FLOAT_EQ(start, c.start);
        if (start == framework::kToastUsualStart) continue;
        for (const ui::Rect& r : c.keepClear) EXPECT_TRUE(Clear(start, r));
    }
}

} // namespace
