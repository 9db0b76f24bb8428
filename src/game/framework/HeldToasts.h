#pragma once

#include <functional>
#include <vector>

namespace framework {

// Toasts that wait for the end of the player action that raised them: while a hold is open, a
// toast (AlertDec::Show, cloud::ScreenCalls::Toast) is kept instead of shown; the action shows the
// kept ones when it landed and drops them when it did not, so a failed action never shows the
// success of one of its steps.
class HeldToasts {
public:
    using Show = std::function<void()>;

    static void Open();
    // The kept toasts in order; the hold is closed.
    static std::vector<Show> Close();
    // Keeps `show` when a hold is open (true); false: show it now.
    static bool Keep(Show show);
    // Runs `show` once the running action landed (dropped when it did not); at once outside one.
    // For a result dialog, or a screen closing on success, raised inside an action's body.
    static void WhenLanded(Show show);
    static bool Holding();
};

} // namespace framework
