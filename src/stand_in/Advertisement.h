#pragma once

#include <functional>

namespace stand_in {

// The reward-video service the advertisement reward asks for. There is no advertisement network
// here: no video is shown, and a request completes at once, as if the player had watched to the
// end. Tests may hold completions back (SetCompletesAtOnce(false)) and release them later.
class Advertisement {
public:
    // Plays a reward video; `completed` runs when it has been watched to the end.
    static void ShowRewardVideo(std::function<void()> completed);

    // ---- controls for tests
    static void SetCompletesAtOnce(bool atOnce);
    // Runs the held completions in order; returns how many ran.
    static int CompleteHeld();
    static int Requests();
    static void Reset();
};

} // namespace stand_in
