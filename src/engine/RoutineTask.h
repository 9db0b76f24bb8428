#pragma once

// Internal to the engine: the frame loop's record of one started routine.

#include <cstdint>
#include <string>

#include "engine/Routine.h"

namespace engine {

class Component;
class Engine;

struct RoutineTask {
    std::uint64_t id = 0;
    Engine* engine = nullptr;
    Component* owner = nullptr;
    Routine::Handle root;  // owns the outermost coroutine frame (and through it the nested ones)
    Routine::Handle leaf;  // the innermost routine, whose wait decides when to resume
    std::string name;  // the name it was started by, if any
    bool running = false;
    bool ended = false;  // finished or stopped; the frame is destroyed as soon as it is not running
};

} // namespace engine
