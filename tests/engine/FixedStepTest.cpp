#include <gtest/gtest.h>

#include "engine/FixedStep.h"

namespace {

struct FrameRun {
    const char* name;
    float frame;   // the frame time fed in
    int frames;    // how many frames
    float period;  // the step taken out
    int steps;     // the whole periods that come out
};

// Float sums of frame times fall just short of the period; the margin still counts the period
// the frames made, and never one they did not.
TEST(FixedStep, WholePeriodsComeOutOfTheFrames) {
    const FrameRun runs[] = {
        {"ten tenths make a second", 0.1f, 10, 1.0f, 1},
        {"nine tenths do not", 0.1f, 9, 1.0f, 0},
        {"thirtieths make tenths", 1.0f / 30.0f, 30, 0.1f, 10},
        {"sixtieths make seconds", 1.0f / 60.0f, 600, 1.0f, 10},
        {"a long frame makes several steps", 0.35f, 1, 0.1f, 3},
        {"a frame of nothing makes none", 0.0f, 100, 0.1f, 0},
    };
    for (const FrameRun& run : runs) {
        engine::FixedStep clock;
        int steps = 0;
        for (int i = 0; i < run.frames; ++i) {
            clock.Add(run.frame);
            while (clock.Take(run.period)) ++steps;
        }
        EXPECT_EQ(steps, run.steps) << run.name;
    }
}

TEST(FixedStep, TheRestWaitsAndAResetDropsIt) {
    engine::FixedStep clock;
    clock.Add(0.25f);
    EXPECT_TRUE(clock.Take(0.1f));
    EXPECT_TRUE(clock.Take(0.1f));
    EXPECT_FALSE(clock.Take(0.1f));
    EXPECT_NEAR(clock.elapsed(), 0.05f, 1e-6f);
    EXPECT_FALSE(clock.Reached(0.1f));
    clock.Add(0.05f);
    EXPECT_TRUE(clock.Reached(0.1f));
    clock.Reset();
    EXPECT_FALSE(clock.Reached(0.1f));
    EXPECT_EQ(clock.elapsed(), 0.0f);
}

TEST(FixedStep, CountdownsEndWithinTheMargin) {
    float remaining = 1.0f;
    int steps = 0;
    while (engine::Remains(remaining)) {
        remaining -= engine::kFightStep;
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_FALSE(engine::Remains(0.0f));
    EXPECT_TRUE(engine::Reached(0.99999994f, 1.0f));
    EXPECT_FALSE(engine::Reached(0.999f, 1.0f));
}

}  // namespace
