// The advertisement gold is drawn from 10000 to 50000, both ends included.
#include "game/framework/rules/AdvertisingRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Random.h"

namespace {

class AdvertisingRulesTest : public testing::Test {
protected:
    void SetUp() override { engine::Random::SetSource(scripted); }
    void TearDown() override { engine::Random::SetSource(nullptr); }
    std::shared_ptr<engine::ScriptedRandomSource> scripted = std::make_shared<engine::ScriptedRandomSource>();
};

TEST_F(AdvertisingRulesTest, TheGoldIsDrawnFromTheWholeRangeAndNothingOutsideIt) {
    scripted->Ints({10000, 50000, 31234});
    EXPECT_EQ(framework::rules::AdvertisingRules::RewardGold(), 10000);
    EXPECT_EQ(framework::rules::AdvertisingRules::RewardGold(), 50000);
    EXPECT_EQ(framework::rules::AdvertisingRules::RewardGold(), 31234);
    // The scripted source refuses a value outside the draw's bounds: the draw is [10000, 50001).
    for (int outside : {9999, 50001}) {
        scripted->Ints({outside});
        EXPECT_THROW(framework::rules::AdvertisingRules::RewardGold(), std::logic_error) << outside;
    }
}

} // namespace
