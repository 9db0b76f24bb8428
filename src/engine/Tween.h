#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Vector.h"

namespace engine {

class Object;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

// The eased fraction of t in [0, 1].
float ApplyEase(Ease ease, float t);

enum class TweenKind { Move, LocalMove, Scale, Value };

struct TweenState;

// A handle to one tween; copies refer to the same tween. Settings apply before its first update.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

    Tween& OnComplete(std::function<void()> f);
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Tweens run on unscaled frame time by default; this makes this one follow the time scale.
    Tween& SetScaled(bool scaled = true);
    // Stops the tween; with complete set it first jumps to the end value and runs the completion.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::shared_ptr<TweenState> state_;
};

// Value tweening: moves, scales and any float through a setter. Tweens advance in phase 7 of the
// frame (engine/Engine.h), after the routines, by the unscaled frame time (so a paused game still
// animates), unless SetScaled. A tween made during a frame before that phase gets its first update
// in that frame. The start value is read at the first update (after the delay). When the summed
// time reaches the duration the end value is set exactly and the completion runs. A tween whose
// object is destroyed stops silently; one on an inactive object keeps running.
class Tweens {
public:
    // World position towards target.
    static Tween Move(Object& o, Vec3 target, float duration);
    static Tween MoveLocal(Object& o, Vec3 target, float duration);
    static Tween Scale(Object& o, Vec3 target, float duration);
    // A float from get() (read at start) to `to`, handed to set() on every update. owner may be
    // null; with an owner the tween belongs to it (Kill of the object, ends with it).
    static Tween Value(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration);
    static Tween Value(Object* owner, float from, float to, float duration, std::function<void(float)> set);

    // Kills the tweens of an object (of one kind, when given); returns how many.
    static int Kill(Object& o, bool complete = false);
    static int Kill(Object& o, TweenKind kind, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount(const Object* o = nullptr);
};

// The tweens of one engine, updated by its frame loop.
class TweenSystem {
public:
    void Update(float unscaledDeltaTime, float scaledDeltaTime);
    void Add(std::shared_ptr<TweenState> t) { tweens_.push_back(std::move(t)); }
    int Kill(const Object* o, const TweenKind* kind, bool complete);
    int ActiveCount(const Object* o) const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace engine
