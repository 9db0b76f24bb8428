#pragma once

#include <string>
#include <unordered_map>

#include "backend/Audio.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace backend {

// Sound through SDL_mixer: effects on a pool of mixing channels, music as the mixer's music.
class SdlAudio : public Audio {
 public:
  // Opens the mixer; nullptr (after a log line) when no device opens.
  static std::unique_ptr<SdlAudio> Open(AssetLocator locator);
  ~SdlAudio() override;

  bool audible() const override { return true; }
  bool LoadEffect(std::string_view resource_path) override;
  bool PlayEffect(std::string_view resource_path) override;
  bool SetMusic(std::string_view resource_path) override;
  bool PlayMusic() override;
  void StopMusic() override;
  bool musicPlaying() const override;
  void SetPaused(bool paused) override;
  void SetMuted(bool muted) override;

 private:
  explicit SdlAudio(AssetLocator locator) : Audio(std::move(locator)) {}
  Mix_Chunk* Effect(std::string_view resource_path);
  Mix_Music* Music(std::string_view resource_path);

  std::unordered_map<std::string, Mix_Chunk*> effects_;  // null: no such clip
  std::unordered_map<std::string, Mix_Music*> music_;
  Mix_Music* current_ = nullptr;
};

}  // namespace backend
