#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "game/battle/BattleScreen.h"
#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class BattleHealth;
class MonsterBattleAttack;
class PlayMovementController;
class SkillBattleItem;
class crtMaxHeroVO;
class playerBattleAttack;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

// The acting component of a battle unit (a pooled object that also carries its BattleHealth and
// its PlayMovementController): the stat record, target choice, the per-frame driver, the label,
// the turn flash and the poison ticks this unit casts.
//
// Whatever a unit reports goes to the screen that placed it (`screen`), by method name; a unit
// placed without one falls back to the ancestor the message names by depth.
class BattleAttack : public MVC::BaseMono {
public:
    // One entry of the poisoned set: the tick value and the monster, in the life it was poisoned.
    struct Poisoned {
        float value = 0.0f;
        engine::Ref<MonsterBattleAttack> monster;
        int life = 0;
    };

    BattleHealth* target = nullptr;  // own health
    int base_pos = 0;                // 1 or 99: a front unit that charges
    engine::Ref<BattleHealth> Terget;
    PlayMovementController* play_move = nullptr;
    ui::Image* frame = nullptr;
    ui::Image* icon = nullptr;
    engine::Ref<ui::Image> targetIcon;
    int Def = 0;
    int Damage = 0;
    int RedDrop = 0;
    int AttackSpeed = 0;
    int add_hp = 0;
    int paralysis = 0;
    bool Zodiac = true;
    std::vector<MonsterBattleAttack*> monsters;
    std::vector<playerBattleAttack*> players;
    // The skill buttons in bar order; a button the screen destroyed reads as null and is passed over.
    std::vector<engine::Ref<SkillBattleItem>> skills;
    ui::Text* Name = nullptr;
    std::string sliderInfo;
    ui::Text* damageInfo = nullptr;
    ui::Slider* Speed = nullptr;
    int SkillInfo = 0;
    float baseSpeed = 2.0f;
    float newValueDef = 0.0f;
    float newValueHP = 0.0f;
    std::optional<std::vector<Poisoned>> tempAttack;
    engine::Ref<engine::Object> screen;  // the screen that placed the unit

    const std::shared_ptr<crtMaxHeroVO>& Data() const { return data; }
    // Stores the record; a record also resets the cadence (PlayMovementController::Instantiate).
    void SetData(std::shared_ptr<crtMaxHeroVO> record);
    // Counts the unit's placements, so a poison tick never reaches a reused object's next life.
    int life() const { return life_; }

    // The children every unit binds, with the members that keep them.
    static const Bindings<BattleAttack>& Children();

    void OnCreated() override;
    // Takes the unit's own components and widgets.
    void BindParts();
    void OnFrame() override;
    virtual void OnAuto();
    virtual void Instace() {}
    void Lose_Terget() { Find_Terget(); }
    virtual void Find_Terget();
    virtual void Show_Info(const std::string& dec);

    void newValueClear();
    void StateMonsterRepeating();

    // player, Call and Pet fight for the player.
    bool HeroSide() const;

    // The pool the unit goes back to (the record's Name; wild-map units add "risk").
    virtual std::string PoolName() const;

    // Whether the unit has a screen to report to: the one that placed it, else (a unit placed
    // without a screen) the ancestor `depth` levels up.
    bool HasScreen(int depth) const;
    // That screen's battle interface; null when there is none or it is no battle screen.
    battle::BattleScreen* Screen(int depth) const;

    // The units of a shared unit list that stand on this unit's field (placed by the same screen):
    // the menu's idle battle fights on behind a stage in the same lists, and no unit reaches into
    // a field the player does not see. The list itself when no unit of another field is in it
    // (then a kill shortens it as the turn goes on); a unit placed without a screen sees all.
    std::vector<BattleHealth*>& OnField(std::vector<BattleHealth*>& list);

protected:
    // The nearest entry of a unit list in the x-y plane (the first listed wins a tie); null when
    // the list is empty.
    BattleHealth* Nearest(const std::vector<BattleHealth*>& list) const;
    // The refresh of a hero, pet or summon after its record was set: HP and MP full, the speed bar,
    // the name and the picture of its kind. Returns the regeneration a pet gets per turn.
    int RefreshHeroSide(int speedBarMax);
    // The 0.5 s whitening of the frame after a turn step or a failed target search.
    void StartWhiten();
    void RedrawLabel();

    std::shared_ptr<crtMaxHeroVO> data;

private:
    void RunWhitening();

    int life_ = 0;
    struct Whiten {
        float elapsed = 0.0f;
        std::int64_t armed = 0;
    };
    std::array<Whiten, 4> whitening_{};
    int whiteningCount_ = 0;
    // The frame's colour to show, red from a turn step until its whitening ends; shown, like the
    // label, in the engine's motion steps (engine::Time::motionStepBegan).
    std::optional<bool> frameRed_;
    void ShowStepped();
    // What the label shows, so an unchanged label is not rebuilt every frame.
    std::array<long long, 5> labelShown_{-1, -1, -1, -1, -1};
    std::string labelBuffer_;
    std::vector<BattleHealth*> heroField_;     // OnField's copy of the heroes' list
    std::vector<BattleHealth*> monsterField_;  // and of the monsters' list
};
