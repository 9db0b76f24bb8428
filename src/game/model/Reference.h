#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"
#include "game/model/OrderedMap.h"

// A bundle of soul-ring totals (per hero, or for the party together with the pending battle
// income). Never stored.
class Reference : public BaseVO {
public:
    int exp = 0;
    std::int64_t expValue = 0;  // experience collected and not yet settled
    int moeny = 0;
    int moenyValue = 0;  // gold collected since the last settlement
    int Damage = 10;
    int Number = 0;
    float CD = 3;
    int Ac = 0;
    int Ac2 = 0;
    int Mac = 0;
    int Mac2 = 0;
    int Dc = 0;
    int Dc2 = 0;
    int Mc = 0;
    int Mc2 = 0;
    int Sc = 0;
    int Sc2 = 0;
    int HP = 0;
    int HPHeal = 0;
    int MP = 0;
    int MPHeal = 0;
    int CritRate = 0;
    int Hit = 0;
    int MagicHit = 0;
    int Dodge = 0;
    int CritDamage = 0;
    int AttackSpeed = 0;
    int AttackNum = 0;
    model::OrderedMap<std::string, model::OrderedMap<int, float>> keys;  // skill name to (bonus kind to value)
    int Drop = 0;
    int Age = 0;
    std::string uid;  // hero id of a per-hero bundle
    int Rebound = 0;
};
