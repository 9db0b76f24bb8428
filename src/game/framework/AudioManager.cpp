/*
 * Plays named sound effects and selects the music clip through the AudioSource on its own object.
 * Creation publishes the instance and fills the effect table if it is empty; the start hook then
 * fetches the source, so requests made before that are silent. Clips are looked up by the text of
 * their enum value, in tables shared by all players.
 */
#include "game/framework/AudioManager.h"

#include "engine/Preferences.h"

std::map<std::string, std::shared_ptr<AudioClip>>& AudioManager::Clipdic() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;  // reset: app::ResetProcessState clears the tables
    return clips;
}

std::map<std::string, std::shared_ptr<AudioClip>>& AudioManager::BGMdic() {
    static std::map<std::string, std::shared_ptr<AudioClip>> tracks;  // reset: app::ResetProcessState clears the tables
    return tracks;
}

void AudioManager::OnCreated() {
    Instance = this;
    bgmName.assign(kBgmNames.begin(), kBgmNames.end());
    if (Clipdic().empty()) GetClip();
}

void AudioManager::OnStarted() {
    audioSource = object()->GetComponent<AudioSource>();
    // With nothing stored, the default of 1 leaves the sound on.
    if (audioSource && engine::Preferences::GetInt(kSoundSwitchKey, 1) == 2) audioSource->SetMute(true);
}

// A clip that fails to load still gets an entry, a null one, so playAudio finds the name and stays
// silent instead of loading the list again.
void AudioManager::GetClip() {
    for (const std::string& name : ClipList) Clipdic()[name] = AudioSource::LoadClip("AudioClip/" + name);
}

void AudioManager::playAudio(ClipEnum clip) {
    auto it = Clipdic().find(std::string(EnumName(clip)));
    if (it == Clipdic().end()) {
        GetClip();
        return;
    }
    if (audioSource && it->second) audioSource->PlayOneShot(*it->second);
}

void AudioManager::ChangeBGM(BGMenum bg) {
    const std::string name(EnumName(bg));
    if (auto it = BGMdic().find(name); it != BGMdic().end()) {
        if (audioSource) audioSource->clip = it->second;
        return;
    }
    BGMtempName = name;
    GetBGM();
}

void AudioManager::GetBGM() {
    // Only a track that exists as a file joins the table.
    if (auto clip = AudioSource::LoadClip("AudioClip/BGM/" + BGMtempName)) BGMdic()[BGMtempName] = clip;
}

// True mutes, whatever the parameter name suggests.
void AudioManager::isMuteBGM(bool isPlay) {
    if (audioSource) audioSource->SetMute(isPlay);
}

void AudioManager::isMuteBGMOne() {
    if (audioSource) audioSource->SetMute(!audioSource->mute());
}

void AudioManager::isPlayBGM(bool isPlay) {
    if (!audioSource) return;
    if (isPlay) {
        audioSource->UnPause();
    } else {
        audioSource->Pause();
    }
}

// True starts the clip from its beginning and false stops it, whereas isPlayBGM only pauses and
// resumes.
void AudioManager::isDieBGM(bool isPlay) {
    if (!audioSource) return;
    if (isPlay) {
        audioSource->Play();
    } else {
        audioSource->Stop();
    }
}

void AudioManager::Play(ClipEnum clip) {
    if (AudioManager* player = Instance.get()) player->playAudio(clip);
}
