#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/Random.h"
#include "game/battle/BattleAttack.h"
#include "game/battle/BattleHealth.h"

// Steps of a turn that the stage units and the wild-map units take alike, over their own kinds.
namespace battle {

// The victim of an enemy's turn: a uniform pick of `victims`. With none left the screen hears
// Game_Over; a paralysed unit loses the turn. Null in both cases.
template <class Victim>
Victim* TurnVictim(BattleAttack& unit, std::vector<Victim*>& victims) {
    if (victims.empty()) {
        if (BattleScreen* s = unit.Screen(3)) s->Game_Over();
        return nullptr;
    }
    if (unit.paralysis > 0) {
        unit.paralysis -= 1;
        return nullptr;
    }
    return victims[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(victims.size())))];
}

// The hits of an attacking skill on a unit list: one target at a random place, hit `hits` times
// while it lives; or each of the first `targets` places, `hits` times each while the unit there
// lives (a kill shortens the list, so the next unit moves up into the place).
template <class Enemy, class Hit>
void SkillHits(std::vector<BattleHealth*>& list, int targets, int hits, Hit hit) {
    if (list.empty()) return;
    if (targets == 1) {
        BattleHealth* h = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        auto* enemy = h->GetComponent<Enemy>();
        for (int i = 0; i < hits && enemy != nullptr; ++i) {
            if (h->HP > 0.0) hit(*enemy);
        }
        return;
    }
    const int count = std::min(targets, static_cast<int>(list.size()));
    for (int p = 0; p < count; ++p) {
        for (int i = 0; i < hits; ++i) {
            if (p >= static_cast<int>(list.size())) break;
            BattleHealth* h = list[static_cast<std::size_t>(p)];
            if (h->HP <= 0.0) continue;
            if (auto* enemy = h->GetComponent<Enemy>()) hit(*enemy);
        }
    }
}

}  // namespace battle
