#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/HangBook.h"
#include "game/framework/BasePanel.h"
#include "game/model/OrderedMap.h"

class MonsterBattleAttack;
class SkillVO;
class crtMaxHeroVO;
class user_map_setting_state_vo;
class zeph_battle_info_item;
namespace engine {
class Template;
}
namespace ui {
class Image;
class Slider;
class Text;
}

// The map battle, the idle battle inside the main menu: the heroes fight waves of the current
// map's monster kinds under their quotas (or freely), a wave every SumSave::WaitTime seconds on a
// 0.1-second tick, kills counted against the quotas, the gains settled every ten waves, at every
// restart and at every boss kill.
class Zeph_Panel_Battle : public BasePanel, public battle::BattleScreen {
public:
    inline static std::shared_ptr<user_map_setting_state_vo> SceneIndex;  // reset: Zeph_Panel_Battle::ResetStatics
    inline static int indexMap = 0;  // reset: Zeph_Panel_Battle::ResetStatics
    inline static bool temp = false;  // reset: Zeph_Panel_Battle::ResetStatics

    int MaxRefresh = 20;
    int SceneMaxRefresh = 1;
    int crtRefresh = 0;
    float crt_time = 0.0f;
    float valuetime = 0.0f;
    int bag_Consumables_number = 0;
    float boss_open_time = -1.0f;
    bool BossBatttle = true;
    bool reset_state = true;
    bool tempNameBool = true;
    bool OpenSkillCall = true;
    int call_pos = 1;  // row of the next summoned creature
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterAttribute;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterBoss;
    model::OrderedMap<std::string, engine::Ref<zeph_battle_info_item>> battle_info_itemDic;
    // The five spawn anchors in order, with the waiting monsters counted at each.
    std::vector<engine::Object*> anchors;
    std::vector<int> monster_pos;

    engine::Object* playerParent = nullptr;  // "battle/player"
    engine::Object* monsterParent = nullptr;  // "battle/monster"
    engine::Object* lineContainer = nullptr;  // "show_list/Scroll View/Viewport/Content"
    engine::Object* skillRow = nullptr;       // "crt_skill_pos"
    ui::Text* countdown = nullptr;            // "battle/info/NextLevel/Text"
    ui::Slider* bossSlider = nullptr;         // "battle/info/Slider"
    ui::Slider* expSlider = nullptr;          // "battle/EXPSlider"
    ui::Slider* bossProgress = nullptr;       // "show_list/Boss_Progress"
    ui::Image* bossRefreshImage = nullptr;    // "show_list/BossRefresh"
    ui::Text* expInfo = nullptr;              // "battle/EXPSlider/expinfo"
    ui::Text* bossSliderInfo = nullptr;       // "battle/info/Slider/Text"

    void OnCreated() override;
    void OnFrame() override;
    void Show() override;
    void Hide() override {}

    void Console();
    void Open_Map();
    int Obtain_number(const user_map_setting_state_vo* state = nullptr) const;
    int Obtain_State();
    void Obtain_Monster();
    void Refreshlocation();
    void Insance_Clear();
    void GetUserMonsterList();
    void ReadOffLineSetting();
    void Get_Pos_Show_Monster();
    void Monster_State();
    void Settlement();
    void Game_Over() override;
    void RefreshPos(MonsterBattleAttack& unit) override;
    // The experience bar: the current hero's experience of its level, and what the level needs.
    void UpdateEXP();
    // A boss called by the player: the golden boss when the pet's boss progress is full (300 s
    // to kill it), else one that costs a summon scroll.
    void Select_BossRefresh();
    // Boss progress of the pet: -1 redraws; any other value counts a boss kill.
    void Show_Boss_State(int state);
    void show_info(const std::string& name) override;
    void RefreshBoss() override;
    // One summoned creature of a Taoist summon skill, beside the heroes.
    void CrateCallSkill(const std::shared_ptr<SkillVO>& skill) override;
    void RefreshBossState();
    // The boss bar: "[黄金级]" in red for a golden boss, the name, HP / maximum HP.
    void ShowBossSlider(MonsterBattleAttack& monster) override;
    // The golden boss of a boss record: stronger, ten times the HP, Age 99.
    std::shared_ptr<crtMaxHeroVO> Obtian_Super_Boss(const crtMaxHeroVO& b, int age) const;
    // The map's quota clock starts again at a map-boss spawn; the kill counts go back to 0.
    void reset_map(const std::string& bossName);
    // The automatic jump to the next allowed map with quota left, paying its gold; false when none.
    bool AntoMap();
    // Re-applies changed hero records to the living hero units and gives them one new bar.
    void UpdateBattle();
    // UpdateBattle of the map battle of the main menu, when there is one (the hero-record hook).
    static void UpdateShownBattle();
    // The statics shared with the map rows back to their start values (the process reset).
    static void ResetStatics();
    // Kills and waves since the view was made, for the screens and the bench.
    long long kills() const { return kills_; }
    long long waves() const { return waves_; }
    long long settlements() const { return settlements_; }
    // Restarts after the formation fell.
    long long deaths() const { return deaths_; }

private:
    // A message of the battle as a toast, only while the player looks at the menu.
    void Notice(const std::string& text);
    engine::Object* Child(const std::string& path);
    bool InstanceSceneIndex();
    int SelectPos();
    void InstancePos();
    void ShowMonsterStates(const std::string& name);
    std::vector<engine::Ref<class SkillBattleItem>> RefreshSkill();
    engine::Object* Spawn(const std::shared_ptr<crtMaxHeroVO>& record, const engine::Template& unit, float spread,
                          int base_pos);

    std::shared_ptr<engine::Template> heroTemplate_;
    std::shared_ptr<engine::Template> monsterTemplate_;
    std::shared_ptr<engine::Template> skillTemplate_;
    std::shared_ptr<engine::Template> lineTemplate_;
    long long kills_ = 0;
    long long waves_ = 0;
    long long settlements_ = 0;
    long long deaths_ = 0;
    bool jumping_ = false;  // a paid jump is starting its new map
    // The hang records of the map being fought (its index names the region).
    battle::HangTimer hang_;
    inline static engine::Ref<Zeph_Panel_Battle> shown_;  // reset: a Ref, empty once its object is gone
};
