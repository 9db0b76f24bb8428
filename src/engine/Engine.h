#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Damage.h"
#include "engine/Routine.h"

namespace engine {

class Component;
class Object;
class TweenSystem;
class PhysicsWorld;
struct RoutineTask;

// The frame loop and the scene it runs. One engine is "current" at a time (the latest one
// constructed that still lives); Object::Create, the scene-wide lookups and Time read it.
//
// One Step() runs one frame, in this order:
//   1. time advances by the frame time (1/30 s by default) times the time scale;
//   2. fixed steps: while the scaled time not yet stepped reaches the fixed step (1/30 s by
//      default, so one per frame at time scale 1): OnPhysicsStep of every active component, then
//      the bodies move and the triggers report enter/exit (engine/Body.h);
//   3. OnStarted of every component active for the first time;
//   4. OnFrame of every active component (in the order the components were added);
//   5. timed calls by name that came due (Component::Invoke);
//   6. routines whose wait is over (engine/Routine.h);
//   7. tweens (unscaled frame time, engine/Tween.h) and frame tasks (background loads);
//   8. OnLateFrame of every active component;
//   9. end of frame: objects and components destroyed during the frame get their hooks and are
//      freed; the back-key flag is cleared.
// Components added during a frame get no OnFrame in it. Every hook call is wrapped: an exception
// is logged as an Error line "<hook> of <display text> failed: <what>" and the frame goes on.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    // Runs `frames` frames. Calling it from inside a frame (a hook) throws std::logic_error.
    void Step(int frames = 1);
    // Runs the end-of-frame destruction now (for shutdown and tests that destroy between frames).
    void FlushDestroyed();

    // ---- time
    // Frames per second of the loop; the frame time becomes 1/fps (float).
    void SetFrameRate(int fps);
    int frameRate() const { return frameRate_; }
    // Overrides the frame time directly (tests).
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    float frameTime() const { return frameTime_; }
    float deltaTime() const { return frameTime_ * timeScale_; }
    float unscaledDeltaTime() const { return frameTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // Scaled and unscaled seconds since the engine was made (sums of the frame times).
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    // Frames run so far; during a frame, the number of that frame (1 for the first).
    std::int64_t frameCount() const { return frameCount_; }
    // Whether this frame is the first of its motion step (Time::motionStep).
    bool motionStepBegan() const { return motionStepBegan_; }
    bool inFrame() const { return inFrame_; }

    // ---- application events (the backend calls these between frames)
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    // Marks the back key (Escape / Android back) pressed for the next frame, or the current one
    // when called during a frame. Cleared at the end of that frame.
    void PressBack() {
        backPressed_ = true;
        changed_ = true;
    }
    bool backPressed() const { return backPressed_; }
    // Application quit request: a flag the main loop reads.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void ClearQuitRequest() { quitRequested_ = false; }

    // ---- changed scene: whatever may change what the screen shows marks it (input, application
    // events, start hooks, timed calls that ran, routines that went on, tweens, frame tasks,
    // objects made, moved, shown, hidden, destroyed or given components, components enabled or
    // disabled); the frame loop draws and shows a frame only when it is marked. A new engine is
    // marked: its first frame is drawn.
    void MarkChanged() { changed_ = true; }
    bool changed() const { return changed_; }
    // Whether it was marked, and clears the mark.
    bool TakeChanged() {
        const bool was = changed_;
        changed_ = false;
        return was;
    }
    // The boxes of the canvas drawn since it was last drawn are out of date (see DamageList):
    // the drawing adds what it finds changed and clears the list once it has drawn them.
    DamageList& damage() { return damage_; }

    // ---- scene
    // The invisible root whose children are the top-level objects. It is not an Object anyone
    // sees as a parent: parent() of a top-level object is nullptr.
    Object& root() { return *root_; }
    std::vector<Object*> TopLevelObjects() const;

    // ---- frame tasks: called once per frame in phase 7 until they return true (finished).
    void AddFrameTask(std::function<bool()> task);

    TweenSystem& tweens();
    PhysicsWorld& physics();

    // Calls f, logging an exception as "<hook> of <display text> failed: <what>".
    template <class F>
    void Guard(const Component* c, std::string_view hook, F&& f) {
        try {
            f();
        } catch (...) {
            LogHookFailure(c, hook);
        }
    }
    static void LogHookFailure(const Component* c, std::string_view hook);

private:
    friend class Object;
    friend class Component;
    friend class Routine;
    friend class TemplateBuilder;

    struct InvokeTicker {
        Component* owner;
        std::string name;
        float due;
        float interval;
        bool repeating;
        float elapsed = 0.0f;
        std::int64_t armedFrame;
        bool cancelled = false;
    };

    void RegisterComponent(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(std::shared_ptr<Object> o);
    void QueueDestroy(Component* c);
    void TeardownComponent(Component& c);
    void TeardownObject(Object& o);

    // routines
    RoutineHandle StartRoutine(Component& owner, Routine routine, std::string name = {});
    void StopRoutine(Component& owner, RoutineHandle handle);
    void StopRoutines(Component& owner, std::string_view name);
    void StopAllRoutines(Component& owner);
    bool IsRunning(const Component& owner, RoutineHandle handle) const;
    void ResumeTask(RoutineTask& task);
    void DestroyTask(RoutineTask& task);
    void RunRoutines();
    void SweepRoutines();

    // timed calls
    void AddInvoke(Component& owner, std::string name, float delay, float interval, bool repeating);
    void CancelInvokes(Component& owner, std::string_view name, bool all);
    bool IsInvoking(const Component& owner, std::string_view name, bool all) const;
    void RunInvokes();

    void RunHook(std::vector<Component*>& list, std::string_view hook, void (Component::*method)());
    void RunFixedSteps();
    void RunStarts();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void RunFrameTasks();
    void EndOfFrame();

    Engine* previous_ = nullptr;
    std::shared_ptr<Object> root_;
    std::vector<Component*> components_;  // every live component, in the order added
    // The components whose class overrides OnFrame / OnLateFrame / OnPhysicsStep, in that order.
    std::vector<Component*> frameList_;
    std::vector<Component*> lateFrameList_;
    std::vector<Component*> physicsList_;
    std::vector<Component*> startQueue_;
    std::vector<std::shared_ptr<Object>> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    bool componentsDirty_ = false;  // components_ holds nulls to compact
    std::vector<std::unique_ptr<RoutineTask>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<InvokeTicker> invokes_;
    std::vector<std::function<bool()>> frameTasks_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;

    int frameRate_ = 30;
    float frameTime_ = 1.0f / 30.0f;
    float fixedDeltaTime_ = 1.0f / 30.0f;
    float timeScale_ = 1.0f;
    float fixedAccumulator_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    std::int64_t motionStep_ = -1;
    bool motionStepBegan_ = false;
    bool inFrame_ = false;
    bool backPressed_ = false;
    bool changed_ = true;
    DamageList damage_;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

// Static shortcuts to the current engine's clock, for game code.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static std::int64_t frameCount();
    // Motion that only decorates (numbers drifting, bars sliding) shows in steps of a tenth of a
    // second of unscaled time, all of them on the same frames: the screen then changes at most
    // ten times a second for it, however many frames run. The step of this frame.
    static constexpr int kMotionStepsPerSecond = 10;
    static std::int64_t motionStep();
    // True in the first frame of each motion step: what shows a decoration's state changes then.
    static bool motionStepBegan();
};

} // namespace engine
