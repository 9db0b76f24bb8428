#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"
#include "game/model/MonsterTypes.h"

// The computed battle record of one battle unit: a hero with everything added in, a pet, a
// summon, a monster, the world boss or the handbook bonus. Built in memory, never stored as a row.
class crtMaxHeroVO : public BaseVO {
public:
    std::string uid;  // the hero's HeroID, the pet's uid
    std::string Name;  // key name: hero name, pet kind, monster name
    std::string show_name;
    int Type = 0;
    int index = 0;  // the hero's SelectPos
    int PetPos = 0;  // pet: its kind while it is the battle pet; world boss: its type 1..4
    int Lv = 0;
    std::int64_t Exp = 0;  // hero: experience inside the level; monster: experience of a kill
    int Point = 0;
    std::int64_t MaxHP = 0;
    std::int64_t HP = 0;
    std::int64_t DamageWorldBoss = 0;
    int GoWorldBossNumber = 5;
    int MaxMP = 0;
    int MagicAttack = 0;
    int MagicAttackMin = 0;
    int Damage = 0;
    int DamageMin = 0;
    int TaoismMin = 0;
    int Taoism = 0;
    int AttackSpeed = 0;
    int ysHP = 0;
    int ysCritRate = 0;
    int ysDouble = 0;
    int ysImmune = 0;
    int ysResistance = 0;
    int move_speed = 0;
    int attack_range = 0;
    int DefMin = 0;
    int Def = 0;
    int MagicDefMin = 0;
    int MagicDef = 0;
    int Age = 0;  // above 0: golden monster; 99: the golden boss of a map
    int MilitaryExploits = 0;
    int Priority = 0;
    int CritRate = 0;
    int CritRateValue = 0;
    int CritDamage = 0;
    int CritDamageValue = 0;
    int HPHeal = 0;
    int MPHeal = 0;
    int Immune = 0;
    int Resistance = 0;
    int Hit = 0;
    int MagicHit = 0;
    int FOV = 0;
    int Dodge = 0;
    int moveSpeed = 0;
    int Lucky = 0;
    int Double = 0;
    int Drop = 0;
    int AttackNum = 0;
    int Frequency = 0;
    int AllAttackNum = 0;
    int AllFrequency = 0;
    int ProfessionalMedalLv = 0;
    std::string icon;
    MonsterTypes monsterTypes = MonsterTypes::Nothing;
    int protectionLv = 0;
    int paralysis = 0;
    std::array<int, 9> Suits = {};  // element 1 lowers the cost of a battle skill, in per cent
    int Hit_Point_Willpower = 0;
    int Hit_Damage_Mc2 = 0;
    int Hit_Damage_Mc = 0;
    int Hit_Damage_Damage = 0;
    int Hit_Damage_Sc = 0;
    int Hit_Damage_Sc2 = 0;
    int Hit_Damage_Dc2 = 0;
    int Hit_Damage_Dc = 0;
    int Hit_Damage_CritDamge = 0;
    int Hit_Damage_SkillDamge = 0;
};
