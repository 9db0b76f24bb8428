#pragma once

namespace engine {

// Runs the tweens of one engine (filled in below).
class TweenSystem {
public:
    void Update(float unscaledDeltaTime);
};

} // namespace engine
