/*
 * Computes sound effects and short music loops as 16-bit samples from oscillators and hashed
 * noise, reading no audio files. SynthEffect and SynthMusic create a Track of fixed length, mix
 * voices into it with Add and call Finish, which scales the float sum to a chosen peak. A voice is
 * a function called once per sample with the seconds since it began and the sample's index in the
 * track; Slide and Hiss build such functions. EncodeWav stands apart and wraps samples in a WAV
 * header.
 */
#include "backend/art/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace backend {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kRate = static_cast<float>(kSynthRate);

// A repeatable noise signal: a hash of the sample number, so the sounds are the same on every
// machine and every build.
float Noise(std::uint32_t n) {
  n ^= n >> 16;
  n *= 0x7FEB352Du;
  n ^= n >> 15;
  n *= 0x846CA68Bu;
  n ^= n >> 16;
  return static_cast<float>(n & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
}

std::uint32_t Hash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

class Track {
 public:
  explicit Track(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

  // Adds `voice(t, local)` from `start` for `length` seconds; t is seconds since `start`.
  void Add(float start, float length, const std::function<float(float, std::size_t)>& voice) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, start) * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      samples_[first + i] += voice(static_cast<float>(i) / kRate, first + i);
    }
  }

  std::vector<std::int16_t> Finish(float peak = 0.8f) const {
    // The small floor keeps a silent track from dividing by zero. With a loudest sample of 1.6 and
    // a peak of 0.8 the gain is 0.5, so voices may sum past 1 before this point.
    float max = 0.0001f;
    for (float s : samples_) max = std::max(max, std::fabs(s));
    const float gain = peak / max;
    std::vector<std::int16_t> out;
    out.reserve(samples_.size());
    // 64 samples are about 3 ms at 22050 Hz. A track under four samples gets a fade of 0; then
    // neither test below holds and nothing divides by zero.
    const std::size_t fade = std::min<std::size_t>(samples_.size() / 4, 64);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      float s = samples_[i] * gain;
      // A few samples of fade at both ends keep the start and stop free of clicks.
      if (i < fade) s *= static_cast<float>(i) / static_cast<float>(fade);
      if (samples_.size() - i <= fade) s *= static_cast<float>(samples_.size() - i) / static_cast<float>(fade);
      out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    }
    return out;
  }

 private:
  std::vector<float> samples_;
};

float Decay(float t, float rate) { return std::exp(-t * rate); }
float Sine(float phase) { return std::sin(phase); }
float Square(float phase) { return std::sin(phase) >= 0 ? 0.6f : -0.6f; }
float Saw(float phase) {
  const float x = phase / kTau;
  return 2.0f * (x - std::floor(x + 0.5f));
}
// Starts at -1 for phase 0, unlike the sine, so a voice that begins at full level relies on the
// fade in Finish.
float Triangle(float phase) { return 2.0f * std::fabs(Saw(phase)) - 1.0f; }

// A tone whose pitch slides from f0 to f1 over `length` (exponentially).
std::function<float(float, std::size_t)> Slide(float f0, float f1, float length,
                                                float (*wave)(float), float decay) {
  // The phase is the integral of f0 * exp(k * t); multiplying the current pitch by t would
  // overshoot the slide. From 220 to 90 Hz in 0.18 s, k is about -5. Equal pitches give k = 0,
  // where plain t avoids 0 / 0. Both pitches must be above zero for the logarithm.
  return [=](float t, std::size_t) {
    const float k = std::log(f1 / f0) / length;
    const float phase = kTau * f0 * (std::abs(k) < 1e-6f ? t : (std::exp(k * t) - 1.0f) / k);
    return wave(phase) * Decay(t, decay);
  };
}

// One-pole low-pass over the noise, so the hiss sounds like air rather than static.
std::function<float(float, std::size_t)> Hiss(float cutoff, float decay, std::uint32_t seed) {
  // The filter remembers its last output between calls, and copies of the returned function share
  // it through the pointer. Samples must therefore be asked for in order, and a Hiss used in a
  // second Add would not start from zero.
  auto state = std::make_shared<float>(0.0f);
  // Share of the gap to the new noise value closed per sample: about 0.68 for a cutoff of 4000 Hz,
  // 0.16 for 600 Hz.
  const float a = 1.0f - std::exp(-kTau * cutoff / kRate);
  return [=](float t, std::size_t i) {
    *state += a * (Noise(static_cast<std::uint32_t>(i) * 2654435761u + seed) - *state);
    return *state * Decay(t, decay);
  };
}

float NoteHz(int semitone_from_a4) { return 440.0f * std::pow(2.0f, semitone_from_a4 / 12.0f); }

}  // namespace

std::vector<std::int16_t> SynthEffect(std::string_view name) {
  if (name == "攻击敌人") {  // a blade striking
    Track t(0.18f);
    t.Add(0, 0.18f, Hiss(4000, 28, 1));
    t.Add(0, 0.18f, Slide(220, 90, 0.18f, Sine, 22));
    return t.Finish();
  }
  if (name == "被敌人攻击") {  // a heavy blow taken
    Track t(0.24f);
    t.Add(0, 0.24f, Slide(130, 55, 0.24f, Sine, 14));
    t.Add(0, 0.12f, Hiss(1500, 35, 2));
    return t.Finish();
  }
  if (name == "敌人攻击") {  // a rough swipe
    Track t(0.16f);
    t.Add(0, 0.16f, Slide(330, 200, 0.16f, Square, 18));
    return t.Finish(0.6f);
  }
  if (name == "敌人被攻击") {  // a short thwack
    Track t(0.12f);
    t.Add(0, 0.12f, Hiss(2500, 45, 3));
    t.Add(0, 0.12f, Slide(280, 180, 0.12f, Triangle, 30));
    return t.Finish();
  }
  if (name == "回复血量") {  // rising sparkle
    Track t(0.45f);
    const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
      const float f = NoteHz(notes[i]);
      t.Add(i * 0.08f, 0.2f, [f](float s, std::size_t) { return Sine(kTau * f * s) * Decay(s, 14); });
    }
    return t.Finish();
  }
  if (name == "回城") {  // a whoosh upwards
    Track t(0.5f);
    t.Add(0, 0.5f, [](float s, std::size_t) {
      const float phase = kTau * 300.0f * (std::exp(s * 2.8f) - 1) / 2.8f + std::sin(s * 40) * 0.4f;
      return Sine(phase) * std::sin(3.14159f * s / 0.5f);
    });
    return t.Finish(0.7f);
  }
  if (name == "使用物品") {  // a pop
    Track t(0.1f);
    t.Add(0, 0.1f, Slide(600, 950, 0.1f, Sine, 30));
    return t.Finish();
  }
  if (name == "购买物品") {  // the button click: short and bright
    Track t(0.06f);
    t.Add(0, 0.06f, [](float s, std::size_t) {
      return (Sine(kTau * 1500 * s) + 0.5f * Sine(kTau * 3000 * s)) * Decay(s, 90);
    });
    return t.Finish(0.7f);
  }
  if (name == "男角色死亡") {
    Track t(0.7f);
    t.Add(0, 0.7f, Slide(220, 70, 0.7f, Saw, 4));
    return t.Finish(0.6f);
  }
  if (name == "女角色死亡") {
    Track t(0.7f);
    t.Add(0, 0.7f, Slide(440, 150, 0.7f, Triangle, 4));
    return t.Finish(0.6f);
  }
  if (name == "释放雷电术") {  // crackling thunder
    Track t(0.6f);
    t.Add(0, 0.6f, [](float s, std::size_t i) {
      // One noise value decides for each run of 300 samples, about 14 ms, whether the crackle is
      // on; values above 0.2 come up roughly 40% of the time.
      const bool burst = Noise(static_cast<std::uint32_t>(i / 300) + 77u) > 0.2f;
      return (burst ? Noise(static_cast<std::uint32_t>(i) + 5u) : 0.0f) * Decay(s, 5);
    });
    t.Add(0, 0.6f, Slide(70, 45, 0.6f, Sine, 3));
    return t.Finish();
  }
  if (name == "风呼啸声") {  // wind
    Track t(0.9f);
    // Decay 0 keeps the hiss level, leaving the swell to the half sine below.
    auto air = Hiss(600, 0, 9);
    t.Add(0, 0.9f, [air](float s, std::size_t i) {
      return air(s, i) * std::sin(3.14159f * s / 0.9f) * (1.0f + 0.5f * std::sin(s * 9));
    });
    t.Add(0, 0.9f, [](float s, std::size_t) {
      return 0.15f * Sine(kTau * (700 + 120 * std::sin(s * 5)) * s) * std::sin(3.14159f * s / 0.9f);
    });
    return t.Finish(0.6f);
  }
  if (name == "获得称号") {  // fanfare
    Track t(0.75f);
    const int notes[] = {-2, 3, 7, 10};  // G4 C5 E5 G5
    for (int i = 0; i < 4; ++i) {
      const float f = NoteHz(notes[i]);
      const float len = i == 3 ? 0.45f : 0.14f;
      t.Add(i * 0.1f, len, [f](float s, std::size_t) {
        return (Square(kTau * f * s) * 0.5f + Sine(kTau * f * 2 * s) * 0.3f) * Decay(s, 5);
      });
    }
    return t.Finish(0.6f);
  }
  // A name not matched above, the empty one included, ends here, so the result is never empty.
  Track t(0.08f);
  t.Add(0, 0.08f, Slide(880, 660, 0.08f, Sine, 40));
  return t.Finish(0.5f);
}

std::vector<std::int16_t> SynthMusic(std::string_view name) {
  const std::uint32_t seed = Hash(name);
  // Gives 0.25 to 0.34 s per step, so the 16 steps last 4 to 5.44 s.
  const float beat = 0.25f + static_cast<float>(seed % 4) * 0.03f;  // seconds per eighth note
  const int steps = 16;
  Track t(beat * steps);
  // A pentatonic tune over a root chosen by the name; every note ends inside the loop, so the
  // loop joins without a gap or click.
  static constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14};
  const int root = -9 + static_cast<int>((seed >> 3) % 7);  // around C4
  for (int i = 0; i < steps; ++i) {
    // The modulo keeps the shift below the 32 bits of the seed, and the xor with a multiple of i
    // varies the steps even where the shifted bits agree.
    const std::uint32_t pick = (seed >> ((i * 3) % 29)) ^ static_cast<std::uint32_t>(i * 2654435761u);
    if (i % 4 != 0 && pick % 5 == 0) continue;  // a rest now and then
    const float f = NoteHz(root + kScale[pick % 7]);
    t.Add(i * beat, beat * 0.95f, [f, beat](float s, std::size_t) {
      // Rises over the first 1/60 s, then falls to 0 at the note's end, so each note starts and
      // stops at silence.
      const float env = std::min(1.0f, s * 60) * std::max(0.0f, 1.0f - s / (beat * 0.95f));
      return (Triangle(kTau * f * s) * 0.6f + Sine(kTau * f * 2 * s) * 0.15f) * env;
    });
  }
  for (int bar = 0; bar < steps / 4; ++bar) {
    // The bass sits an octave below the root in even bars and a fifth above that in odd ones: root
    // -9 gives -21 (C3) and -14 (G3).
    const float f = NoteHz(root - 12 + (bar % 2 == 0 ? 0 : 7));
    t.Add(bar * beat * 4, beat * 3.8f, [f, beat](float s, std::size_t) {
      const float env = std::min(1.0f, s * 30) * std::max(0.0f, 1.0f - s / (beat * 3.8f));
      return Sine(kTau * f * s) * 0.5f * env;
    });
  }
  return t.Finish(0.5f);
}

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
  std::vector<std::uint8_t> out;
  out.reserve(44 + samples.size() * 2);
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* four) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(four[i]));
  };
  tag("RIFF");
  // Counts everything after this field: 36 more header bytes and the data.
  u32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(data_bytes);
  for (const std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace backend
