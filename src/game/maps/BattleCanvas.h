#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/FixedStep.h"
#include "engine/Object.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/PotionSlots.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class ArrowHit;
class BattleSettingItem;
class MonsterBattleAttack;
class SkillBattleItem;
class SkillVO;
class crtMaxHeroVO;
namespace engine {
class Template;
}
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

// The screen of the separately loaded battle scene "Battle", which the world-boss entry loads in
// mode 77 (the code also runs the demon tower, 88, and the regions). Monsters stand on nine fixed
// anchors, waves refill the free ones, the kill census climbs the mode's floors and asks for the
// boss at each quota (one boss per visit); modes 77 and 88 end after 300 s. Leaving (`Hide`) pays
// the world-boss reward for the damage dealt, books the fight, settles and unloads the scene.
class BattleCanvas : public BasePanel, public battle::BattleScreen {
public:
    inline static engine::Ref<BattleCanvas> instance;  // reset: a Ref, empty once its object is gone

    engine::Object* PlayerPos2 = nullptr;  // the battle pet
    engine::Object* PlayerPos3 = nullptr;  // the first hero
    engine::Object* PlayerPos4 = nullptr;  // every further hero
    engine::Object* PetSkillPos = nullptr;
    engine::Object* SkillPos1 = nullptr;  // the first hero's skill bar
    engine::Object* SkillPos5 = nullptr;  // the second hero's
    std::vector<engine::Object*> MonsterPos;  // the nine anchors, in order
    // The potion slots of the kinds 1 (HP), 2 (MP), 3 (both) and 4 (auxiliary).
    engine::Object* pos1 = nullptr;
    engine::Object* pos2 = nullptr;
    engine::Object* pos3 = nullptr;
    engine::Object* pos4 = nullptr;
    ui::Image* bgMap = nullptr;
    ui::Text* CounterInfo = nullptr;   // "BattlePanel/info/NextLevel/Text"
    ui::Text* WaitTimeInfo = nullptr;  // "BattlePanel/info/info/Text": the floor line
    ui::Text* TimeInfo = nullptr;      // "BattlePanel/info/showtime": task line and countdown
    ui::Text* hangInfo = nullptr;      // "BattlePanel/info/hangtime"
    ui::Slider* bossSlider = nullptr;
    ui::Text* bossSliderInfo = nullptr;
    ArrowHit* Arrow = nullptr;
    // The log panel: its two tabs, the battle lines and the loot lines, and the lines it shows.
    ui::Image* InfoBg = nullptr;      // "BattlePanel/Function/Show_Battle_Info"
    engine::Object* crtInfo = nullptr;
    ui::Button* battleInfo = nullptr;  // "BattlePanel/Function/Function/battleInfo"
    ui::Button* replyInfo = nullptr;   // "BattlePanel/Function/Function/replyInfo"
    bool OpenInfoShow = false;
    int infoIndex = 0;  // the tab shown: 1 battle lines, 2 loot lines, 0 none yet
    static constexpr int kInfoLines = 60;

    battle::PotionSlots potions;
    std::vector<BattleSettingItem*>& battleSettingItems = potions.battleSettingItems;

    bool OpenSkillCall = true;
    bool BossBatttle = true;
    int MonsterNumber = 0;  // kills since the last hang record
    int bag_Consumables_number = 0;
    int SceneMaxRefresh = 2;
    int KillNumber = 0;
    int mapCount = 0;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterAttribute;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterBoss;
    // The anchor table: each anchor and whether a monster stands on it.
    std::vector<std::pair<engine::Object*, bool>> map;

    static const Bindings<BattleCanvas>& Children();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    // Leaving the scene: the world-boss reward, the settlement, the unload.
    void Hide() override;
    void OnAppQuit() override;

    void ShowMapBg(bool exist);
    void RefreshPos(engine::Object* pos);
    void RefreshPos(MonsterBattleAttack& unit) override;
    void RefreshBoss() override;
    void ShowBossSlider(const std::string& name, long long hp, long long maxhp);
    // Hits redraw the boss bar with the unit's own health.
    void ShowBossSlider(MonsterBattleAttack& unit) override;
    void ShowprogressState() override;
    void CrateCallSkill(const std::shared_ptr<SkillVO>& skill) override;
    void ReadOffLineSetting();
    // Every 300 s: in the regions the kills of the period go to the hang bookkeeping (modes 77
    // and 88 keep none).
    void AntoHang();
    // The hang record of `region` for `kills` in the last period; the text of the hang-rate line.
    static std::string RecordHangRate(int region, int kills);
    void AntoOpenSoul();
    void Settlement();
    void SelectMonster(MonsterBattleAttack& monster);

    // Potion slots: built once at creation, a chosen potion with none left gets a slot too.
    void GetBattleSettingList();
    void SelectSetting(BattleSettingItem& settingItem, int type);
    void AntoSelectSetting(int ReplyType, int type);

    // The log panel: a tab button opens or closes it; the open tab shows `list` as tab `index`,
    // never more than the newest 60 lines.
    void SelectShowInfo(ui::Button* button);
    void ShowInfo(std::vector<std::string>& list, int index);
    void ShowBattleInfo();

    long long waves() const { return waves_; }
    int secondsLeft() const { return span_; }
    bool left() const { return left_; }

private:
    // Books the fight, settles and empties the pools, once (leaving or quitting).
    void Leave();
    void GetUserMonsterList();
    void Refreshlocation();
    void InstancePet();
    std::vector<engine::Ref<SkillBattleItem>> PetRefreshSkill(const crtMaxHeroVO& record);
    void AddInfoLine(const std::string& text);
    int InfoLines() const;
    void RemoveOldestLines(int n);
    void PlaceMonster();
    void ProduceMonster();
    void BeginWaveRoutine(float time);
    void WaveStep();
    void CountDownStep();
    // The heroes, the first monsters, the wave clock, the countdown and the entry's count.
    void StartFight();
    // Books the fight and grants the leaving reward of `damage`; returns its report.
    std::string LeavingReward(std::int64_t damage);
    engine::Object* FreeAnchor();
    void AttachClick(MonsterBattleAttack& monster);
    std::vector<engine::Ref<SkillBattleItem>> RefreshSkill(const std::string& uid, int n);

    std::shared_ptr<engine::Template> heroTemplate_;
    std::shared_ptr<engine::Template> monsterTemplate_;
    std::shared_ptr<engine::Template> skillTemplate_;
    bool created_ = false;
    bool left_ = false;
    bool started_ = false;
    bool waveStarted_ = false;
    bool counting_ = false;
    engine::FixedStep tick_;
    float waveTime_ = 0.0f;
    engine::FixedStep countTick_;
    engine::FixedStep hangTick_;
    engine::FixedStep soulTick_;
    int span_ = 0;
    long long waves_ = 0;
    int keptLines_ = 0;  // lines kept from before the lists were last emptied
};
