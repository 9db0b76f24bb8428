#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

// Timed routines: C++20 coroutines that a component starts and the frame loop resumes.
//
//   engine::Routine Panel::Blink() {
//       for (int i = 0; i < 3; ++i) {
//           co_await engine::WaitForSeconds{0.5f};
//           Toggle();
//       }
//   }
//   ... StartRoutine(Blink());
//
// Rules:
// - StartRoutine runs the routine at once up to its first co_await; the frame loop resumes it in
//   its routine phase (after the frame hooks and timed calls, before the late-frame hooks).
// - A wait begun during frame F is first checked in frame F+1: NextFrame resumes in F+1;
//   WaitForSeconds{s} adds each later frame's scaled frame time to a float32 sum and resumes in
//   the first frame where the sum reaches s; WaitForSecondsRealtime does the same with unscaled
//   frame times; WaitUntil / WaitWhile test their condition once per frame from F+1 on;
//   co_await on a std::shared_ptr<AsyncOperation> (a background load) waits until it is done.
// - co_await on another Routine runs it as a nested step; the outer one continues when it ends
//   (in the same frame), and an exception from it comes out of the co_await.
// - A routine ends with its component, when the component's object is deactivated or the
//   component disabled (its hidden hook), or by StopRoutine / StopAllRoutines. An exception that
//   leaves a routine is logged with the component's display text and ends that routine only.
// - Coroutines must not be capturing lambdas (GCC 12 faults); use member or free functions and
//   pass what they need as parameters (parameters are copied into the coroutine frame).
namespace engine {

class AsyncOperation;
class Engine;
struct RoutineTask;

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// Identifies one started routine; default-constructed it names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    enum class WaitKind { None, Frame, Seconds, Realtime, Until, While };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float target = 0.0f;
        float elapsed = 0.0f;
        std::function<bool()> condition;
        std::int64_t waitFrame = 0;  // the frame in which the wait began
        std::coroutine_handle<promise_type> continuation;
        RoutineTask* task = nullptr;
        std::exception_ptr exception;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* promise;
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type>) noexcept {}
            void await_resume() noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        template <class Op>
        WaitAwaiter await_transform(std::shared_ptr<Op> operation) {
            return await_transform(std::shared_ptr<AsyncOperation>(std::move(operation)));
        }
        Routine&& await_transform(Routine&& nested) { return std::move(nested); }
        Routine& await_transform(Routine& nested) { return nested; }

    private:
        WaitAwaiter Begin(WaitKind kind, float target, std::function<bool()> condition);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from inside another one (nested step).
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume();

private:
    friend class Engine;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release();

    Handle handle_;
};

} // namespace engine
