#pragma once

#include <optional>
#include <string>

#include "backend/Audio.h"

namespace backend {

// Plays nothing but keeps the bookkeeping of a real player: clips are looked up (so a missing
// clip is still reported), the music clip, the playing state, pause and mute are kept.
class NullAudio : public Audio {
 public:
  explicit NullAudio(AssetLocator locator) : Audio(std::move(locator)) {}

  bool audible() const override { return false; }
  bool LoadEffect(std::string_view resource_path) override;
  bool PlayEffect(std::string_view resource_path) override;
  bool SetMusic(std::string_view resource_path) override;
  bool PlayMusic() override;
  void StopMusic() override { playing_ = false; }
  bool musicPlaying() const override { return playing_; }
  void SetPaused(bool paused) override { paused_ = paused; }
  void SetMuted(bool muted) override { muted_ = muted; }

  // The last effect played (diagnostics, tests).
  const std::string& lastEffect() const { return last_effect_; }

 private:
  std::optional<std::string> music_;
  bool playing_ = false;
  std::string last_effect_;
};

}  // namespace backend
