/*
 * Defers work through the engine's frame tasks, or runs it directly when there is no engine.
 */
#include "stand_in/TapTapMainThread.h"

#include <cstdint>
#include <utility>

#include "engine/Engine.h"

namespace stand_in {

void PostToMainThread(std::function<void()> work) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) {
        work();
        return;
    }
    const std::int64_t postedIn = engine->frameCount();
    engine->AddFrameTask([engine, postedIn, work = std::move(work)]() {
        // Work posted in frame 7 is put off while the counter still reads 7 and runs at 8.
        if (engine->frameCount() <= postedIn) return false;  // not before the next frame
        work();
        return true;
    });
}

} // namespace stand_in
