/*
 * Answers audio calls from clip lookups and keeps counters and flags without making sound;
 * PlayMusic needs an earlier successful SetMusic.
 */
#include "backend/headless/NullAudio.h"

namespace backend {

bool NullAudio::LoadEffect(std::string_view resource_path) {
  return FindClip(resource_path).has_value();
}

bool NullAudio::PlayEffect(std::string_view resource_path) {
  if (!FindClip(resource_path)) {
    ++stats_.effects_missing;
    return false;
  }
  ++stats_.effects_played;
  last_effect_ = std::string(resource_path);
  return true;
}

bool NullAudio::SetMusic(std::string_view resource_path) {
  // A failed lookup leaves the previous clip and its playing state as they were.
  if (!FindClip(resource_path)) return false;
  music_ = std::string(resource_path);
  playing_ = false;
  return true;
}

bool NullAudio::PlayMusic() {
  if (!music_) return false;
  playing_ = true;
  paused_ = false;
  ++stats_.music_started;
  return true;
}

}  // namespace backend
