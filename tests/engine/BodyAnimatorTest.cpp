/*
 * Runs colliders, bodies and animators through an Engine and compares the outcome exactly. HitLog
 * components turn hit callbacks into lines of one shared list, which the stepping body tests
 * compare with the expected text after one or more steps. The shape test instead asks colliders
 * and the physics scene directly, with no step in between. The animator tests advance time with
 * steps as well, while the template test reads component state straight after the build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Body.h"
#include "engine/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Vec3;

// Lives outside the components so that entries outlast a destroyed object. Entries keep the order
// of the callbacks, and the tests compare that order too.
std::vector<std::string> gHits;

class HitLog : public engine::Component {
public:
    // The receiver comes first and the other side second, so a pair that hears of a touch on both
    // sides adds two entries.
    void OnHitEnter(engine::Collider& other) override { gHits.push_back(object()->name() + " enter " + other.object()->name()); }
    void OnHitExit(engine::Collider& other) override { gHits.push_back(object()->name() + " exit " + other.object()->name()); }
};

class BodyTest : public testing::Test {
protected:
    void SetUp() override {
        gHits.clear();
        // Frame time equals the fixed step, so a frame moves a body by one physics step. 0.25 is
        // exact in binary, which lets positions be compared without a tolerance.
        engine.SetFrameTime(0.25f);
        engine.SetFixedDeltaTime(0.25f);
    }
    // Leaves the collider's trigger flag at its default. The movement test gets its hits without
    // ever setting it.
    Object* Unit(const char* name, Vec3 at, float radius) {
        Object* o = Object::Create(name);
        o->SetPosition(at);
        o->AddComponent<engine::CircleCollider>(radius);
        o->AddComponent<HitLog>();
        return o;
    }
    Engine engine;
};

TEST_F(BodyTest, BodyMovesInTheFixedStepAndTriggersReportEnterAndExit) {
    Object* arrow = Unit("arrow", {0, 0, 0}, 0.5f);
    auto* body = arrow->AddComponent<engine::Body2D>();
    body->SetVelocity({4, 0, 7});  // z is ignored by a 2-D body
    Unit("monster", {3, 0, 0}, 0.5f);
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        engine.Step();
        xs.push_back(arrow->position().x);
    }
    // 4 units per second times 0.25 s is 1 unit a step, and the position read after Step already
    // includes that step's move.
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(arrow->position().z, 0.0f);
    // At x = 2 the circles touch edge to edge (no overlap); at 3 and 4 they overlap; at 5 they part.
    EXPECT_EQ(gHits, (std::vector<std::string>{"arrow enter monster", "monster enter arrow", "arrow exit monster",
                                               "monster exit arrow"}));
}

TEST_F(BodyTest, PairsNeedABodyATriggerAndActiveSides) {
    Object* a = Unit("a", {0, 0, 0}, 1.0f);
    Object* b = Unit("b", {0, 0, 0}, 1.0f);
    engine.Step();
    EXPECT_TRUE(gHits.empty());  // two colliders without a body
    auto* body = a->AddComponent<engine::Body2D>();
    // Both flags go off because a single trigger is enough for a report: turning just a's back on
    // below brings the enter calls on both sides.
    b->GetComponent<engine::CircleCollider>()->SetTrigger(false);
    a->GetComponent<engine::CircleCollider>()->SetTrigger(false);
    engine.Step();
    EXPECT_TRUE(gHits.empty());  // no trigger
    a->GetComponent<engine::CircleCollider>()->SetTrigger(true);
    engine.Step();
    EXPECT_EQ(gHits, (std::vector<std::string>{"a enter b", "b enter a"}));
    gHits.clear();
    // The pair ends although nothing moved, and b, now inactive, hears nothing, so one entry is
    // left.
    b->SetActive(false);
    engine.Step();
    EXPECT_EQ(gHits, std::vector<std::string>{"a exit b"});
    gHits.clear();
    b->SetActive(true);
    engine.Step();
    // The exit reaches b in the next step and HitLog reads a's name there, so the destroyed object
    // must still be readable at that moment.
    body->object()->Destroy();
    engine.Step();
    EXPECT_EQ(gHits, (std::vector<std::string>{"a enter b", "b enter a", "b exit a"}));
}

TEST_F(BodyTest, ShapesIn2DAnd3D) {
    Object* box = Object::Create("box");
    auto* bc = box->AddComponent<engine::BoxCollider>(Vec3{2, 2, 2});
    Object* ball = Object::Create("ball");
    auto* cc = ball->AddComponent<engine::CircleCollider>(1.0f);
    // The box reaches 1 from the origin along each axis and the ball has radius 1. At (1.8, 1.8)
    // the nearest corner (1, 1) is about 1.13 away, so they miss; at (1.6, 1.6) it is about 0.85
    // away, so they overlap. At x = 2 the gap equals the radius, which does not count. With z = 5
    // a 2-D pair still overlaps, while a 3-D pair is 4 apart.
    struct Case {
        Vec3 at;
        bool threeD;
        bool overlap;
    } cases[] = {
        {{1.5f, 0, 0}, false, true},  {{2.0f, 0, 0}, false, false}, {{1.8f, 1.8f, 0}, false, false}, {{1.6f, 1.6f, 0}, false, true},
        {{1.5f, 1.0f, 0}, false, true}, {{0, 0, 5}, false, true},     {{0, 0, 5}, true, false},
        {{0, 0, 1.5f}, true, true},
    };
    for (const Case& c : cases) {
        ball->SetPosition(c.at);
        const auto d = c.threeD ? engine::Dimension::Three : engine::Dimension::Two;
        bc->SetDimension(d);
        cc->SetDimension(d);
        EXPECT_EQ(cc->Overlaps(*bc), c.overlap) << c.at.x << "," << c.at.y << "," << c.at.z << " 3d=" << c.threeD;
    }
    // The last case left both shapes in 3-D and overlapping, so the changed dimension alone makes
    // the next check false.
    cc->SetDimension(engine::Dimension::Two);
    EXPECT_FALSE(cc->Overlaps(*bc));  // different dimensions never touch
    ball->SetPosition({9, 9, 0});
    // The box is still 3-D, so z = 7 lies outside it. The ball is 2-D by now and ignores z: (9.5,
    // 9.5) is about 0.71 from its centre.
    EXPECT_EQ(engine.physics().OverlapPoint({0.5f, 0.5f, 7}), std::vector<engine::Collider*>{});
    EXPECT_EQ(engine.physics().OverlapPoint({0.5f, 0.5f, 0}), std::vector<engine::Collider*>{bc});
    EXPECT_EQ(engine.physics().OverlapPoint({9.5f, 9.5f, 7}), std::vector<engine::Collider*>{cc});
}

TEST(AnimatorTest, PlaysStatesByNameAndReportsTheEndOfAOneShot) {
    Engine e;
    e.SetFrameTime(0.25f);
    Object* o = Object::Create("hero");
    auto* anim = o->AddComponent<engine::Animator>();
    anim->AddState("idle", 1.0f, true);
    anim->AddState("attack", 0.5f, false);
    std::vector<std::string> ended;
    anim->OnStateEnd([&](const std::string& s) { ended.push_back(s); });
    anim->Play("idle");
    // Five steps make 1.25 s, which in a looping state of 1 s leaves 0.25.
    e.Step(5);
    EXPECT_EQ(anim->normalizedTime(), 0.25f);  // wrapped once
    anim->Play("attack");
    e.Step(1);
    EXPECT_EQ(anim->normalizedTime(), 0.5f);
    // Play restarted the time, so the attack is at 1.0 s here, twice its length. A one-shot stays
    // at 1, remains the current state and reports its end once.
    e.Step(3);
    EXPECT_EQ(anim->normalizedTime(), 1.0f);
    EXPECT_EQ(ended, std::vector<std::string>{"attack"});
    EXPECT_EQ(anim->currentState(), "attack");
    engine::LogCapture log;
    anim->Play("nope");
    EXPECT_EQ(anim->currentState(), "attack");
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Animator of hero: no state named \"nope\""});
}

TEST(AnimatorTest, EngineTypesComeFromTemplates) {
    Engine e;
    Object* o = engine::BuildFromJson(nlohmann::json::parse(R"({"name": "unit", "components": [
        {"type": "Animator", "states": [{"name": "run", "length": 2}], "play": "run"},
        {"type": "Body2D", "velocity": [1, 2]},
        {"type": "CircleCollider", "radius": 3, "trigger": false}]})"));
    // No step has run yet: "play" takes effect during the build.
    EXPECT_TRUE(o->GetComponent<engine::Animator>()->IsPlaying("run"));
    EXPECT_EQ(o->GetComponent<engine::Body2D>()->velocity(), (Vec3{1, 2, 0}));
    EXPECT_EQ(o->GetComponent<engine::CircleCollider>()->radius(), 3.0f);
    EXPECT_FALSE(o->GetComponent<engine::CircleCollider>()->isTrigger());
    EXPECT_EQ(engine::ComponentTypes::NameOf(*o->GetComponent<engine::Body2D>()), "Body2D");
}

} // namespace
