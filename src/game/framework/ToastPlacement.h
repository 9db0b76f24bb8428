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

// A label's whole path: where it starts and how far it rises (at most the band's rise).
struct ToastPath {
    float start = kToastUsualStart;
    float rise = 0.0f;
};

// The rows of the canvas a label on `path` passes over, its stack below it included.
ui::Rect SweptRows(const ToastPath& path, const ToastBand& band = {});

// The path clear of every rect of `keepClear` (the control just pressed, an open dialog's title
// and buttons). The usual places with the full rise come first; when none of them is clear (a
// tall dialog leaves no room for the full rise) the label takes the clear stretch of rows that
// lets it rise farthest, starting at its foot and rising less. With no stretch that holds the
// labels at all, the usual place with the full rise.
ToastPath ToastPlace(const std::vector<ui::Rect>& keepClear, const ToastBand& band = {});

// The start of the path, for callers that keep the full rise.
float ToastStart(const std::optional<ui::Rect>& pressed, const ToastBand& band = {});
float ToastStart(const std::vector<ui::Rect>& keepClear, const ToastBand& band = {});

} // namespace framework
