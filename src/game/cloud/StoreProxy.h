#pragma once

#include "game/cloud/BaseProxy.h"

// The proxy of the NPC shop; its read has nothing to load.
class StoreProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "StoreProxy";

    StoreProxy();

    void UpdateData() override;
};
