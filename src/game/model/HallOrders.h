#pragma once

#include <cstdint>
#include <string>

// A guild donation or rename as the guild page sends it ("行会捐献", "行会改名"). A donation pays
// `cost` in gold (kind 1) or silver (kind 2) and adds `gain` to the guild's experience and the
// member's contribution; a rename pays `cost` silver for `name`. The proxy sets `done` once all
// of it landed.
class GuildOrder {
public:
    int kind = 1;
    std::int64_t cost = 0;
    std::int64_t gain = 0;
    std::string name;
    bool done = false;
};

// A claim of a number-one throne ("夺取天下第一") by the current hero; the proxy sets `won` when the
// throne is the player's, `lost` when the stored holder is as strong or stronger.
class ThroneClaim {
public:
    std::string key;  // "第一战士", "第一法师" or "第一道士"
    bool won = false;
    bool lost = false;
};
