#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleAttack.h"

class RiskMonsterBattleAttack;
class SkillVO;

// The acting component of a hero, pet or summon in the wild-map boss fight: regeneration, the
// first usable skill of its bar or a base attack on a wild-map enemy; a hit on the boss is
// reported to the fight screen ("ShowBossDamage").
class riskplayerBattleAttack : public BattleAttack {
public:
    int PetHPHeal = 0;
    int index = 0;

    void OnAuto() override;
    void Find_Terget() override;
    std::string PoolName() const override;

    void Refresh();
    void UpdateBattle(std::shared_ptr<crtMaxHeroVO> basedata);
    void AutoHeal() {}
    void Attack(std::vector<BattleHealth*>& battleHealths);
    void SkillBattleAttack(const std::shared_ptr<SkillVO>& skill, std::vector<BattleHealth*>& battleHealths);
    void BaseAttack(RiskMonsterBattleAttack& opponent, const SkillVO* skill);
    void TreatmentSkill(const SkillVO& skill);
    void CallPet(const std::shared_ptr<SkillVO>& skill);
    void StateMonster(const SkillVO& skill, std::vector<BattleHealth*>& battleHealths);

private:
    // The first ready skill the MP covers, paid; null when none.
    std::shared_ptr<SkillVO> PaySkill(bool reducedCost);
};
