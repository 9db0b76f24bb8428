/*
 * Animates object vectors and floats over time through shared TweenState records. A factory in
 * Tweens fills a state, adds it to an engine's TweenSystem and returns a Tween handle to the same
 * state, so settings chained afterwards still reach it. Update counts down the delay, calls Start
 * once to read the start value, then Apply per frame until Finish sets the end value and runs the
 * completion. Killing marks a state finished but leaves it in the list; Update removes it after
 * its loop, which keeps indices valid while callbacks add or kill tweens.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

// The shared record behind a handle. Move, LocalMove and Scale use the Vec3 pair and need a
// target; Value uses the floats with get and set and may have no target.
struct TweenState {
    TweenKind kind = TweenKind::Value;
    Ref<Object> target;
    bool hasTarget = false;
    float duration = 0.0f;
    float delay = 0.0f;
    // Running time without the delay; delay itself is counted down in place and holds what is
    // left.
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    bool scaled = false;
    bool started = false;
    bool finished = false;  // completed or killed
    Vec3 fromVec, toVec;
    float from = 0.0f, to = 0.0f;
    std::function<float()> get;
    std::function<void(float)> set;
    std::function<void()> completed;

    // hasTarget tells a tween made without an owner, which may run on, from one whose object has
    // since gone. Both have an empty target.
    bool TargetGone() const { return hasTarget && !target; }

    // Callers check TargetGone first, since the vector kinds dereference o unconditionally.
    // Reading the value this late lets a delayed tween set off from wherever its object is by
    // then.
    void Start() {
        started = true;
        Object* o = target.get();
        switch (kind) {
        case TweenKind::Move: fromVec = o->position(); break;
        case TweenKind::LocalMove: fromVec = o->localPosition(); break;
        case TweenKind::Scale: fromVec = o->localScale(); break;
        case TweenKind::Value:
            if (get) from = get();
            break;
        }
    }

    // At fraction 1 the end value is used directly, because from + (to - from) * e can miss it by
    // a float rounding error.
    void Apply(float fraction) {
        const float e = ApplyEase(ease, fraction);
        Object* o = target.get();
        switch (kind) {
        case TweenKind::Move: o->SetPosition(fraction >= 1.0f ? toVec : Vec3::Lerp(fromVec, toVec, e)); break;
        case TweenKind::LocalMove: o->SetLocalPosition(fraction >= 1.0f ? toVec : Vec3::Lerp(fromVec, toVec, e)); break;
        case TweenKind::Scale: o->SetLocalScale(fraction >= 1.0f ? toVec : Vec3::Lerp(fromVec, toVec, e)); break;
        case TweenKind::Value:
            if (set) set(fraction >= 1.0f ? to : from + (to - from) * e);
            break;
        }
    }

    // Ends the tween at its end value, running the completion.
    void Finish() {
        if (finished) return;
        if (!TargetGone()) {
            // A tween completed before its first update still calls get once, although Apply(1)
            // ignores the start value.
            if (!started) Start();
            Apply(1.0f);
        }
        // Set before the completion runs, so a callback that kills this same tween finds it
        // finished and cannot run the completion twice.
        finished = true;
        // Checked again because the setter called by Apply may have destroyed the owner.
        if (completed && !TargetGone()) {
            // Moved out so that the callback and whatever it captured, perhaps a handle to this
            // very tween, are released after the call.
            auto f = std::move(completed);
            f();
        }
    }
};

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The InOut curves join two mirrored halves that meet at 0.5: here t = 0.25 gives 0.125 and t
    // = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InSine: return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine: return std::sin(t * pi / 2.0f);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
    }
    return t;
}

// ---- handle

Tween& Tween::OnComplete(std::function<void()> f) {
    // Replaces an earlier callback. On an empty handle the setters do nothing, and a callback set
    // after the tween has finished is not run.
    if (state_) state_->completed = std::move(f);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}
Tween& Tween::SetScaled(bool scaled) {
    if (state_) state_->scaled = scaled;
    return *this;
}
void Tween::Kill(bool complete) {
    if (!state_ || state_->finished) return;
    if (complete) {
        // Runs the setter and the completion right here, inside the caller, and not at the next
        // Update.
        state_->Finish();
    } else {
        state_->finished = true;
    }
}
bool Tween::IsActive() const { return state_ && !state_->finished && !state_->TargetGone(); }

// ---- system

void TweenSystem::Update(float unscaledDeltaTime, float scaledDeltaTime) {
    // The count is fixed up front, so tweens added by callbacks wait for the next Update. Indexing
    // and the shared_ptr copy below stay valid when such an addition reallocates the vector.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> t = tweens_[i];
        if (t->finished) continue;
        if (t->TargetGone()) {
            t->finished = true;
            continue;
        }
        float dt = t->scaled ? scaledDeltaTime : unscaledDeltaTime;
        if (t->delay > 0.0f) {
            t->delay -= dt;
            if (t->delay > 0.0f) continue;
            // With 0.5 s of delay left and a 0.75 s frame, delay falls to -0.25 and the tween
            // starts with 0.25 s already elapsed, so no time is lost.
            dt = -t->delay;  // the part of this frame after the delay
            t->delay = 0.0f;
        }
        Engine::Current().MarkChanged();
        Engine::Current().Guard(nullptr, "Tween", [&] {
            if (!t->started) t->Start();
            t->elapsed += dt;
            // Testing the duration first keeps zero out of the division below and ends such a
            // tween on its first update. With duration 0.5 and steps of 0.2 the fractions are 0.4
            // and 0.8, then Finish.
            if (t->duration <= 0.0f || t->elapsed >= t->duration) {
                t->Finish();
            } else {
                t->Apply(t->elapsed / t->duration);
            }
        });
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->finished; });
}

int TweenSystem::Kill(const Object* o, const TweenKind* kind, bool complete) {
    int count = 0;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> t = tweens_[i];
        // A null o or kind matches everything. Given an object, tweens without an owner are
        // skipped, as their target is null.
        if (t->finished || (o && t->target.get() != o) || (kind && t->kind != *kind)) continue;
        ++count;
        if (complete) {
            Engine::Current().Guard(nullptr, "Tween", [&] { t->Finish(); });
        }
        // Ends the plain kill, and also a tween whose Finish was left early by an exception.
        t->finished = true;
    }
    return count;
}

int TweenSystem::ActiveCount(const Object* o) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [o](const std::shared_ptr<TweenState>& t) {
        // Finished states stay listed until the next Update, so they are filtered out here. Tweens
        // still in their delay count as active.
        return !t->finished && !t->TargetGone() && (!o || t->target.get() == o);
    }));
}

// ---- factory

namespace {

// A tween of one of the object's vectors (position, local position, scale) towards `target`.
Tween VectorTween(Object& o, TweenKind kind, Vec3 target, float duration) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->target = &o;
    s->hasTarget = true;
    s->duration = duration;
    s->toVec = target;
    // Joins the object's own engine, which is also where Kill for an object looks; KillAll and
    // ActiveCount look in the current engine.
    o.engine().tweens().Add(s);
    return Tween(s);
}

} // namespace

Tween Tweens::Move(Object& o, Vec3 target, float duration) { return VectorTween(o, TweenKind::Move, target, duration); }

Tween Tweens::MoveLocal(Object& o, Vec3 target, float duration) {
    return VectorTween(o, TweenKind::LocalMove, target, duration);
}

Tween Tweens::Scale(Object& o, Vec3 target, float duration) { return VectorTween(o, TweenKind::Scale, target, duration); }

Tween Tweens::Value(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
    auto s = std::make_shared<TweenState>();
    s->kind = TweenKind::Value;
    s->target = owner;
    s->hasTarget = owner != nullptr;
    s->duration = duration;
    s->get = std::move(get);
    s->set = std::move(set);
    s->to = to;
    (owner ? owner->engine() : Engine::Current()).tweens().Add(s);
    return Tween(s);
}

Tween Tweens::Value(Object* owner, float from, float to, float duration, std::function<void(float)> set) {
    // The fixed start value becomes a getter, so both overloads share one path through Start.
    return Value(owner, [from] { return from; }, std::move(set), to, duration);
}

int Tweens::Kill(Object& o, bool complete) { return o.engine().tweens().Kill(&o, nullptr, complete); }

int Tweens::Kill(Object& o, TweenKind kind, bool complete) { return o.engine().tweens().Kill(&o, &kind, complete); }

int Tweens::KillAll(bool complete) { return Engine::Current().tweens().Kill(nullptr, nullptr, complete); }

int Tweens::ActiveCount(const Object* o) { return Engine::Current().tweens().ActiveCount(o); }

} // namespace engine
