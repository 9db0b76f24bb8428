#pragma once

// The small field the map-battle tests fight on, set up in memory: two kinds (鸡, 鹿) and a boss
// kind (稻草人王) of level 1, a map state whose quota clock began an hour before the tests' noon,
// and one strong hero.
#include <memory>
#include <string>

#include "game/model/MonsterTypes.h"
#include "game/model/MonsterVO.h"
#include "game/model/SumSave.h"
#include "game/model/base_map_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"

namespace mapfield {

inline constexpr const char* kKinds[] = {"鸡", "鹿", "稻草人王"};

// The three kinds (the boss a little tougher) and their drop rows.
inline void StageMonsters() {
    using Common::SumSave;
    SumSave::monsters.emplace();
    SumSave::db_map_setting.emplace();
    for (const char* name : kKinds) {
        auto m = std::make_shared<MonsterVO>();
        m->Name = m->show_name = name;
        m->Lv = 1;
        m->HP = std::string(name) == "稻草人王" ? 30 : 20;
        m->Exp = 10;
        m->Dc = 1;
        m->Dcmax = 2;
        m->ATTACK_SPD = 60;
        SumSave::monsters->push_back(m);
        auto row = std::make_shared<base_map_vo>();
        row->monster_name = name;
        row->monster_dorps = {"1/1 金币 10"};
        SumSave::db_map_setting->push_back(row);
    }
}

// A map of 30 + 30 of the kinds every 599 s and one boss every 1799 s, refreshed at 11:00, nothing killed.
inline std::shared_ptr<user_map_setting_state_vo> MapState(int index, const std::string& name) {
    auto state = std::make_shared<user_map_setting_state_vo>();
    state->index = index;
    state->map_name = name;
    state->map_time = "2026-12-27 11:00:00";
    state->monster_names = {kKinds[0], kKinds[1], kKinds[2]};
    state->monster_numbers = {30, 30, 1};
    state->monster_times = {599, 599, 1799};
    state->monster_types = {0, 0, 3};
    state->crt_numbers = {0, 0, 0};
    return state;
}

// A deployed level-10 warrior that nothing on this field can kill.
inline std::shared_ptr<crtMaxHeroVO> StrongHero(const std::string& name) {
    auto hero = std::make_shared<crtMaxHeroVO>();
    hero->Name = name;
    hero->monsterTypes = MonsterTypes::player;
    hero->Type = 1;
    hero->index = 1;
    hero->Lv = 10;
    hero->MaxHP = 100000;
    hero->AttackSpeed = 15;
    hero->DamageMin = 50;
    hero->Damage = 60;
    hero->Hit = 100;
    return hero;
}

}  // namespace mapfield
