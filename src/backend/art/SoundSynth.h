#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace backend {

inline constexpr int kSynthRate = 22050;

// Mono 16-bit samples of the placeholder sound of an effect name ("购买物品", "攻击敌人", ...): a
// short sound of its own for each name. Unknown names get a soft blip.
std::vector<std::int16_t> SynthEffect(std::string_view name);

// A few seconds of looping placeholder music for a track name; different names give different
// tunes.
std::vector<std::int16_t> SynthMusic(std::string_view name);

// A RIFF/WAVE file (PCM, 16 bit, mono) of the samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples,
                                    int rate = kSynthRate);

}  // namespace backend
