#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FixedStep.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/PotionSlots.h"
#include "game/framework/BasePanel.h"
#include "game/battle/HangBook.h"
#include "game/framework/Bindings.h"
#include "game/maps/rules/StageRules.h"

class BattleSettingItem;
class ArrowHit;
class MonsterBattleAttack;
class SkillBattleItem;
class SkillVO;
class crtMaxHeroVO;
namespace engine {
class Template;
}
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

// The stage battle: the heroes and the battle pet fight waves of a region's monsters floor by
// floor up to its boss (modes 1..16), or a fixed floor for 300 s (world boss 77, demon tower 88).
// Waves come every SumSave::WaitTime seconds on a 0.1-second tick while fewer than ten monsters
// stand; the gains are settled every tenth wave, on hiding and when a timed mode ends. Potion slots
// heal the hero in place 1 (also by themselves under their thresholds) and soul arrows fly at the
// monsters once a second of wave wait and at every tap.
class Panel_Battle : public BasePanel, public battle::BattleScreen {
public:
    // The entry of a stage region: pays (index - 1) x 500 gold, sets the mode, shows the screen
    // and opens the map; "金币不足" when the gold does not reach, and no fight when the gold was not
    // taken. The map hub, the debug path and the tests come in here.
    static bool Enter(Panel_Battle& screen, int index);
    // A stage battle in front of the player fights a region that keeps hang records: it then
    // starts the idle periods, and the map battle behind it records its rates only.
    static bool RecordsIdle();
    // No stage battle in front any more (the process reset).
    static void ResetStatics() { front_ = nullptr; }

    bool OpenSkillCall = true;
    bool BossBatttle = true;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterAttribute;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterBoss;
    int SceneMaxRefresh = 9;
    int bag_Consumables_number = 0;
    int arrow_bullet = 1000;
    int arrow_multiple = 1;
    int arrow_bullet_supplement = 0;
    int sum_battle_time = 0;
    int mapCount = 0;
    int KillNumber = 0;
    std::map<int, engine::Object*> keyValuePairs;  // potion anchors by slot kind
    battle::PotionSlots potions;
    std::vector<BattleSettingItem*>& battleSettingItems = potions.battleSettingItems;

    engine::Object* crt_pos = nullptr;      // "bg/pos"
    engine::Object* skill_Pos1 = nullptr;   // "bg/skill/1"
    engine::Object* skill_Pos2 = nullptr;   // "bg/skill/2"
    engine::Object* PetSkillPos = nullptr;  // "bg/petSkill"
    engine::Object* base_Lift = nullptr;    // "bg/rect_base/base_Left"
    engine::Object* base_Right = nullptr;   // "bg/rect_base/base_Right"
    engine::Object* HideMask = nullptr;     // "HideMask"
    engine::Object* HangSelect = nullptr;   // "HangSelect"
    ArrowHit* Arrow = nullptr;
    ui::Text* arrow_Info = nullptr;   // "bg/Auxiliary_list/Arrow_info_item/base_info"
    ui::Text* CounterInfo = nullptr;  // "bg/info/NextLevel/Text"
    ui::Text* WaitTimeInfo = nullptr; // "bg/info/info/Text"
    ui::Text* TimeInfo = nullptr;     // "bg/setting/TimeInfo"
    ui::Text* showtimeText = nullptr; // "bg/info/showtime"
    ui::Image* bgMap = nullptr;       // "bg"
    ui::Slider* bossSlider = nullptr;
    ui::Text* bossSliderInfo = nullptr;
    // The running 300-second countdown of a timed mode.
    bool BOSSTimes = false;

    // The children the screen binds from its template; a screen built without one makes them.
    static const Bindings<Panel_Battle>& Children();

    void OnCreated() override;
    void OnFrame() override;
    // The units it placed leave the shared unit lists with the screen.
    void OnDestroyed() override;
    void Show() override;
    void Hide() override;

    void Open_Map(int index);
    void Console();
    void GetUserMonsterList();
    void ReadOffLineSetting();
    void HangUpSelet();
    void Settlement();
    void Game_Over() override;
    void RefreshPos(MonsterBattleAttack& battle) override;
    void RefreshBoss() override;
    void RefreshBossState();
    void ShowBossSlider(MonsterBattleAttack& monster) override;
    void ShowprogressState() override;
    void ShowMapBg(bool exist);
    void show_info(const std::string& text) override;
    void CrateCallSkill(const std::shared_ptr<SkillVO>& skill) override;

    // Battle pet.
    void InstancePet();
    std::vector<engine::Ref<SkillBattleItem>> PetRefreshSkill(const crtMaxHeroVO& record);

    // Potion slots.
    void GetBattleSettingList();
    void SelectSetting(BattleSettingItem& settingItem, int type);
    void AntoSelectSetting(int replyType, int type);
    // The automatic use the thresholds promise: every hero in formation whose share is below a
    // slot's threshold gets that slot's potion.
    void AutoPotions();

    // Soul arrows.
    void SelectMonster(MonsterBattleAttack& monster);
    void AntoOpenSoul();
    void Select_Arrow_Number();

    // The name of the floor shown, never past the floor list.
    std::string FloorName() const;
    long long waves() const { return waves_; }
    long long gameOvers() const { return gameOvers_; }
    long long kills() const { return kills_; }
    // The click sound, which the pet copy leaves out.
    void ClickSound();

protected:
    // What the card and pet copies change.
    bool requestsPotionSettings_ = true;
    bool clickSounds_ = true;

private:
    engine::Object* Child(const std::string& path);
    ui::Text* TextAt(const std::string& path);
    void Insance_Clear();
    void Refreshlocation();
    void Obtain_Monster();
    // The cells of the spawn rectangle, and where this field's monsters stand now.
    std::vector<maps::rules::Spot> SpawnGrid() const;
    std::vector<maps::rules::Spot> StandingSpots() const;
    void ProduceMonster();
    void BeginWaveRoutine(float time);
    void WaveStep();
    void CountDownStep();
    void ShowArrowCounter();
    void AttachClick(MonsterBattleAttack& monster);
    std::vector<engine::Ref<SkillBattleItem>> RefreshSkill(const std::string& uid, int n);
    engine::Routine arrow_multiple_pos(engine::Ref<MonsterBattleAttack> monster);

    std::shared_ptr<engine::Template> heroTemplate_;
    std::shared_ptr<engine::Template> monsterTemplate_;
    std::shared_ptr<engine::Template> skillTemplate_;
    engine::Ref<engine::Object> linePrototype_;
    bool created_ = false;
    engine::FixedStep tick_;
    float waveTime_ = 0.0f;
    float second_ = 0.0f;
    bool waveStarted_ = false;
    int span_ = 0;
    engine::FixedStep countTick_;
    long long waves_ = 0;
    long long gameOvers_ = 0;
    long long kills_ = 0;
    // The hang records while the screen is in front (hidden, it fights on unseen).
    battle::HangTimer hang_;
    inline static engine::Ref<Panel_Battle> front_;  // reset: a Ref, empty once its object is gone
};

// The card-map copy: no potion settings requested at creation.
class Panel_Card : public Panel_Battle {
public:
    Panel_Card() { requestsPotionSettings_ = false; }
};

// The pet-map copy: no potion settings requested, no click sounds.
class Panel_Pet : public Panel_Battle {
public:
    Panel_Pet() {
        requestsPotionSettings_ = false;
        clickSounds_ = false;
    }
};
