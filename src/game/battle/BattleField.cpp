/*
 * Puts units on the field and clears them off again. The public placing functions differ only in
 * unit type, side list and refresh, and hand these to Place, which takes an object from the pool
 * and prepares it in a fixed order. The unit enters its side's shared list in SumSave last, so
 * opponents can target it only once it is refreshed. Clearing goes the other way, through the
 * health component of each listed unit.
 */
#include "game/battle/BattleField.h"

#include "engine/Template.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/RiskMonsterBattleAttack.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/riskplayerBattleAttack.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"

using Common::SumSave;

engine::Object* BattleField::Take(const Placement& where) {
    ObjectPoolManager* pools = ObjectPoolManager::instance.get();
    if (pools == nullptr) {
        // The pool manager is made on first use. The instance is read again afterwards, which
        // relies on the new component having registered itself by then.
        engine::Object::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        pools = ObjectPoolManager::instance.get();
    }
    // The template is dereferenced here, so a placement must always name one.
    return pools->GetObjectFormPool(where.pool, *where.unit, where.position, {}, where.parent);
}

// The order matters: screen, slot and skills are set before the record, so they are in place when
// SetData and the refresh run. The refresh follows SetData because it works from the stored
// record.
template <class Unit, class Refresh>
Unit* BattleField::Place(const Placement& where, std::shared_ptr<crtMaxHeroVO> record, std::vector<BattleHealth*>& side,
                         Refresh refresh) {
    engine::Object* o = Take(where);
    auto* unit = o->GetComponent<Unit>();
    // A template without the expected unit type yields null, and nothing is listed; callers must
    // check the result.
    if (unit == nullptr) return nullptr;
    unit->screen = where.screen;
    unit->base_pos = where.base_pos;
    unit->skills = where.skills;
    unit->SetData(std::move(record));
    refresh(*unit);
    if (auto* button = o->GetComponent<ui::Button>()) button->SetEnabled(true);
    // The health pointer was bound by SetData at the latest. Duplicates are not checked, so a unit
    // must have left the list before it is placed again.
    side.push_back(unit->target);
    return unit;
}

playerBattleAttack* BattleField::PlaceHeroSide(const Placement& where, std::shared_ptr<crtMaxHeroVO> record) {
    return Place<playerBattleAttack>(where, std::move(record), SumSave::battleHealths,
                                     [](playerBattleAttack& u) { u.Refresh(); });
}

MonsterBattleAttack* BattleField::PlaceMonster(const Placement& where, std::shared_ptr<crtMaxHeroVO> record, bool isDrop) {
    return Place<MonsterBattleAttack>(where, std::move(record), SumSave::battleMonsterHealths,
                                      [isDrop](MonsterBattleAttack& u) {
                                          // Set before the refresh and read at death, where it
                                          // decides whether the monster drops loot.
                                          u.isDrop = isDrop;
                                          u.Refresh();
                                      });
}

riskplayerBattleAttack* BattleField::PlaceRiskHero(const Placement& where, std::shared_ptr<crtMaxHeroVO> record) {
    return Place<riskplayerBattleAttack>(where, std::move(record), SumSave::battleRiskHealths,
                                         [](riskplayerBattleAttack& u) { u.Refresh(); });
}

RiskMonsterBattleAttack* BattleField::PlaceRiskEnemy(const Placement& where, std::shared_ptr<crtMaxHeroVO> record,
                                                     const std::string& type) {
    // Capturing the type by reference works because Place runs the refresh before it returns.
    return Place<RiskMonsterBattleAttack>(where, std::move(record), SumSave::battleRiskMonsterHealths,
                                          [&type](RiskMonsterBattleAttack& u) { u.Refresh(type); });
}

void BattleField::ClearField() {
    // Copies are needed because Clear takes the unit out of the shared lists, which would break a
    // loop over them. The lists hold the units of all screens, so other fields are emptied too;
    // the wild-map lists are not touched.
    const std::vector<BattleHealth*> heroes = SumSave::battleHealths;
    const std::vector<BattleHealth*> monsters = SumSave::battleMonsterHealths;
    for (BattleHealth* h : heroes) h->Clear();
    for (BattleHealth* h : monsters) h->Clear();
}
