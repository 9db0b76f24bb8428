#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backend/AssetLocator.h"

namespace backend {

// The game's one sound source: one-shot effects that mix on top of each other, and one music
// clip that is chosen, then played, paused or stopped. Muting silences effects and music
// alike. Clips are found by resource path ("AudioClip/购买物品", "AudioClip/BGM/银杏村") as
// .wav or .ogg files and loaded once.
class Audio {
 public:
  struct Stats {
    std::uint64_t effects_played = 0;   // effect plays that found their clip
    std::uint64_t effects_missing = 0;  // plays of a clip that does not exist
    std::uint64_t music_started = 0;
  };

  virtual ~Audio() = default;

  // True when sound reaches a device; false for the silent stand-in.
  virtual bool audible() const = 0;

  // Loads a clip ahead of use; false when it does not exist.
  virtual bool LoadEffect(std::string_view resource_path) = 0;
  // Plays a clip once; false when it does not exist (nothing plays, nothing fails).
  virtual bool PlayEffect(std::string_view resource_path) = 0;

  // Makes the clip the music clip without starting it; false when it does not exist.
  virtual bool SetMusic(std::string_view resource_path) = 0;
  // Plays the music clip from its start, looping; false without a clip.
  virtual bool PlayMusic() = 0;
  virtual void StopMusic() = 0;
  virtual bool musicPlaying() const = 0;

  // Pausing holds the music and the effects still sounding; resuming continues them.
  virtual void SetPaused(bool paused) = 0;
  bool paused() const { return paused_; }
  virtual void SetMuted(bool muted) = 0;
  bool muted() const { return muted_; }

  const Stats& stats() const { return stats_; }
  // The clip file of a resource path, if there is one.
  std::optional<std::filesystem::path> FindClip(std::string_view resource_path) const {
    return locator_.Find(resource_path, {".wav", ".ogg"});
  }

 protected:
  explicit Audio(AssetLocator locator) : locator_(std::move(locator)) {}

  AssetLocator locator_;
  Stats stats_;
  bool paused_ = false;
  bool muted_ = false;
};

// The SDL_mixer player when an audio device opens (SDL_AUDIODRIVER=dummy counts: it plays into
// nothing), else the silent stand-in. Never throws for want of sound.
std::unique_ptr<Audio> CreateAudio(AssetLocator locator, bool allow_device = true);

}  // namespace backend
