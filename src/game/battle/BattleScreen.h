#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"

class MonsterBattleAttack;
class RiskMonsterBattleAttack;
class SkillVO;

namespace battle {

// What a battle screen hears from the units it placed (and from its monster lines). A screen is a
// component that also derives from this; a unit finds it on the object of its screen. Every call
// does nothing unless the screen overrides it: a screen answers only what its kind of fight has.
// The stage units and the wild-map units are different kinds, so a call that takes the unit has
// one overload for each.
class BattleScreen {
public:
    virtual ~BattleScreen() = default;

    // A monster went back to its pool.
    virtual void RefreshPos(MonsterBattleAttack&) {}
    // The fight is lost: no hero is left on the field.
    virtual void Game_Over() {}
    // A monster was hit: the boss bar shows its health.
    virtual void ShowBossSlider(MonsterBattleAttack&) {}
    virtual void ShowBossSlider(RiskMonsterBattleAttack&) {}
    // A hero's hit on a boss of the wild map, in points.
    virtual void ShowBossDamage(double) {}
    // A boss of the player's task was killed.
    virtual void ShowprogressState() {}
    // A hero's summon skill calls one creature.
    virtual void CrateCallSkill(const std::shared_ptr<SkillVO>&) {}
    // A line of fight news (a poison's effect).
    virtual void show_info(const std::string&) {}
    // A monster line's button summons its boss.
    virtual void RefreshBoss() {}

protected:
    BattleScreen() = default;
    BattleScreen(const BattleScreen&) = default;
    BattleScreen& operator=(const BattleScreen&) = default;
};

// The battle screen of a unit or a monster line: the screen that made it (`madeBy`), else (made
// without one) the ancestor of `self` `depth` levels up; null when that is no battle screen.
inline BattleScreen* FindBattleScreen(const engine::Object* madeBy, const engine::Object& self, int depth) {
    const engine::Object* s = madeBy != nullptr ? madeBy : self.Ancestor(depth);
    return s != nullptr ? s->GetComponent<BattleScreen>() : nullptr;
}

}  // namespace battle
