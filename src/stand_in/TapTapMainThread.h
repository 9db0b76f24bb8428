#pragma once

#include <functional>

namespace stand_in {

// The account service answers on the game's main thread, never inside the call that asked: a
// result is handed to the frame loop and runs in the next frame (engine frame tasks). Without a
// running engine (tools, some tests) it runs at once.
void PostToMainThread(std::function<void()> work);

} // namespace stand_in
