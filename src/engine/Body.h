#pragma once

#include "engine/Component.h"

namespace engine {

class Collider : public Component {};

class PhysicsWorld {
public:
    void Step(float dt);
};

} // namespace engine
