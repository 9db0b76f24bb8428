/*
 * Makes identifiers of 32 lowercase hexadecimal digits from one process-wide generator behind a
 * mutex. While a script is installed its texts are returned as they are, and seeding has no effect
 * on them.
 */
#include "engine/Guid.h"

#include <mutex>
#include <random>

namespace engine {

namespace {
struct GuidState {
    std::mutex mutex;
    std::mt19937_64 generator{std::random_device{}()};
    std::function<std::string()> script;
};
GuidState& State() {
    static GuidState state;
    return state;
}
} // namespace

std::string Guid::NewText() {
    GuidState& s = State();
    std::unique_lock lock(s.mutex);
    if (s.script) {
        // Copied and then called with the lock released, so that the script may itself call Guid:
        // the mutex is not recursive.
        auto script = s.script;
        lock.unlock();
        return script();
    }
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 8) {
        std::uint64_t r = s.generator();
        for (int j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(r >> (8 * j));
    }
    // The masks keep the random low bits: 0xA7 in byte 6 becomes 0x47, so the 13th digit is always
    // 4, and the 17th is one of 8, 9, a, b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : bytes) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0x0F]);
    }
    return text;
}

void Guid::Seed(std::uint64_t seed) {
    std::lock_guard lock(State().mutex);
    State().generator.seed(seed);
}

void Guid::SetScript(std::function<std::string()> next) {
    std::lock_guard lock(State().mutex);
    State().script = std::move(next);
}

bool Guid::IsGuidText(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

} // namespace engine
