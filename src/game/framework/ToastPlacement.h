#pragma once

#include <optional>
#include <vector>

#include "ui/Geometry.h"

namespace framework {

// Where the toast's labels start, as the vertical offset of their container from the middle of
// the canvas (y grows downwards). Each label rises `rise` pixels over its life, and labels that
// arrive together stack below one another, so a label sweeps a band of the screen: the first
// place whose band stays clear of the control the player just pressed is taken, so the toast
// never hides it. With no press known, or no clear place, the usual place below the middle.
struct ToastBand {
    float canvasHeight = 1280.0f;
    float labelHeight = 56.0f;
    float rise = 400.0f;
    int stacked = 2;  // labels below the first that the band leaves room for
};

inline constexpr float kToastUsualStart = 200.0f;

float ToastStart(const std::optional<ui::Rect>& pressed, const ToastBand& band = {});
// The same, clear of every rect of `keepClear` (the control just pressed and the buttons of an
// open dialog); the usual place when none is clear of them all.
float ToastStart(const std::vector<ui::Rect>& keepClear, const ToastBand& band = {});

} // namespace framework
