/*
 * Keeps one current state and moves its normalized time each frame. Play picks the state and
 * rearms the end report. OnFrame looks it up by name, advances it, then wraps or ends it.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

void Animator::AddState(std::string name, float length, bool loop) {
    for (State& s : states_) {
        if (s.name == name) {
            s.length = length;
            s.loop = loop;
            return;
        }
    }
    states_.push_back({std::move(name), length, loop});
}

const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

void Animator::Play(std::string_view name, float normalizedTime) {
    if (!Find(name)) {
        Log::Warningf("Animator of {}: no state named \"{}\"", object() ? object()->name() : std::string("?"), name);
        return;
    }
    current_ = std::string(name);
    normalizedTime_ = normalizedTime;
    playing_ = true;
    endReported_ = false;
}

void Animator::OnFrame() {
    if (!playing_) return;
    const State* s = Find(current_);
    if (!s) return;
    // A 0.5 s state at speed 1 gains 0.04 in a 0.02 s frame; a length of zero or less gains a full
    // run at once, avoiding the division.
    const float step = s->length > 0.0f ? engine().deltaTime() * speed_ / s->length : 1.0f;
    normalizedTime_ += step;
    if (s->loop) {
        // Keeps the overshoot: 1.25 becomes 0.25.
        if (normalizedTime_ >= 1.0f) normalizedTime_ -= std::floor(normalizedTime_);
        return;
    }
    if (normalizedTime_ < 1.0f) return;
    normalizedTime_ = 1.0f;
    if (endReported_) return;
    endReported_ = true;
    // Callbacks may call Play or OnStateEnd, so the name and the list are copied before either can
    // change.
    const std::string ended = current_;
    for (auto& f : std::vector<std::function<void(const std::string&)>>(endCallbacks_)) f(ended);
    object()->SendMessage("AnimationEnd", ended);
}

} // namespace engine
