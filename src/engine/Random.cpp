/*
 * Draws random numbers for the engine through one replaceable source shared by the whole process.
 * Random::Range answers an empty or reversed range itself and passes other ranges to the current
 * source, which is either a seeded generator or a queue of scripted values. SetSource swaps the
 * source for later draws.
 */
#include "engine/Random.h"

#include <stdexcept>
#include <string>

namespace engine {

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : generator_(seed) {}

int SeededRandomSource::NextInt(int minInclusive, int maxExclusive) {
    // The distribution includes both ends, so the excluded bound drops by one: a draw in [0, 3)
    // asks for 0 to 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(generator_);
}

float SeededRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return std::min(dist(generator_), maxInclusive);
}

ScriptedRandomSource& ScriptedRandomSource::Ints(std::initializer_list<int> values) {
    ints_.insert(ints_.end(), values.begin(), values.end());
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::Floats(std::initializer_list<float> values) {
    floats_.insert(floats_.end(), values.begin(), values.end());
    return *this;
}

int ScriptedRandomSource::NextInt(int minInclusive, int maxExclusive) {
    if (ints_.empty()) {
        throw std::logic_error("scripted random: no integer left for a draw in [" +
                               std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    }
    // The value is checked while still at the front and removed only once accepted, so a draw that
    // throws leaves the queue as it was.
    const int value = ints_.front();
    if (value < minInclusive || value >= maxExclusive) {
        throw std::logic_error("scripted random: " + std::to_string(value) + " is outside [" +
                               std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    }
    ints_.pop_front();
    return value;
}

float ScriptedRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    if (floats_.empty()) {
        throw std::logic_error("scripted random: no float left for a draw in [" +
                               std::to_string(minInclusive) + ", " + std::to_string(maxInclusive) + "]");
    }
    const float value = floats_.front();
    if (value < minInclusive || value > maxInclusive) {
        throw std::logic_error("scripted random: " + std::to_string(value) + " is outside [" +
                               std::to_string(minInclusive) + ", " + std::to_string(maxInclusive) + "]");
    }
    floats_.pop_front();
    return value;
}

namespace {
std::shared_ptr<RandomSource>& CurrentSource() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>();
    return source;
}
} // namespace

int Random::Range(int min, int max) {
    // No draw happens here, so Range(5, 5) gives 5 without using up a scripted value.
    if (max <= min) return min;
    return CurrentSource()->NextInt(min, max);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return CurrentSource()->NextFloat(min, max);
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    // Null installs a fresh seeded source, which keeps the pointer non-null for Range and Source
    // to dereference.
    CurrentSource() = source ? std::move(source) : std::make_shared<SeededRandomSource>();
}

RandomSource& Random::Source() { return *CurrentSource(); }

} // namespace engine
