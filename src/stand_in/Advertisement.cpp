/*
 * Counts reward-video requests and either runs the completion inside the call or holds it for
 * CompleteHeld, depending on one shared State.
 */
#include "stand_in/Advertisement.h"

#include <utility>
#include <vector>

namespace stand_in {

namespace {

struct State {
    bool atOnce = true;
    int requests = 0;
    std::vector<std::function<void()>> held;
};

State& S() {
    static State state;
    return state;
}

} // namespace

void Advertisement::ShowRewardVideo(std::function<void()> completed) {
    ++S().requests;
    if (!completed) return;
    if (S().atOnce) {
        completed();
    } else {
        S().held.push_back(std::move(completed));
    }
}

void Advertisement::SetCompletesAtOnce(bool atOnce) { S().atOnce = atOnce; }

int Advertisement::CompleteHeld() {
    // Taking the list out first lets a completion request another video: a newly held one joins
    // the emptied list and waits for the next call.
    std::vector<std::function<void()>> held = std::move(S().held);
    S().held.clear();
    for (auto& completed : held) completed();
    return static_cast<int>(held.size());
}

int Advertisement::Requests() { return S().requests; }

void Advertisement::Reset() { S() = State{}; }

} // namespace stand_in
