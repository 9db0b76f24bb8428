#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"

namespace backend {
class Audio;
}

// A loaded sound: its resource path ("AudioClip/购买物品").
struct AudioClip {
    std::string name;
    std::string path;
};

// The game's sound source component: one-shot effects on top of each other and one music clip.
// It plays through the sound device the program installs (the SDL mixer, or a silent device);
// without a device nothing sounds and nothing fails.
class AudioSource : public engine::Component {
public:
    // The device every source plays through; not owned. nullptr uninstalls it.
    static void SetDevice(backend::Audio* device);
    static backend::Audio* Device();
    // A clip that exists on the device, else null.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    // The music clip (not started by setting it).
    std::shared_ptr<AudioClip> clip;

    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void PlayOneShot(const AudioClip& effect);
    // The music clip from its start.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

private:
    bool mute_ = false;
};
