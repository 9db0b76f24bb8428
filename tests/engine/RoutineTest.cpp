/*
 * Drives component routines with a hand-stepped engine and checks the exact frame in which a wait
 * ends, how a nested routine hands control or an exception back, and what ends a routine early.
 * StartRoutine runs a body up to its first wait, and from there it moves on only inside
 * Engine::Step. Runner's routines append to its log, so order and frame numbers can be compared as
 * one list of strings. Objects are created after their engine, because Object::Create is not
 * handed one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Routine;

// The frame (counted from the one after the wait began) in which a float32 sum of dt first
// reaches seconds: what WaitForSeconds must give.
int FramesForSeconds(float seconds, float dt) {
    // Kept in float32 and summed step by step, because a division or a double sum can round to a
    // different frame.
    float sum = 0.0f;
    int frames = 0;
    while (true) {
        // Counting and adding come before the comparison, so a wait of 0 s gives 1 and not 0. With
        // dt at 0 and a positive wait the loop would not end.
        ++frames;
        sum += dt;
        if (sum >= seconds) return frames;
    }
}

class Runner : public engine::Component {
public:
    std::vector<std::string> log;
    // Stays -1 until the wait ends; a wait that never ended would then give a negative difference,
    // which no expected frame count matches.
    std::int64_t resumedAt = -1;
    bool flag = false;

    Routine WaitSeconds(float s) {
        log.push_back("begin");
        co_await engine::WaitForSeconds{s};
        resumedAt = engine().frameCount();
        log.push_back("end");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame{};
            log.push_back("frame " + std::to_string(engine().frameCount()));
        }
    }
    Routine Until() {
        // The predicate reads flag through this whenever it is asked, so the test can set the flag
        // between two steps.
        co_await engine::WaitUntil{[this] { return flag; }};
        log.push_back("flag at " + std::to_string(engine().frameCount()));
    }
    Routine Inner(int n) {
        co_await engine::NextFrame{};
        // Logged before the throw, so a failing call still leaves its line, such as "inner -1".
        log.push_back("inner " + std::to_string(n));
        if (n < 0) throw std::runtime_error("inner failed");
    }
    Routine Outer() {
        log.push_back("outer start");
        // Going from one inner routine to the next costs no frame: Inner(1) ends in frame 1,
        // Inner(2) starts there and ends in frame 2, where the outer end is logged too.
        co_await Inner(1);
        co_await Inner(2);
        log.push_back("outer end " + std::to_string(engine().frameCount()));
    }
    Routine OuterCatching() {
        try {
            // An exception that leaves the inner routine comes out of this co_await, so an
            // ordinary catch handles it.
            co_await Inner(-1);
        } catch (const std::exception& e) {
            log.push_back(std::string("caught ") + e.what());
        }
    }
    Routine Failing() {
        co_await engine::NextFrame{};
        throw std::runtime_error("kaput");
    }
    Routine HideSelf() {
        co_await engine::NextFrame{};
        object()->SetActive(false);  // stops this very routine while it runs
        log.push_back("after hide");
        co_await engine::NextFrame{};
        log.push_back("never");
    }
};

class RoutineTest : public testing::Test {
protected:
    // Declared before runner, since members are initialised in declaration order and the object
    // needs an existing engine.
    Engine engine;
    Runner* runner = Object::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitForSecondsEndsOnTheFrameFloatAccumulationGives) {
    struct Case {
        float seconds;
        float timeScale;
    };
    for (Case c : {Case{1.0f, 1.0f}, Case{0.5f, 1.0f}, Case{3.0f, 1.0f}, Case{0.1f, 1.0f}, Case{1.0f, 0.5f},
                   Case{0.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.timeScale);
        // A new engine for each case, so frame count and time scale start afresh.
        Engine e;
        e.SetTimeScale(c.timeScale);
        auto* r = Object::Create("r")->AddComponent<Runner>();
        // Makes the start frame non-zero, which shows that the wait counts from StartRoutine and
        // not from frame 0.
        e.Step();
        const std::int64_t startFrame = e.frameCount();
        r->StartRoutine(r->WaitSeconds(c.seconds));
        EXPECT_EQ(r->log, std::vector<std::string>{"begin"});
        // Well beyond the longest case: 3 s at 1/30 s is about 90 frames, and 1 s at half scale
        // about 60.
        e.Step(200);
        EXPECT_EQ(r->resumedAt - startFrame, FramesForSeconds(c.seconds, (1.0f / 30.0f) * c.timeScale));
    }
    // Ties the helper itself to a plain number, as the loop above only compares the engine with
    // the helper.
    EXPECT_EQ(FramesForSeconds(1.0f, 1.0f / 30.0f), 30);
}

TEST_F(RoutineTest, NextFrameAndWaitUntil) {
    runner->StartRoutine(runner->Frames(2));
    runner->StartRoutine(runner->Until());
    // Frames 1 to 3 pass with the flag unset; it is set between steps, so frame 4 is the first
    // whose check succeeds.
    engine.Step(3);
    runner->flag = true;
    engine.Step(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame 1", "frame 2", "flag at 4"}));
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, NestedRoutinesContinueTheOuterOne) {
    runner->StartRoutine(runner->Outer());
    engine.Step(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer start", "inner 1", "inner 2", "outer end 2"}));
    runner->log.clear();
    runner->StartRoutine(runner->OuterCatching());
    engine.Step(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"inner -1", "caught inner failed"}));
}

TEST_F(RoutineTest, StopOneStopAllAndDeactivation) {
    auto a = runner->StartRoutine(runner->Frames(10));
    runner->StartRoutine(runner->WaitSeconds(5.0f));
    EXPECT_TRUE(runner->IsRunning(a));
    runner->StopRoutine(a);
    EXPECT_FALSE(runner->IsRunning(a));
    EXPECT_EQ(runner->RunningRoutineCount(), 1);
    // Deactivation ends the routine still waiting for its 5 s, and activating the object again
    // does not bring it back. The 200 steps exceed the 150 or so frames of that wait, so a
    // surviving routine would have logged "end".
    runner->object()->SetActive(false);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
    runner->object()->SetActive(true);
    engine.Step(200);
    EXPECT_EQ(runner->log, std::vector<std::string>{"begin"});

    engine::LogCapture log;
    runner->object()->SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Frames(1)));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "StartRoutine of runner (Runner): the object is not active, the routine does not start"});
}

TEST_F(RoutineTest, RoutineStoppedFromInsideItself) {
    runner->StartRoutine(runner->HideSelf());
    // The hide happens in frame 1, and the routine runs on to its next co_await. Two further steps
    // would reach "never" if that wait still resumed.
    engine.Step(3);
    EXPECT_EQ(runner->log, std::vector<std::string>{"after hide"});
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

int gOutsideFrames = 0;

class Outlived : public engine::Component {
public:
    Routine Count() {
        while (true) {
            co_await engine::NextFrame{};
            ++gOutsideFrames;
        }
    }
};

TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
    // The counter is global and keeps its value between runs in one process, so it is reset first.
    gOutsideFrames = 0;
    auto* c = Object::Create("c")->AddComponent<Outlived>();
    c->StartRoutine(c->Count());
    engine.Step();
    c->object()->Destroy();
    engine.Step(3);  // the component is freed: only the counter outside it can tell
    EXPECT_EQ(gOutsideFrames, 1);
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    engine::LogCapture log;
    runner->StartRoutine(runner->Failing());
    // Runs beside the failing routine to show that the exception ends just the routine that threw
    // it.
    runner->StartRoutine(runner->Frames(2));
    engine.Step(3);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"Routine of runner (Runner) failed: kaput"});
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame 1", "frame 2"}));
}

} // namespace
