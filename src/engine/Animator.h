#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Animation state playback by state name. States have a length in seconds and loop or not;
// Play(name) switches to a state and restarts it. The normalized time (0 at the start, 1 at the
// end of one run) advances by the scaled frame time × speed / length in the frame hook; a looping
// state wraps around, a state that does not loop stops at 1 and then reports its end once: the
// end callbacks run and the message "AnimationEnd" (argument: the state name as std::string) goes
// to the object's components. What a state shows is up to the drawing side (it reads
// currentState() and normalizedTime()).
//
// Template properties: {"type": "Animator", "states": [{"name": "idle", "length": 1.0,
// "loop": true}, ...], "play": "idle", "speed": 1.0}.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = true;
    };

    // Adds or replaces a state.
    void AddState(std::string name, float length, bool loop = true);
    bool HasState(std::string_view name) const;
    const std::vector<State>& states() const { return states_; }

    // Plays the state from normalizedTime. An unknown name logs a warning and changes nothing.
    void Play(std::string_view name, float normalizedTime = 0.0f);
    void Stop() { playing_ = false; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
    bool playing() const { return playing_; }
    const std::string& currentState() const { return current_; }
    float normalizedTime() const { return normalizedTime_; }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // Called with the state's name when a state that does not loop reaches its end.
    void OnStateEnd(std::function<void(const std::string&)> f) { endCallbacks_.push_back(std::move(f)); }

    void OnFrame() override;

private:
    const State* Find(std::string_view name) const;

    std::vector<State> states_;
    std::string current_;
    float normalizedTime_ = 0.0f;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool endReported_ = false;
    std::vector<std::function<void(const std::string&)>> endCallbacks_;
};

} // namespace engine
