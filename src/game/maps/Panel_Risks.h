#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FixedStep.h"
#include "engine/Object.h"
#include "game/battle/BattleScreen.h"
#include "game/framework/BaseMono.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class RiskMonsterBattleAttack;
class SkillBattleItem;
class SkillVO;
class base_risks_vo;
class crtMaxHeroVO;
class user_risk_list_vo;
namespace engine {
class Template;
}
namespace ui {
class Slider;
class Text;
}  // namespace ui

// One line of the wild-map damage ranking; a tap brings that player's shadow into the fight.
class risk_battle_info_item : public MVC::BaseMono {
public:
    ui::Text* base_info = nullptr;  // "base_info"

    static const Bindings<risk_battle_info_item>& Children();
    void OnCreated() override;
    void Show(const std::string& text);
};

// The wild-map boss fight: the heroes in formation fight the map's boss for 300 s. Every hit on
// the boss adds to the player's entry of the map (shared with the players of the zone), pays gold
// and, by the map's kind, materials; the zone's 30 best damage totals are shown and refreshed every
// 5 s, and a tap on a line places that player's shadow on the enemy side. The entry and the gold
// and materials won are written when the fight ends (time, no hero left) and when it is closed.
class Panel_Risks : public BasePanel, public battle::BattleScreen {
public:
    // The wild map being fought, shared by every instance of the screen.
    static std::shared_ptr<base_risks_vo> SceneIndex;
    static void ResetStatics();

    std::shared_ptr<user_risk_list_vo> crt_risk;
    int crt_number = 0;
    std::int64_t moeny = 0;
    bool OpenSkillCall = true;
    int call_pos = 1;
    std::map<int, engine::Ref<risk_battle_info_item>> battle_info_itemDic;
    std::vector<std::shared_ptr<crtMaxHeroVO>> MonsterBoss;

    ui::Slider* bossSlider = nullptr;      // "battle/info/Slider"
    ui::Text* bossSliderInfo = nullptr;    // "battle/info/Slider/Text"
    ui::Text* CounterInfo = nullptr;       // "battle/info/NextLevel/Text"
    engine::Object* playerPos = nullptr;   // "battle/player"
    engine::Object* monsterPos = nullptr;  // "battle/monster"
    engine::Object* crt_skill_pos = nullptr;     // "battle/skill"
    engine::Object* crt_map_pos_info = nullptr;  // "show_list/crt_map_pos_info"
    ui::Text* mapName = nullptr;           // "show_list/battle_info_item/base_info"

    static const Bindings<Panel_Risks>& Children();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void Show() override;
    // Hides the screen (its units stop with it), then writes what the fight won and the entry's
    // damage since the last refresh.
    void Hide() override;

    void Open_Map(const std::shared_ptr<base_risks_vo>& map);
    void RefreshBoss() override;
    void ShowBossSlider(RiskMonsterBattleAttack& monster) override;
    void ShowBossDamage(double damage) override;
    void Game_Over() override;
    void CrateCallSkill(const std::shared_ptr<SkillVO>& skill) override;
    // The ranking: the entry written, the map's entries read, the lines drawn.
    void RefreshRanking();
    // The shadow of a ranking entry on the enemy side.
    void SelectShadow(const std::shared_ptr<user_risk_list_vo>& entry);
    void Settlement();

    // The time left in the fight; 0 when no fight runs.
    float remaining() const { return remaining_; }
    bool fighting() const { return fighting_; }

private:
    void ClearField();
    std::vector<engine::Ref<SkillBattleItem>> RefreshSkill();
    void Refreshlocation();
    void DrawLine(int place, const std::shared_ptr<user_risk_list_vo>& entry);
    void WriteEntry();
    void EndFight();

    std::shared_ptr<engine::Template> heroTemplate_;
    std::shared_ptr<engine::Template> monsterTemplate_;
    std::shared_ptr<engine::Template> skillTemplate_;
    std::shared_ptr<engine::Template> lineTemplate_;
    bool created_ = false;
    bool fighting_ = false;
    float remaining_ = 0.0f;
    float accumulator_ = 0.0f;
    engine::FixedStep tick_;
    int shadows_ = 0;
};
