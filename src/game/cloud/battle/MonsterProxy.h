#pragma once

#include "game/cloud/core/BaseProxy.h"

// The proxy of the enemy tables; its read has nothing to load (the bootstrap reads the monsters).
class MonsterProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "MonsterProxy";

    MonsterProxy();

    void UpdateData() override;
};
