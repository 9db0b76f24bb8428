#pragma once

// The kinds of novice-guide task; the catalogue row names its kind by the enumerator's name.
enum class GreenhandGuideTaskType {
    收集任务 = 0,
    击杀怪物 = 1,
    等级提升 = 2,
    购买道具 = 3,
    装备道具 = 4,
    NPC交互 = 5,
};
