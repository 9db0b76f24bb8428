#pragma once

// The kind of a battle unit.
enum class MonsterTypes {
    player = -1,
    Nothing = 0,
    Elite = 1,
    Zodiac = 2,
    Boss = 3,
    Call = 4,
    Pet = 5,
    WorldBoss = 6,
};
