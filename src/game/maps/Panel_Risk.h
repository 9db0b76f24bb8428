#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/battle/BattleScreen.h"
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
class Slider;
class Text;
}

// The older quota battle: the map battle's quota state and monster lines with a simpler fight.
// One monster a wave from the first map state, chosen without refusal, no anchors, no field
// limit, no bosses of its own; a restart after every wipe. Only a scene that holds it runs it.
class Panel_Risk : public BasePanel, public battle::BattleScreen {
public:
    inline static std::shared_ptr<user_map_setting_state_vo> SceneIndex;  // reset: Panel_Risk::ResetStatics
    inline static int indexMap = 0;  // reset: Panel_Risk::ResetStatics
    inline static bool temp = false;  // reset: Panel_Risk::ResetStatics

    int SceneMaxRefresh = 1;
    int bag_Consumables_number = 0;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterAttribute;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterBoss;
    model::OrderedMap<std::string, engine::Ref<zeph_battle_info_item>> battle_info_itemDic;

    engine::Object* playerParent = nullptr;   // "battle/player"
    engine::Object* monsterParent = nullptr;  // "battle/monster"
    engine::Object* lineContainer = nullptr;  // "show_list/Scroll View/Viewport/Content"
    ui::Text* countdown = nullptr;            // "battle/info/NextLevel/Text"
    ui::Slider* bossSlider = nullptr;         // "battle/info/Slider"
    ui::Text* bossSliderInfo = nullptr;       // "battle/info/Slider/Text"
    ui::Text* taskInfo = nullptr;             // "task/Text"

    void OnCreated() override;
    void OnFrame() override;
    void OnHidden() override;
    void Show() override;

    void Console();
    void Open_Map() { Console(); }
    int Obtain_number() const;
    void Obtain_Monster();
    void Refreshlocation();
    void Insance_Clear();
    void GetUserMonsterList();
    void Get_Pos_Show_Monster();
    void Settlement();
    void Game_Over() override;
    void RefreshPos(MonsterBattleAttack& unit) override;
    void show_info(const std::string& name) override;
    void RefreshBoss() override {}
    void RefreshBossState();
    void ShowBossSlider(MonsterBattleAttack& monster) override;
    void ShowprogressState() override;
    void CrateCallSkill(const std::shared_ptr<SkillVO>& skill) override;
    static void ResetStatics();

    long long waves() const { return waves_; }

private:
    engine::Object* Child(const std::string& path);
    bool InstanceSceneIndex();
    // The wave routine: a countdown of 0.1-second steps from SumSave::WaitTime, a wave at its
    // end; it runs from the screen's creation until the screen is first hidden.
    void WaveStep();

    std::shared_ptr<engine::Template> heroTemplate_;
    std::shared_ptr<engine::Template> monsterTemplate_;
    std::shared_ptr<engine::Template> lineTemplate_;
    bool routine_ = false;
    float routineLeft_ = 0.0f;  // seconds of the running routine
    float step_ = 0.1f;         // to the routine's next 0.1-second step
    long long waves_ = 0;
};
