#pragma once

namespace framework::rules {

// The advertisement reward's gold: a uniform draw of the engine's random source.
class AdvertisingRules {
public:
    static constexpr int kMinGold = 10000;
    static constexpr int kMaxGold = 50000;  // inclusive

    static int RewardGold();
};

}  // namespace framework::rules
