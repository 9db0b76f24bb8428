/*
 * Keeps the screen entries in one function-local static list, built on first use, so Add works
 * even from static initialisers in other source files.
 */
#include "game/framework/ScreenRegistry.h"

namespace {
std::vector<ScreenInfo>& Screens() {
    static std::vector<ScreenInfo> screens;  // reset: filled by the type registration, the same in every run
    return screens;
}
} // namespace

void ScreenRegistry::Add(ScreenInfo screen) {
    for (ScreenInfo& existing : Screens()) {
        if (existing.name == screen.name) {
            // Replaced in place, so the entry keeps its position in the list.
            existing = std::move(screen);
            return;
        }
    }
    Screens().push_back(std::move(screen));
}

const std::vector<ScreenInfo>& ScreenRegistry::All() { return Screens(); }

// The result points into the vector, so a later Add that grows it can leave the pointer dangling.
const ScreenInfo* ScreenRegistry::Get(std::string_view name) {
    for (const ScreenInfo& s : Screens()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}
