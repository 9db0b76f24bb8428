#include "engine/Body.h"

namespace engine {
void PhysicsWorld::Step(float) {}
} // namespace engine
