#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Random (version 4) GUIDs written as 32 lowercase hexadecimal digits without dashes. They come
// from a generator of their own, seeded from std::random_device, so they never disturb the game's
// random draws; tests seed it or script the texts.
class Guid {
public:
    static std::string NewText();
    // Reseeds the generator (tests): the same seed gives the same sequence.
    static void Seed(std::uint64_t seed);
    // Replaces the generator by a function returning the texts (nullptr: back to random).
    static void SetScript(std::function<std::string()> next);
    // True for 32 lowercase hexadecimal digits.
    static bool IsGuidText(const std::string& text);
};

} // namespace engine
