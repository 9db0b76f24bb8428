#include "engine/Tween.h"

namespace engine {
void TweenSystem::Update(float) {}
} // namespace engine
