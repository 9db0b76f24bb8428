#include "game/framework/rules/AdvertisingRules.h"

#include "engine/Random.h"

int AdvertisingRules::RewardGold() { return engine::Random::Range(kMinGold, kMaxGold + 1); }
