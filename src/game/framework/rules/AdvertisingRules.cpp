/*
 * Draws a random gold amount; the + 1 keeps kMaxGold itself within reach.
 */
#include "game/framework/rules/AdvertisingRules.h"

#include "engine/Random.h"

namespace framework::rules {

int AdvertisingRules::RewardGold() { return engine::Random::Range(kMinGold, kMaxGold + 1); }

}  // namespace framework::rules
