#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// A source of uniform draws. Integer draws exclude the upper bound, float draws include it.
// The game never seeds or stores a seed; tests inject a seeded or scripted source instead.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called only with minInclusive < maxExclusive.
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    // Called only with minInclusive <= maxInclusive.
    virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed = std::random_device{}());
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 generator_;
};

// Hands out prepared values in order, for tests that need exact draws. A draw whose next prepared
// value lies outside the asked range, or a draw with nothing prepared, throws std::logic_error:
// the test's script no longer matches what the code draws.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource& Ints(std::initializer_list<int> values);
    ScriptedRandomSource& Floats(std::initializer_list<float> values);
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;
    bool Exhausted() const { return ints_.empty() && floats_.empty(); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
};

// The engine's random ranges, drawn from the current source.
class Random {
public:
    // A value in [min, max); min itself when max <= min.
    static int Range(int min, int max);
    // A value in [min, max]; min itself when max <= min.
    static float Range(float min, float max);

    static void SetSource(std::shared_ptr<RandomSource> source);
    static RandomSource& Source();
};

} // namespace engine
