/*
 * Keeps toast callbacks in one static optional list, where a set optional means a hold is open
 * even while the list is empty. Close hands the list over and ends the hold without running
 * anything.
 */
#include "game/framework/HeldToasts.h"

#include <optional>
#include <utility>

namespace framework {

namespace {
std::optional<std::vector<HeldToasts::Show>>& Held() {
    static std::optional<std::vector<HeldToasts::Show>> held;  // reset: open only inside a running player action, which closes it
    return held;
}
} // namespace

// Opening again during a hold discards what it had kept, so holds do not nest.
void HeldToasts::Open() { Held().emplace(); }

std::vector<HeldToasts::Show> HeldToasts::Close() {
    std::vector<Show> kept = Held() ? std::move(*Held()) : std::vector<Show>{};
    Held().reset();
    return kept;
}

bool HeldToasts::Keep(Show show) {
    if (!Held()) return false;
    Held()->push_back(std::move(show));
    return true;
}

void HeldToasts::WhenLanded(Show show) {
    // Keep gets a copy, because show must still be callable here when no hold is open.
    if (!Keep(show)) show();
}

bool HeldToasts::Holding() { return Held().has_value(); }

} // namespace framework
