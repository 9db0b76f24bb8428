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
        {"the dialog's buttons and a press near the top: between them", {ui::Rect{40, 20, 100, 60}, dialogButtons},
         -80.0f},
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

// A dialog's title line is kept clear as well as its buttons, over the label's whole path: the
// rise from its start and the labels stacked below it. A dialog too tall for the full rise
// anywhere gets a shorter rise in the stretch that holds the most; a screen with no stretch that
// holds the labels at all gets the usual place.
TEST(ToastPlacement, TheWholePathStaysClearOfADialogsTitleAndButtons) {
    const framework::ToastBand band;
    const struct {
        const char* what;
        std::vector<ui::Rect> keepClear;
        framework::ToastPath path;
        bool clear;  // false: no stretch holds the labels
    } cases[] = {
        // The standard dialog (520 high): the high place would rise through its title, no
        // stretch holds the full rise, the body's stretch holds the most.
        {"the standard dialog", {ui::Rect{74, 336, 572, 64}, ui::Rect{80, 824, 560, 72}}, {44.0f, 256.0f}, true},
        {"a tall dialog, the usual place clear", {ui::Rect{74, 150, 572, 64}, ui::Rect{80, 1050, 560, 72}},
         {200.0f, 400.0f}, true},
        {"a tall dialog whose buttons the usual place would reach",
         {ui::Rect{74, 150, 572, 64}, ui::Rect{80, 900, 560, 72}}, {120.0f, 400.0f}, true},
        {"a tall dialog, its body cut by the pressed cell",
         {ui::Rect{74, 150, 572, 64}, ui::Rect{40, 600, 100, 100}, ui::Rect{80, 1050, 560, 72}}, {-180.0f, 218.0f},
         true},
        {"no stretch holds the labels", {ui::Rect{0, 0, 720, 400}, ui::Rect{0, 500, 720, 400}, ui::Rect{0, 1000, 720, 280}},
         {framework::kToastUsualStart, 400.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const framework::ToastPath path = framework::ToastPlace(c.keepClear, band);
        EXPECT_FLOAT_EQ(path.start, c.path.start);
        EXPECT_FLOAT_EQ(path.rise, c.path.rise);
        if (!c.clear) continue;
        const ui::Rect swept = framework::SweptRows(path, band);
        EXPECT_GE(swept.y, 0.0f);
        EXPECT_LE(swept.yMax(), band.canvasHeight);
        for (const ui::Rect& r : c.keepClear) EXPECT_TRUE(swept.yMax() <= r.y || swept.y >= r.yMax()) << r.y;
    }
}

// A plate grown by a message of several lines sweeps its own height.
TEST(ToastPlacement, ATallerPlateSweepsItsOwnHeight) {
    framework::ToastBand band;
    band.labelHeight = 120.0f;
    const std::vector<ui::Rect> dialog{ui::Rect{74, 336, 572, 64}, ui::Rect{80, 824, 560, 72}};
    const framework::ToastPath path = framework::ToastPlace(dialog, band);
    const ui::Rect swept = framework::SweptRows(path, band);
    for (const ui::Rect& r : dialog) EXPECT_TRUE(swept.yMax() <= r.y || swept.y >= r.yMax()) << r.y;
    EXPECT_GT(path.rise, 0.0f);
}

} // namespace
