#pragma once

#include "game/battle/BattleTypes.h"
#include "game/crafting/CraftingTypes.h"
#include "game/framework/DriverProviders.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/screens/SignInTypes.h"
#include "game/framework/screens/TrackerTypes.h"
#include "game/heroes/HeroCreationTypes.h"
#include "game/heroes/HeroesTypes.h"
#include "game/maps/MapsTypes.h"
#include "game/service/ServiceTypes.h"
#include "game/shops/ShopsTypes.h"

namespace app {

// Registers every component type, screen, tag and test-driver provider of the game, once. Each
// subsystem that brings components of its own adds its registration call here.
inline void RegisterGameTypes() {
    static const bool registered = [] {
        RegisterFrameworkTypes();
        RegisterDriverProviders();
        RegisterSignInTypes();
        RegisterTrackerTypes();
        RegisterHeroCreationTypes();
        RegisterHeroesTypes();
        RegisterBattleTypes();
        RegisterMapsTypes();
        RegisterCraftingTypes();
        RegisterServiceTypes();
        RegisterShopsTypes();
        return true;
    }();
    (void)registered;
}

} // namespace app
