/*
 * Finds a screen's value by exact, case-sensitive search; the matching index is the value.
 */
#include "game/framework/Panels.h"

std::optional<Panels> ParsePanels(std::string_view name) {
    for (std::size_t i = 0; i < kPanelNames.size(); ++i) {
        if (kPanelNames[i] == name) return static_cast<Panels>(i);
    }
    return std::nullopt;
}
