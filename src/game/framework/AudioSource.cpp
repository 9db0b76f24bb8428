/*
 * Forwards the requests of every source component to one shared device pointer, set through
 * SetDevice. Only the clip and the mute flag belong to a source; pausing, stopping and the playing
 * state are the device's, so two sources would act on the same music.
 */
#include "game/framework/AudioSource.h"

#include "backend/Audio.h"

namespace {
backend::Audio*& DeviceSlot() {
    static backend::Audio* device = nullptr;  // reset: the program's audio device, set once by the program
    return device;
}
} // namespace

void AudioSource::SetDevice(backend::Audio* device) { DeviceSlot() = device; }

backend::Audio* AudioSource::Device() { return DeviceSlot(); }

std::shared_ptr<AudioClip> AudioSource::LoadClip(const std::string& path) {
    backend::Audio* device = Device();
    if (!device || !device->LoadEffect(path)) return nullptr;
    // The name is the part after the last slash: "AudioClip/BGM/x" gives "x", and a path without a
    // slash is its own name.
    const std::size_t slash = path.rfind('/');
    return std::make_shared<AudioClip>(AudioClip{slash == std::string::npos ? path : path.substr(slash + 1), path});
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (backend::Audio* device = Device()) device->SetMuted(mute);
}

void AudioSource::PlayOneShot(const AudioClip& effect) {
    if (backend::Audio* device = Device()) device->PlayEffect(effect.path);
}

void AudioSource::Play() {
    backend::Audio* device = Device();
    if (!device || !clip) return;
    // Playback starts only if the device accepted the track.
    if (device->SetMusic(clip->path)) device->PlayMusic();
}

void AudioSource::Stop() {
    if (backend::Audio* device = Device()) device->StopMusic();
}

void AudioSource::Pause() {
    if (backend::Audio* device = Device()) device->SetPaused(true);
}

void AudioSource::UnPause() {
    if (backend::Audio* device = Device()) device->SetPaused(false);
}

bool AudioSource::isPlaying() const {
    backend::Audio* device = Device();
    return device && device->musicPlaying();
}
