#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {

using engine::Engine;
using engine::Object;

int gTickTotal = 0;

class Ticker : public engine::Component {
public:
    std::vector<std::int64_t> ticks;
    std::vector<std::int64_t> cleared;
    void OnCreated() override {
        RegisterMethod("Tick", [this] {
            ticks.push_back(engine().frameCount());
            ++gTickTotal;
        });
        RegisterMethod("Clear", [this] {
            cleared.push_back(engine().frameCount());
            CancelInvoke("Tick");
        });
    }
};

class InvokeTest : public testing::Test {
protected:
    Engine engine;
    Ticker* t = Object::Create("ticker")->AddComponent<Ticker>();
};

TEST_F(InvokeTest, DelayedCallRunsOnceOnTheDueFrame) {
    t->Invoke("Tick", 1.0f);
    EXPECT_TRUE(t->IsInvoking("Tick"));
    engine.Step(100);
    EXPECT_EQ(t->ticks, std::vector<std::int64_t>{30});
    EXPECT_FALSE(t->IsInvoking("Tick"));
}

TEST_F(InvokeTest, RepeatingCallFirstAtOnceThenEveryPeriod) {
    t->InvokeRepeating("Tick", 0.0f, 0.5f);
    engine.Step(46);
    // Frame 1 at once, then every 15 frames of 1/30 s (float sums may shift a tick by one frame,
    // so compare with the same float arithmetic).
    std::vector<std::int64_t> expected;
    float elapsed = 0.0f, due = 0.0f;
    for (int f = 1; f <= 46; ++f) {
        elapsed += 1.0f / 30.0f;
        while (elapsed >= due) {
            expected.push_back(f);
            due += 0.5f;
        }
    }
    EXPECT_EQ(t->ticks, expected);
    EXPECT_EQ(t->ticks.front(), 1);
    EXPECT_EQ(t->ticks.size(), 4u);
}

TEST_F(InvokeTest, ArmingAgainAddsASecondTickerAndCancelStopsAllOfTheName) {
    engine.SetFrameTime(0.25f);  // exact in binary: the due frames are free of rounding
    t->InvokeRepeating("Tick", 1.0f, 1.0f);
    engine.Step(2);
    t->InvokeRepeating("Tick", 1.0f, 1.0f);  // a second ticker, half a second behind
    t->Invoke("Clear", 2.5f);
    engine.Step(40);
    // Both tickers run until "Clear" cancels every ticker of the name; in
    // frame 12 the first ticker still runs because it was armed first.
    EXPECT_EQ(t->ticks, (std::vector<std::int64_t>{4, 6, 8, 10, 12}));
    EXPECT_EQ(t->cleared, std::vector<std::int64_t>{12});
    EXPECT_FALSE(t->IsInvoking());
}

TEST_F(InvokeTest, CallsSurviveDeactivationAndEndWithTheComponent) {
    gTickTotal = 0;
    t->InvokeRepeating("Tick", 1.0f, 1.0f);
    t->object()->SetActive(false);
    engine.Step(30);
    EXPECT_EQ(gTickTotal, 1);
    t->object()->Destroy();
    engine.Step(100);  // the component is gone: only the counter outside it can tell
    EXPECT_EQ(gTickTotal, 1);
}

TEST_F(InvokeTest, MissingMethodIsAWarning) {
    engine::LogCapture log;
    t->Invoke("Nope", 0.0f);
    engine.Step();
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"Invoke of ticker (Ticker): no method named \"Nope\""});
}

class Listener : public engine::Component {
public:
    explicit Listener(std::vector<std::string>* out) : out_(out) {}
    void OnCreated() override {
        RegisterMethod("RefreshPos", [this](const std::any& a) {
            out_->push_back(object()->name() + " got " + std::to_string(std::any_cast<int>(a)));
        });
    }

private:
    std::vector<std::string>* out_;
};

TEST(MessageTest, ToSelfUpwardsAndToOneAncestor) {
    Engine e;
    std::vector<std::string> got;
    Object* screen = Object::Create("screen");
    screen->AddComponent<Listener>(&got);
    Object* field = Object::Create("field", screen);
    Object* row = Object::Create("row", field);
    row->AddComponent<Listener>(&got);
    row->AddComponent<Listener>(&got);
    Object* unit = Object::Create("unit", row);

    unit->SendMessageToAncestor(3, "RefreshPos", 7);
    EXPECT_EQ(got, std::vector<std::string>{"screen got 7"});
    got.clear();
    unit->SendMessageToAncestor(9, "RefreshPos", 1);  // no such ancestor: dropped
    unit->SendMessage("RefreshPos", 1);               // nobody listens: dropped
    EXPECT_TRUE(got.empty());
    row->SendMessage("RefreshPos", 2);
    EXPECT_EQ(got, (std::vector<std::string>{"row got 2", "row got 2"}));
    got.clear();
    unit->SendMessageUpwards("RefreshPos", 3);
    EXPECT_EQ(got, (std::vector<std::string>{"row got 3", "row got 3", "screen got 3"}));
}

} // namespace
