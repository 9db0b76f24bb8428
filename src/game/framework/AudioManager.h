#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/AudioSource.h"
#include "game/framework/ClipEnum.h"

// The one sound player: the sound effects (above all the click of nearly every button and every
// closing screen) and the music table by region. Effects and music share one source.
class AudioManager : public engine::Component {
public:
    inline static engine::Ref<AudioManager> Instance;  // reset: a Ref, empty once its object is gone

    // The source on the same object; null until the start hook.
    AudioSource* audioSource = nullptr;
    // The effects to load: the twelve numbered ones plus "敌人被攻击", which no number plays.
    std::vector<std::string> ClipList{"攻击敌人", "被敌人攻击", "敌人攻击", "敌人被攻击", "回复血量",
                                      "回城",     "使用物品",   "购买物品", "男角色死亡", "女角色死亡",
                                      "释放雷电术", "风呼啸声", "获得称号"};
    // Loaded effects and music by name, kept for the whole process (a second player after a
    // scene reload finds them filled). A missing clip is an empty entry.
    static std::map<std::string, std::shared_ptr<AudioClip>>& Clipdic();
    static std::map<std::string, std::shared_ptr<AudioClip>>& BGMdic();
    std::vector<std::string> bgmName;
    int index = 0;
    std::string BGMtempName;

    // The preference that stores the sound switch: 1 on, 2 off.
    static constexpr const char* kSoundSwitchKey = "1开启2关闭";

    void OnCreated() override;
    // Takes the source of the object and applies the stored sound switch.
    void OnStarted() override;

    void GetClip();
    // Plays the effect once, on top of whatever sounds.
    void playAudio(ClipEnum clip);
    // Makes the region's track the music clip (it does not start it).
    void ChangeBGM(BGMenum bg);
    void GetBGM();
    void isMuteBGM(bool isPlay);
    void isMuteBGMOne();
    void isPlayBGM(bool isPlay);
    void isDieBGM(bool isPlay);

    // Plays an effect through the instance, when there is one (screens closing, buttons).
    static void Play(ClipEnum clip);
    // The sound every button of the game makes when clicked.
    static void Click() { Play(ClipEnum::购买物品); }
};
