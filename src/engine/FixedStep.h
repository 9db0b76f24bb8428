#pragma once

namespace engine {

// Frame times summed as float drift a little (ten frames of 0.1 s sum to just under one second),
// so a period counts as reached within this margin: ten such frames make exactly one second.
inline constexpr float kTimeEpsilon = 1e-4f;

// The step of the fights: waves, counters and potions advance ten times a second.
inline constexpr float kFightStep = 0.1f;

// True once `elapsed` has reached `period`, within the margin.
constexpr bool Reached(float elapsed, float period) { return elapsed + kTimeEpsilon >= period; }

// True while more than the margin of `remaining` is left.
constexpr bool Remains(float remaining) { return remaining > kTimeEpsilon; }

// The fixed-step accumulator: frame times go in, whole periods come out, the rest waits for the
// next frame.
//
//     clock_.Add(dt);
//     while (clock_.Take(engine::kFightStep)) Step();
class FixedStep {
public:
    void Add(float dt) { elapsed_ += dt; }
    // One period taken off when a whole one has passed.
    bool Take(float period) {
        if (!engine::Reached(elapsed_, period)) return false;
        elapsed_ -= period;
        return true;
    }
    bool Reached(float period) const { return engine::Reached(elapsed_, period); }
    void Reset() { elapsed_ = 0.0f; }
    float elapsed() const { return elapsed_; }

private:
    float elapsed_ = 0.0f;
};

}  // namespace engine
