/*
 * Drives a tree of objects and their components frame by frame. Step advances the clocks, then
 * runs physics steps, starts, frame hooks, timed calls, routines, tweens, frame tasks and late
 * hooks, and last tears down what was queued for destruction. The component lists hold raw
 * pointers, so torn-down components stay allocated until FlushDestroyed has cleaned those lists.
 * Hooks may add to or cancel from the lists being walked, which is why loops go by index, and why
 * removal is first a mark and later an erase.
 */
#include "engine/Engine.h"

#include <cmath>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Body.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RoutineTask.h"
#include "engine/Tween.h"

namespace engine {

namespace {
// One pointer for the whole process. Step sets it for each frame and puts the former value back,
// so several engines can be stepped in turn.
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

constexpr int kMaxFixedStepsPerFrame = 8;
} // namespace

Engine::Engine()
    : previous_(CurrentEngine()),
      tweens_(std::make_unique<TweenSystem>()),
      physics_(std::make_unique<PhysicsWorld>()) {
    root_ = std::make_shared<Object>(Object::Private{}, *this, "");
    root_->isRoot_ = true;
    root_->activeInHierarchy_ = true;
    // Set last, so a constructor that throws earlier does not leave a dead engine as the current
    // one.
    CurrentEngine() = this;
}

Engine::~Engine() {
    shuttingDown_ = true;
    Engine* saved = CurrentEngine();
    CurrentEngine() = this;  // hooks that run during shutdown see this engine
    for (int i = root_->childCount() - 1; i >= 0; --i) root_->GetChild(i)->Destroy();
    // Teardown hooks run here, while tweens, physics and the root still exist for them to use.
    FlushDestroyed();
    // Destroying a suspended routine runs the destructors of its locals, so this too comes before
    // the systems go.
    for (auto& task : routines_) DestroyTask(*task);
    routines_.clear();
    invokes_.clear();
    frameTasks_.clear();
    tweens_.reset();
    physics_.reset();
    root_.reset();
    // If this engine was the current one, the one before it returns: after A then B are built,
    // destroying B brings back A. Otherwise the current engine is left in place.
    CurrentEngine() = saved == this ? previous_ : saved;
}

Engine& Engine::Current() {
    Engine* e = CurrentEngine();
    if (!e) throw std::logic_error("no engine is running");
    return *e;
}

Engine* Engine::TryCurrent() { return CurrentEngine(); }

TweenSystem& Engine::tweens() { return *tweens_; }
PhysicsWorld& Engine::physics() { return *physics_; }

void Engine::SetFrameRate(int fps) {
    // Checked before anything is stored, so a rejected value leaves the old rate and frame time in
    // force.
    if (fps <= 0) throw std::invalid_argument("frame rate must be positive");
    frameRate_ = fps;
    frameTime_ = 1.0f / static_cast<float>(fps);
}

void Engine::LogHookFailure(const Component* c, std::string_view hook) {
    const std::string who = c ? c->DisplayText() : std::string("engine");
    try {
        // Rethrows the exception being handled to learn its type. This works only inside a catch
        // block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("{} of {} failed: {}", hook, who, e.what());
    } catch (...) {
        Log::Errorf("{} of {} failed: unknown exception", hook, who);
    }
}

std::vector<Object*> Engine::TopLevelObjects() const { return root_->Children(); }

void Engine::AddFrameTask(std::function<bool()> task) { frameTasks_.push_back(std::move(task)); }

// ---- the frame

void Engine::Step(int frames) {
    // A nested frame would walk and compact the same lists the outer one is walking.
    if (inFrame_) throw std::logic_error("Engine::Step called from inside a frame");
    for (int i = 0; i < frames; ++i) {
        Engine* saved = CurrentEngine();
        CurrentEngine() = this;
        inFrame_ = true;
        // Counted up first, because routines and timed calls compare the frame they were armed in
        // with this number.
        ++frameCount_;
        time_ += deltaTime();
        unscaledTime_ += unscaledDeltaTime();
        // Needs both the current engine and the new unscaled time set above, since Time reads them
        // from there. The flag is true just for a frame in which the step number changes.
        const std::int64_t step = Time::motionStep();
        motionStepBegan_ = step != motionStep_;
        motionStep_ = step;
        RunFixedSteps();
        // Starts come before the frame hooks, so a component queued by now gets OnStarted and its
        // first OnFrame in one frame. The physics steps are already over, so its first
        // OnPhysicsStep waits for a later frame.
        RunStarts();
        RunFrameHooks();
        RunInvokes();
        RunRoutines();
        tweens_->Update(unscaledDeltaTime(), deltaTime());
        RunFrameTasks();
        RunLateFrameHooks();
        EndOfFrame();
        inFrame_ = false;
        CurrentEngine() = saved;
    }
}

void Engine::RunFixedSteps() {
    if (fixedDeltaTime_ <= 0.0f) return;
    // Time left over carries to the next frame. With a fixed step of 0.02, a frame of 0.05 makes
    // two steps and leaves 0.01; the next one has 0.06 and makes three.
    fixedAccumulator_ += deltaTime();
    int steps = 0;
    // The tolerance keeps a frame time equal to the fixed step from drifting into a skipped step.
    while (fixedAccumulator_ + 1e-6f >= fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
        // The hook runs before the world moves, so what it sets can take part in the same step.
        RunHook(physicsList_, "OnPhysicsStep", &Component::OnPhysicsStep);
        physics_->Step(fixedDeltaTime_);
    }
    // At the cap the backlog is dropped, so one long frame does not burden the frames after it
    // with catching up.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0f;
    // The tolerance can let a step take slightly more than was there.
    if (fixedAccumulator_ < 0.0f) fixedAccumulator_ = 0.0f;
}

void Engine::RunStarts() {
    std::vector<Component*> queue;
    // Components queued by the hooks below land in the emptied queue and start in the next frame.
    queue.swap(startQueue_);
    // All flags are cleared before any hook runs. A component that is hidden by an earlier hook
    // gets skipped below, and can then be queued again when it is shown.
    for (Component* c : queue) c->startQueued_ = false;
    for (Component* c : queue) {
        if (c->started_ || !c->shown_ || c->destroyed_ || c->object_->destroyed_) continue;
        // Set before the call, so OnStarted is not run a second time if it fails or the component
        // is queued again.
        c->started_ = true;
        changed_ = true;
        Guard(c, "OnStarted", [c] { c->OnStarted(); });
    }
}

// Components added while the hook runs are not called (they have not started yet).
void Engine::RunHook(std::vector<Component*>& list, std::string_view hook, void (Component::*method)()) {
    const std::size_t n = list.size();
    // By index, because a hook that adds a component can reallocate the list.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Hidden and destroyed components stay in the list until it is compacted, so their state
        // is tested at each call.
        if (!c->started_ || !c->shown_ || c->destroyed_ || c->objectDestroyed_) continue;
        try {
            (c->*method)();
        } catch (...) {
            LogHookFailure(c, hook);
        }
    }
}

void Engine::RunFrameHooks() { RunHook(frameList_, "OnFrame", &Component::OnFrame); }

void Engine::RunLateFrameHooks() { RunHook(lateFrameList_, "OnLateFrame", &Component::OnLateFrame); }

void Engine::RunFrameTasks() {
    std::vector<std::function<bool()>> running;
    running.swap(frameTasks_);
    if (!running.empty()) changed_ = true;
    std::vector<std::function<bool()>> keep;
    for (auto& task : running) {
        // Starts as true, so a task that gives no answer is not kept.
        bool done = true;
        Guard(nullptr, "frame task", [&] { done = task(); });
        if (!done) keep.push_back(std::move(task));
    }
    // Tasks added while these ran start in the next frame, after the ones kept.
    for (auto& task : frameTasks_) keep.push_back(std::move(task));
    frameTasks_ = std::move(keep);
}

void Engine::EndOfFrame() {
    FlushDestroyed();
    backPressed_ = false;
}

// ---- components and destruction

void Engine::RegisterComponent(Component* c) {
    // The slot lets teardown find the entry without a search; FlushDestroyed renumbers it after
    // compaction.
    c->slot_ = components_.size();
    components_.push_back(c);
    if (c->hooks_ & detail::kHookFrame) frameList_.push_back(c);
    if (c->hooks_ & detail::kHookLateFrame) lateFrameList_.push_back(c);
    if (c->hooks_ & detail::kHookPhysicsStep) physicsList_.push_back(c);
}

void Engine::QueueStart(Component* c) {
    // Keeps a component in the queue at most once.
    if (c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

// The queue shares ownership, so the object lives until the flush even if its parent lets go of
// it. Queued components are raw pointers, owned by their object's list.
void Engine::QueueDestroy(std::shared_ptr<Object> o) { destroyQueue_.push_back(std::move(o)); }

void Engine::QueueDestroy(Component* c) { componentDestroyQueue_.push_back(c); }

void Engine::FlushDestroyed() {
    // Torn-down objects and components stay allocated until the lists no longer name them.
    std::vector<std::shared_ptr<Object>> deadObjects;
    std::vector<std::shared_ptr<Component>> deadComponents;
    // Teardown hooks may queue more destruction, so this repeats until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            Object* o = c->object_;
            if (o->destroyed_ || c->detached_) continue;  // torn down with its object
            // Holds the component through the erase below, which may drop the last other owner.
            std::shared_ptr<Component> keep = c->shared_from_this();
            TeardownComponent(*c);
            auto& list = o->components_;
            list.erase(std::find(list.begin(), list.end(), keep));
            ++o->componentsVersion_;
            deadComponents.push_back(std::move(keep));
        }
        std::vector<std::shared_ptr<Object>> objects;
        objects.swap(destroyQueue_);
        for (auto& o : objects) {
            TeardownObject(*o);
            deadObjects.push_back(std::move(o));
        }
    }
    if (componentsDirty_) {
        // Teardown nulls the entry in components_ only. The hook lists still hold the pointer and
        // are filtered by its detached flag, so the component must still be allocated here.
        auto gone = [](Component* c) { return c == nullptr || c->detached_; };
        std::erase_if(components_, gone);
        std::erase_if(frameList_, gone);
        std::erase_if(lateFrameList_, gone);
        std::erase_if(physicsList_, gone);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
        componentsDirty_ = false;
    }
}

void Engine::TeardownComponent(Component& c) {
    if (c.shown_) {
        // Cleared before the hook, so a second pass does not call OnHidden again; TeardownObject
        // relies on this after its own hidden pass.
        c.shown_ = false;
        StopAllRoutines(c);
        Guard(&c, "OnHidden", [&] { c.OnHidden(); });
    }
    if (c.created_ && !c.destroyHookRan_) {
        c.destroyHookRan_ = true;
        Guard(&c, "OnDestroyed", [&] { c.OnDestroyed(); });
    }
    // Repeated because a component that was not shown skipped the first call, and the hooks above
    // may have changed what runs.
    StopAllRoutines(c);
    CancelInvokes(c, {}, true);
    if (c.startQueued_) {
        std::erase(startQueue_, &c);
        c.startQueued_ = false;
    }
    if (c.slot_ < components_.size() && components_[c.slot_] == &c) {
        // Nulled, not erased: erasing would shift the slots of the others and upset a loop that is
        // walking the list.
        components_[c.slot_] = nullptr;
        componentsDirty_ = true;
        Guard(&c, "Detached", [&] { c.Detached(); });
    }
    c.destroyed_ = true;
    c.detached_ = true;
}

void Engine::TeardownObject(Object& o) {
    // Hidden hooks first over the whole tree, then the destroyed hooks, so a destroyed hook finds
    // its siblings already quiet.
    std::vector<Object*> order;
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* cur = stack.back();
        stack.pop_back();
        order.push_back(cur);
        // Pushed in reverse so the first child is popped first. A root with children a and b,
        // where a has child c, gives the order root, a, c, b.
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (Object* cur : order) {
        // Iterates over a copy, since a hook may change the object's list; the copy also keeps the
        // components alive meanwhile.
        for (const auto& c : std::vector<std::shared_ptr<Component>>(cur->components_)) {
            if (c->shown_) {
                c->shown_ = false;
                StopAllRoutines(*c);
                Guard(c.get(), "OnHidden", [&] { c->OnHidden(); });
            }
        }
    }
    for (Object* cur : order) {
        for (const auto& c : std::vector<std::shared_ptr<Component>>(cur->components_)) TeardownComponent(*c);
    }
}

// ---- application events

void Engine::NotifyFocus(bool focused) {
    changed_ = true;
    // The length is fixed at the start, so components added by a hook are not notified. Entries
    // may be null between a teardown and the compaction.
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->created_ && c->isActiveAndEnabled()) Guard(c, "OnAppFocus", [&] { c->OnAppFocus(focused); });
    }
}

void Engine::NotifyPause(bool paused) {
    changed_ = true;
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->created_ && c->isActiveAndEnabled()) Guard(c, "OnAppPause", [&] { c->OnAppPause(paused); });
    }
}

void Engine::NotifyQuit() {
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c && c->created_ && c->isActiveAndEnabled()) Guard(c, "OnAppQuit", [&] { c->OnAppQuit(); });
    }
}

// ---- routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!owner.isActiveAndEnabled()) {
        Log::Warningf("StartRoutine of {}: the object is not active, the routine does not start",
                      owner.DisplayText());
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    // Ids keep counting up, so the handle of an ended routine does not match a later one.
    task->id = nextRoutineId_++;
    task->engine = this;
    task->owner = &owner;
    task->name = std::move(name);
    task->root = routine.Release();
    // The leaf is what gets resumed, the root is what ends the task when it is done; at the start
    // they are the same.
    task->leaf = task->root;
    task->root.promise().task = task.get();
    RoutineTask& ref = *task;
    routines_.push_back(std::move(task));
    ++owner.routineCount_;
    // Runs the routine at once up to its first wait. The task is already listed, so the routine
    // can be found and stopped from its own body. If it ends right away, the returned handle
    // simply reads as not running.
    ResumeTask(ref);
    return RoutineHandle{ref.id};
}

void Engine::ResumeTask(RoutineTask& task) {
    changed_ = true;
    // While this is set DestroyTask does nothing, because a coroutine must not be destroyed while
    // it executes. A routine that stops itself is only marked as ended, and its frame is destroyed
    // at the end of this method.
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // A task stopped during the resume was already taken off the owner's count.
    if (!task.ended && task.root.done()) {
        task.ended = true;
        --task.owner->routineCount_;
        if (auto ex = task.root.promise().exception) {
            // The stored exception is thrown again because LogHookFailure needs one being handled.
            try {
                std::rethrow_exception(ex);
            } catch (...) {
                LogHookFailure(task.owner, "Routine");
            }
        }
    }
    if (task.ended) DestroyTask(task);
}

void Engine::DestroyTask(RoutineTask& task) {
    if (task.running || !task.root) return;
    Routine::Handle h = task.root;
    // The handles are cleared first: destructors of the routine's locals may call back into the
    // engine and reach this task again.
    task.root = {};
    task.leaf = {};
    h.destroy();
}

void Engine::StopRoutine(Component& owner, RoutineHandle handle) {
    for (auto& task : routines_) {
        if (task->id == handle.id && task->owner == &owner && !task->ended) {
            task->ended = true;
            --owner.routineCount_;
            DestroyTask(*task);
            return;
        }
    }
}

void Engine::StopRoutines(Component& owner, std::string_view name) {
    // The count spares a walk over every routine when the owner has none.
    if (owner.routineCount_ == 0) return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineTask& task = *routines_[i];
        // Unnamed routines do not match here, even when the name asked for is empty.
        if (task.owner == &owner && !task.ended && !task.name.empty() && task.name == name) {
            task.ended = true;
            --owner.routineCount_;
            DestroyTask(task);
        }
    }
}

void Engine::StopAllRoutines(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineTask& task = *routines_[i];
        if (task.owner == &owner && !task.ended) {
            task.ended = true;
            --owner.routineCount_;
            DestroyTask(task);
        }
    }
}

bool Engine::IsRunning(const Component& owner, RoutineHandle handle) const {
    for (const auto& task : routines_) {
        if (task->id == handle.id) return task->owner == &owner && !task->ended;
    }
    return false;
}

void Engine::RunRoutines() {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next frame.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The reference outlasts growth of the vector because each task is allocated on its own.
        RoutineTask& task = *routines_[i];
        if (task.ended || task.running) continue;
        Component* owner = task.owner;
        if (owner->destroyed_ || owner->object_->destroyed_) continue;
        Routine::promise_type& p = task.leaf.promise();
        // A wait marked with frame 10 is first looked at in frame 11, so a routine is not resumed
        // twice for one frame.
        if (p.waitFrame >= frameCount_) continue;
        bool ready = false;
        try {
            switch (p.wait) {
            case Routine::WaitKind::None:
            case Routine::WaitKind::Frame: ready = true; break;
            case Routine::WaitKind::Seconds:
                // Whole frames are added up: a wait of 0.5 with frames of 0.2 ends in the third,
                // at 0.6.
                p.elapsed += deltaTime();
                ready = p.elapsed >= p.target;
                break;
            case Routine::WaitKind::Realtime:
                p.elapsed += unscaledDeltaTime();
                ready = p.elapsed >= p.target;
                break;
            case Routine::WaitKind::Until: ready = p.condition(); break;
            case Routine::WaitKind::While: ready = !p.condition(); break;
            }
        } catch (...) {
            // A condition that throws ends its routine. The promise dies with the frame, so p must
            // not be used after this.
            LogHookFailure(owner, "Routine");
            task.ended = true;
            --owner->routineCount_;
            DestroyTask(task);
            continue;
        }
        if (!ready) continue;
        // Reset before resuming, because the routine sets its next wait while it runs and may also
        // finish, which destroys the promise.
        p.wait = Routine::WaitKind::None;
        p.condition = nullptr;
        ResumeTask(task);
    }
    SweepRoutines();
}

void Engine::SweepRoutines() {
    // An ended task that still has its root is executing, and must stay until ResumeTask has
    // destroyed the frame.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineTask>& t) { return t->ended && !t->root; });
}

// ---- timed calls

void Engine::AddInvoke(Component& owner, std::string name, float delay, float interval, bool repeating) {
    if (owner.destroyed_) return;
    // Stamped with the present frame, so the delay starts to count in the next one.
    InvokeTicker t{&owner, std::move(name), delay, interval, repeating, 0.0f, frameCount_, false};
    invokes_.push_back(std::move(t));
    ++owner.invokeCount_;
}

void Engine::CancelInvokes(Component& owner, std::string_view name, bool all) {
    for (auto& t : invokes_) {
        if (t.owner == &owner && !t.cancelled && (all || t.name == name)) {
            // Only marked, since RunInvokes may be walking the list; it erases the marked entries
            // when it is done.
            t.cancelled = true;
            --owner.invokeCount_;
        }
    }
}

bool Engine::IsInvoking(const Component& owner, std::string_view name, bool all) const {
    for (const auto& t : invokes_) {
        if (t.owner == &owner && !t.cancelled && (all || t.name == name)) return true;
    }
    return false;
}

void Engine::RunInvokes() {
    const std::size_t n = invokes_.size();
    const float dt = deltaTime();
    for (std::size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || invokes_[i].armedFrame >= frameCount_) continue;
        Component* owner = invokes_[i].owner;
        if (owner->destroyed_ || owner->object_->destroyed_) continue;
        invokes_[i].elapsed += dt;
        // A long frame makes up for missed calls: due at 1 with interval 0.5, an elapsed time of
        // 2.1 calls at 1, 1.5 and 2, and leaves 2.5 as due.
        while (!invokes_[i].cancelled && invokes_[i].elapsed >= invokes_[i].due) {
            InvokeTicker& t = invokes_[i];
            // The called method may add timed calls and reallocate the list, so the name is copied
            // and t is not used after the call.
            const std::string name = t.name;
            const bool everyFrame = t.repeating && t.interval <= 0.0f;
            if (!t.repeating) {
                // Cancelled before the call, so the method sees itself as no longer pending and
                // can arm itself again.
                t.cancelled = true;
                --owner->invokeCount_;
            } else if (everyFrame) {
                // Without a positive interval the due time would never overtake the elapsed time;
                // such a call runs once per frame and leaves the loop below.
                t.due = t.elapsed;
            } else {
                t.due += t.interval;
            }
            bool found = true;
            changed_ = true;
            Guard(owner, "Invoke " + name, [&] { found = owner->CallMethod(name); });
            if (!found) Log::Warningf("Invoke of {}: no method named \"{}\"", owner->DisplayText(), name);
            if (everyFrame || i >= invokes_.size() || !invokes_[i].repeating) break;
        }
    }
    std::erase_if(invokes_, [](const InvokeTicker& t) { return t.cancelled; });
}

// ---- Time

float Time::deltaTime() { return Engine::Current().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
float Time::time() { return Engine::Current().time(); }
float Time::unscaledTime() { return Engine::Current().unscaledTime(); }
float Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
float Time::fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
std::int64_t Time::frameCount() { return Engine::Current().frameCount(); }
bool Time::motionStepBegan() { return Engine::Current().motionStepBegan(); }
// Counts from unscaled time, so a slowed or stopped time scale does not change the pace of the
// steps.
std::int64_t Time::motionStep() {
    // Frame times are sums of floats: a hair below the next step still counts as in it.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Current().unscaledTime()) * kMotionStepsPerSecond + 1e-4));
}

} // namespace engine
