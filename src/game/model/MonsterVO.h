#pragma once

#include <string>

// One monster template of `DB_Monster`.
class MonsterVO {
public:
    std::string Name;
    std::string show_name;
    int Race = 0;
    int Raceing = 0;  // the hidden-realm level of the monster
    std::string Icon;
    int Lv = 0;
    int Undead = 0;
    bool Cooleye = false;
    int Exp = 0;
    int HP = 0;
    int MP = 0;
    int Ac = 0;
    int Mac = 0;
    int Dc = 0;
    int Dcmax = 0;
    int MC = 0;
    int SC = 0;
    int Speed = 0;
    int HIT = 0;
    int WALK_SPD = 0;
    int WalkStep = 0;
    int WalkWait = 0;
    int ATTACK_SPD = 0;
};
