#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleAttack.h"

class SkillVO;

// The acting component of a hero, the battle pet and a summon: regeneration, the first usable
// skill of the bar or a base attack on a random monster, the skill effects, the pets' special
// effects and the timers of the defence and reduction bonuses.
class playerBattleAttack : public BattleAttack {
public:
    int PetHPHeal = 0;
    int index = 0;
    float DefTime = 0.0f;
    float RedTime = 0.0f;
    bool DefClearBool = false;
    bool RedDropClearBool = false;

    // How long the damage reduction of the armour skill (Effect 9) lasts, as the defence bonus.
    static constexpr float kBonusSeconds = 30.0f;

    void OnAuto() override;
    void OnFrame() override;

    void Refresh();
    void UpdateBattle(std::shared_ptr<crtMaxHeroVO> basedata);
    void SkillBattleAttack(const std::shared_ptr<SkillVO>& skill, std::vector<BattleHealth*>& battleHealths);
    void BaseAttack(MonsterBattleAttack& opponent, const SkillVO* skill);
    void TreatmentSkill(const SkillVO& skill);
    void CallPet(const std::shared_ptr<SkillVO>& skill);
    void StateMonsterSZ(const SkillVO& skill);
    void StateMonster(const SkillVO& skill, std::vector<BattleHealth*>& battleHealths);
    void AutoHeal();
    void Attack(std::vector<BattleHealth*>& battleHealths);
    void ClearCD();
    void DefClear() { Def = 0; }
    void RedDropClear() { RedDrop = 0; }

private:
    void NameText();
    // Pet special effects at a skill use (1, 2, 3, 5) and after a hit (0, 6).
    void PetEffectsAtSkill();
    void PetEffectsAfterHit(MonsterBattleAttack& monster, double damage, int kind, const std::string& text);
    static void PetToast(std::string_view effect, const std::string& tail);
};
