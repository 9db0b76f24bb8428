/*
 * Plays effects and music through SDL_mixer, loading a clip on its first use and keeping it until
 * the destructor. CreateAudio is the way in: it tries SdlAudio::Open if a device is allowed and
 * otherwise, or when that returns null, hands out a NullAudio. The effect calls go through Effect
 * and the music calls through Music, which look a path up in a cache before they search for the
 * file. Music takes two steps: SetMusic chooses the track and PlayMusic starts it. The muted flag
 * is kept so that sounds started later come out silent too.
 */
#include "backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "backend/headless/NullAudio.h"
#include "engine/Log.h"

namespace backend {

namespace {
constexpr int kEffectChannels = 16;

// SDL takes file names as UTF-8, so the path's UTF-8 bytes are passed on unchanged, whatever the
// platform's native encoding.
std::string FileText(const std::filesystem::path& file) {
  const std::u8string s = file.u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}
// Whether the machine plainly has nowhere to play sound: no sound server socket and no sound card.
// Opening the audio there only makes the sound library print its failures line by line. A driver
// chosen with SDL_AUDIODRIVER, or a sound server named in PULSE_SERVER, is always tried.
bool NoSoundDevice() {
  if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) return false;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    // With an error code, a directory that can't be read counts as having no socket instead of
    // throwing.
    std::error_code error;
    const std::filesystem::path dir(runtime);
    if (std::filesystem::exists(dir / "pulse" / "native", error) || std::filesystem::exists(dir / "pipewire-0", error)) {
      return false;
    }
  }
  std::ifstream cards("/proc/asound/cards");
  std::string line;
  while (std::getline(cards, line)) {
    if (!line.empty() && line.find("no soundcards") == std::string::npos) return false;
  }
  return true;
}
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(AssetLocator locator) {
  if (NoSoundDevice()) {
    engine::Log::Info("no sound device: the game runs silent");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warningf("no sound: {}", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Warningf("no sound: {}", Mix_GetError());
    // Undoes in reverse order what was started above, so a failed Open leaves no audio running.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(locator)));
}

SdlAudio::~SdlAudio() {
  // Playback stops before the clips are freed, and they are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, chunk] : effects_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  for (auto& [path, music] : music_) {
    if (music != nullptr) Mix_FreeMusic(music);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A null result is stored as well, so a missing or unreadable clip is searched for and logged
// once, not at each play.
Mix_Chunk* SdlAudio::Effect(std::string_view resource_path) {
  const std::string key(resource_path);
  if (const auto it = effects_.find(key); it != effects_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (const auto file = FindClip(key)) {
    chunk = Mix_LoadWAV(FileText(*file).c_str());
    if (chunk == nullptr) engine::Log::Errorf("sound {} could not be read: {}", key, Mix_GetError());
  }
  effects_.emplace(key, chunk);
  return chunk;
}

Mix_Music* SdlAudio::Music(std::string_view resource_path) {
  const std::string key(resource_path);
  if (const auto it = music_.find(key); it != music_.end()) return it->second;
  Mix_Music* music = nullptr;
  if (const auto file = FindClip(key)) {
    music = Mix_LoadMUS(FileText(*file).c_str());
    if (music == nullptr) engine::Log::Errorf("music {} could not be read: {}", key, Mix_GetError());
  }
  music_.emplace(key, music);
  return music;
}

bool SdlAudio::LoadEffect(std::string_view resource_path) {
  return Effect(resource_path) != nullptr;
}

bool SdlAudio::PlayEffect(std::string_view resource_path) {
  Mix_Chunk* chunk = Effect(resource_path);
  if (chunk == nullptr) {
    ++stats_.effects_missing;
    return false;
  }
  ++stats_.effects_played;
  // All channels busy: the click is dropped rather than cutting another sound off.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // Mix_PlayChannel gives -1 when no channel is free, and Mix_Volume would take -1 as all
  // channels, hence the test.
  if (channel >= 0) Mix_Volume(channel, muted_ ? 0 : MIX_MAX_VOLUME);
  return true;
}

bool SdlAudio::SetMusic(std::string_view resource_path) {
  Mix_Music* music = Music(resource_path);
  if (music == nullptr) return false;
  // Choosing the current track again lets it play on; another track halts the old one and stays
  // silent until PlayMusic.
  if (music != current_) {
    Mix_HaltMusic();
    current_ = music;
  }
  return true;
}

bool SdlAudio::PlayMusic() {
  if (current_ == nullptr) return false;
  // The -1 repeats the track without end.
  if (Mix_PlayMusic(current_, -1) != 0) {
    engine::Log::Errorf("music did not start: {}", Mix_GetError());
    return false;
  }
  Mix_VolumeMusic(muted_ ? 0 : MIX_MAX_VOLUME);
  paused_ = false;
  ++stats_.music_started;
  return true;
}

void SdlAudio::StopMusic() { Mix_HaltMusic(); }

// A paused track still counts as playing for the mixer, so both states are asked.
bool SdlAudio::musicPlaying() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

void SdlAudio::SetPaused(bool paused) {
  paused_ = paused;
  if (paused) {
    Mix_PauseMusic();
    Mix_Pause(-1);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }
}

void SdlAudio::SetMuted(bool muted) {
  muted_ = muted;
  Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
  Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

std::unique_ptr<Audio> CreateAudio(AssetLocator locator, bool allow_device) {
  if (allow_device) {
    // The locator is copied here because NullAudio needs it if Open fails.
    if (auto audio = SdlAudio::Open(locator)) return audio;
  }
  return std::make_unique<NullAudio>(std::move(locator));
}

}  // namespace backend
