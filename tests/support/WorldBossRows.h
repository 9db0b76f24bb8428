#pragma once

// The world boss's rows set and read straight in the test database.

#include <string>

#include "support/TestRows.h"

namespace testsupport {

// Today's boss of kind `type` at full `hp`, a life of its own with no fight booked yet.
inline void StoreTodaysBoss(int type, long long hp) {
    Query("UPDATE `boss_copy1` SET `type` = ?, `HP` = ?, `time` = DATE_FORMAT(NOW(), '%Y-%m-%d'), `lv` = 1, "
          "`life` = `life` + 1 WHERE `id` = 1",
          {std::to_string(type), std::to_string(hp)});
}

// What is left of the boss's HP: its life's full HP less the fights booked against that life.
inline long long BossHPLeft() {
    const Row boss = Query("SELECT `HP`, `life` FROM `boss_copy1` WHERE `id` = 1").at(0);
    const Row booked =
        Query("SELECT COALESCE(SUM(`damage`), 0) AS s FROM `boss_damage` WHERE `life` = ?", {boss.at("life")}).at(0);
    return std::stoll(boss.at("HP")) - std::stoll(booked.at("s"));
}

}  // namespace testsupport
