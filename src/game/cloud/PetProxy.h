#pragma once

#include "game/cloud/BaseProxy.h"

// The proxy of the battle pets (table `UserPet`); its read hook has nothing to load.
class PetProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "PetProxy";

    PetProxy();

    void UpdateData() override;
};
