#pragma once

#include <initializer_list>
#include <memory>

#include "engine/Random.h"

namespace mapstest {

// The engine's draws come from these integers while it lives, in order.
class Scripted {
public:
    explicit Scripted(std::initializer_list<int> ints) : random(std::make_shared<engine::ScriptedRandomSource>()) {
        random->Ints(ints);
        engine::Random::SetSource(random);
    }
    ~Scripted() { engine::Random::SetSource(nullptr); }
    Scripted(const Scripted&) = delete;
    Scripted& operator=(const Scripted&) = delete;
    std::shared_ptr<engine::ScriptedRandomSource> random;
};

}  // namespace mapstest
