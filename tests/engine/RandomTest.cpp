/*
 * Checks the rules of Random::Range with a scripted source, which hands out listed values and
 * throws on a misfit, and the repeatability of a seeded one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Random.h"

namespace {

using engine::Random;
using engine::ScriptedRandomSource;
using engine::SeededRandomSource;

class RandomTest : public testing::Test {
protected:
    // The source is shared by the whole process, so a script left in place would feed later tests.
    void TearDown() override { Random::SetSource(nullptr); }
};

TEST_F(RandomTest, EqualOrReversedBoundsGiveTheLowerBoundWithoutADraw) {
    auto script = std::make_shared<ScriptedRandomSource>();
    Random::SetSource(script);
    EXPECT_EQ(Random::Range(3, 3), 3);
    // Reversed bounds yield the first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    EXPECT_TRUE(script->Exhausted());  // nothing was drawn (an empty script would have thrown)
}

TEST_F(RandomTest, ScriptedDrawsInOrderAndMismatchesThrow) {
    auto script = std::make_shared<ScriptedRandomSource>();
    script->Ints({0, 99, 4}).Floats({0.25f, 1.0f});
    Random::SetSource(script);
    EXPECT_EQ(Random::Range(0, 100), 0);
    EXPECT_EQ(Random::Range(0, 100), 99);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);  // float upper bound included
    EXPECT_THROW(Random::Range(0, 4), std::logic_error);  // 4 is outside [0, 4)
    // Both floats are used up by now, so the refused 4 must still be in the script.
    EXPECT_FALSE(script->Exhausted());
    EXPECT_THROW(Random::Range(0.0f, 1.0f), std::logic_error);  // no float left
}

TEST_F(RandomTest, SeededSourceIsRepeatableAndKeepsItsBounds) {
    // Equal seeds match only while both are asked for the same draws in the same order.
    SeededRandomSource a(7), b(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.NextInt(1, 4);
        EXPECT_EQ(x, b.NextInt(1, 4));
        EXPECT_GE(x, 1);
        EXPECT_LT(x, 4);
        sawLow |= x == 1;
        sawHigh |= x == 3;
        const float f = a.NextFloat(-1.0f, 1.0f);
        EXPECT_EQ(f, b.NextFloat(-1.0f, 1.0f));
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // A new source with the same seed starts the sequence over.
    Random::SetSource(std::make_shared<SeededRandomSource>(11));
    const int first = Random::Range(0, 1000000);
    Random::SetSource(std::make_shared<SeededRandomSource>(11));
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

} // namespace
