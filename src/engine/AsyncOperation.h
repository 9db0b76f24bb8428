#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A piece of work the frame loop completes over a few frames (background resource loads, scene
// loads and unloads). progress() runs from 0 to 1 and is 1 exactly when isDone(). A routine can
// wait for it with co_await (engine/Routine.h).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Runs f when the operation completes (at once when it already has).
    void OnCompleted(std::function<void()> f);

    // For the code that drives the operation.
    void SetProgress(float p) { progress_ = p < 1.0f ? p : 0.99f; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

// A background load of one resource; asset() is null until done, and stays null when the path
// held no resource of the type.
template <class T>
class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<T> asset() const { return asset_; }
    void SetAsset(std::shared_ptr<T> a) { asset_ = std::move(a); }

private:
    std::shared_ptr<T> asset_;
};

} // namespace engine
