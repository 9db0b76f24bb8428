#pragma once

#include <string>
#include <vector>

#include "game/battle/BattleAttack.h"

class riskplayerBattleAttack;

// The acting component of a wild-map enemy: the map's boss or the shadow of another player's
// hero. It fights the wild-map hero side, hits harder with every turn, drops nothing and reports
// to the fight screen.
class RiskMonsterBattleAttack : public BattleAttack {
public:
    ui::Image* state = nullptr;  // lock-on marker
    engine::Ref<engine::Object> pos;

    static const Bindings<RiskMonsterBattleAttack>& Children();

    void OnCreated() override;
    // `type` empty: a monster; otherwise the shadow of the hero of that name.
    void Refresh(const std::string& type);
    void LockTerget();
    void CloseTerget();
    void Find_Terget() override;
    void OnAuto() override;
    void Attack(std::vector<riskplayerBattleAttack*>& battleHealths);
    void BaseAttack(riskplayerBattleAttack& player);
    // Poison of a wild-map Taoist: the defence taken (no accumulation) and the blue picture.
    void StateMonster(float value);
    void OnDestroyed() override;
    std::string PoolName() const override;

private:
    std::vector<riskplayerBattleAttack*> victims_;
};
