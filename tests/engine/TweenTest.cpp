/*
 * Steps an engine by quarter-second frames and checks what tweens have written to an object or a
 * captured variable after each one. A quarter is exact in binary, which is why floats can be
 * compared for equality here. The cases cover timing, easing, killing, destroyed targets and the
 * choice between scaled and unscaled time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Tweens;
using engine::Vec3;

class TweenTest : public testing::Test {
protected:
    void SetUp() override { engine.SetFrameTime(0.25f); }  // exact steps: 4 frames make a second
    Engine engine;
    // Declared after engine because members are initialised in order, so the engine already exists
    // when the object is created.
    Object* text = Object::Create("text");
};

TEST_F(TweenTest, MoveRunsOnUnscaledTimeAndLandsExactly) {
    engine.SetTimeScale(0.0f);  // a paused game still animates
    int done = 0;
    text->SetPosition({1, 1, 0});
    Tweens::Move(*text, {5, 9, 0}, 1.0f).OnComplete([&] { ++done; });
    std::vector<float> xs;
    // Four frames cover the distance from 1 to 5, one unit each. The fifth shows that a finished
    // tween neither moves the object nor completes again.
    for (int i = 0; i < 5; ++i) {
        engine.Step();
        xs.push_back(text->position().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{2, 3, 4, 5, 5}));
    EXPECT_EQ(text->position(), (Vec3{5, 9, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::ActiveCount(text), 0);
}

TEST_F(TweenTest, FadeThroughASetterWithEasingAndDelay) {
    float alpha = 1.0f;
    std::vector<float> seen;
    Tweens::Value(text, [&] { return alpha; }, [&](float a) { alpha = a; seen.push_back(a); }, 0.0f, 0.5f)
        .SetDelay(0.25f)
        .SetEase(engine::Ease::InQuad);
    engine.Step(4);
    // Frame 1 ends the delay and starts at the value read then; frame 2 is half way, eased
    // 1 - 0.5^2; frame 3 sets the end value.
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.75f, 0.0f}));
    EXPECT_EQ(engine::ApplyEase(engine::Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_EQ(engine::ApplyEase(engine::Ease::InOutCubic, 1.0f), 1.0f);
}

TEST_F(TweenTest, KillStopsTheObjectsTweensOptionallyCompletingThem) {
    int completed = 0;
    float alpha = 1.0f;
    Tweens::Move(*text, {8, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    // Adding 10 rather than 1 lets the total tell which tween completed: the final 10 means the
    // fade did and the killed move did not.
    Tweens::Value(text, 1.0f, 0.0f, 1.0f, [&](float a) { alpha = a; }).OnComplete([&] { completed += 10; });
    engine.Step();
    EXPECT_EQ(Tweens::Kill(*text, engine::TweenKind::Move), 1);  // only the move stops
    EXPECT_EQ(text->position().x, 2.0f);
    engine.Step();
    EXPECT_EQ(text->position().x, 2.0f);
    EXPECT_EQ(alpha, 0.5f);
    EXPECT_EQ(Tweens::Kill(*text, true), 1);  // the fade jumps to its end and completes
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(completed, 10);
}

TEST_F(TweenTest, TweensEndSilentlyWithTheirObject) {
    bool completed = false;
    auto t = Tweens::MoveLocal(*text, {4, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    engine.Step();
    text->Destroy();
    // Eight frames are two seconds, well past the tween's end, so a late completion would be
    // caught.
    engine.Step(8);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ScaledTweenFollowsTheTimeScale) {
    engine.SetTimeScale(0.5f);
    Tweens::Scale(*text, {3, 3, 3}, 1.0f).SetScaled();
    // Two frames at half speed are 0.25 s of scaled time, a quarter of the way from 1 to 3, hence
    // 1.5. On unscaled time the result would be 2.
    engine.Step(2);
    EXPECT_EQ(text->localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
}

} // namespace
