/*
 * Implements the coroutine side of timed routines: what a co_await records and how control moves
 * between nested routines. A wait only fills in the promise and suspends; the task's leaf points
 * at the routine whose wait counts. Awaiting a routine moves leaf inward, and its end moves leaf
 * back out.
 */
#include "engine/Routine.h"

#include <utility>

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"
#include "engine/RoutineTask.h"

namespace engine {

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The outer routine becomes the leaf again before it resumes, so its next wait is the one
        // looked at.
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    // An outermost routine has nobody to continue, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

Routine::promise_type::WaitAwaiter Routine::promise_type::Begin(WaitKind kind, float t, std::function<bool()> c) {
    wait = kind;
    target = t;
    elapsed = 0.0f;
    condition = std::move(c);
    waitFrame = task && task->engine ? task->engine->frameCount() : 0;
    return WaitAwaiter{this};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return Begin(WaitKind::Frame, 0.0f, {});
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    return Begin(WaitKind::Seconds, w.seconds, {});
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Begin(WaitKind::Realtime, w.seconds, {});
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    return Begin(WaitKind::Until, 0.0f, std::move(w.condition));
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    return Begin(WaitKind::While, 0.0f, std::move(w.condition));
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    // A null operation counts as done.
    return Begin(WaitKind::Until, 0.0f, [op = std::move(op)] { return !op || op->isDone(); });
}

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() { return std::exchange(handle_, {}); }

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    promise_type& inner = handle_.promise();
    inner.continuation = outer;
    // The task is passed down at each nesting level, so waits at any depth find the engine's frame
    // count.
    inner.task = outer.promise().task;
    if (inner.task) inner.task->leaf = handle_;
    // Returning the nested handle starts it immediately, since routines are created suspended.
    return handle_;
}

void Routine::await_resume() {
    // The handle is null when an empty Routine was awaited, which counts as done.
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

} // namespace engine
