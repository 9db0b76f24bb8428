#include "game/battle/BattleField.h"

#include "engine/Template.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/playerBattleAttack.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"

using Common::SumSave;

engine::Object* BattleField::Take(const Placement& where) {
    ObjectPoolManager* pools = ObjectPoolManager::instance.get();
    if (pools == nullptr) {
        engine::Object::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        pools = ObjectPoolManager::instance.get();
    }
    return pools->GetObjectFormPool(where.pool, *where.unit, where.position, {}, where.parent);
}

playerBattleAttack* BattleField::PlaceHeroSide(const Placement& where, std::shared_ptr<crtMaxHeroVO> record) {
    engine::Object* o = Take(where);
    auto* unit = o->GetComponent<playerBattleAttack>();
    if (unit == nullptr) return nullptr;
    unit->screen = where.screen;
    unit->base_pos = where.base_pos;
    unit->skills = where.skills;
    unit->SetData(std::move(record));
    unit->Refresh();
    if (auto* button = o->GetComponent<ui::Button>()) button->SetEnabled(true);
    SumSave::battleHealths.push_back(unit->target);
    return unit;
}

MonsterBattleAttack* BattleField::PlaceMonster(const Placement& where, std::shared_ptr<crtMaxHeroVO> record, bool isDrop) {
    engine::Object* o = Take(where);
    auto* unit = o->GetComponent<MonsterBattleAttack>();
    if (unit == nullptr) return nullptr;
    unit->screen = where.screen;
    unit->base_pos = where.base_pos;
    unit->skills = where.skills;
    unit->isDrop = isDrop;
    unit->SetData(std::move(record));
    unit->Refresh();
    if (auto* button = o->GetComponent<ui::Button>()) button->SetEnabled(true);
    SumSave::battleMonsterHealths.push_back(unit->target);
    return unit;
}

void BattleField::ClearField() {
    const std::vector<BattleHealth*> heroes = SumSave::battleHealths;
    const std::vector<BattleHealth*> monsters = SumSave::battleMonsterHealths;
    for (BattleHealth* h : heroes) h->Clear();
    for (BattleHealth* h : monsters) h->Clear();
}
