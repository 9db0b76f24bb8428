/*
 * Exercises two bases for engine components: BaseMono, which looks up children by path, joins
 * integers and sends notifications, and MonoSingleton, which picks or creates one shared instance.
 * Every engine-based test runs on a fresh Engine from its fixture, and objects made with
 * Object::Create show up in that engine. The facade and the initialization counter live outside
 * the fixtures, so tests that touch them clean up or reset them.
 */
#include "game/framework/BaseMono.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "game/framework/AppFacade.h"
#include "game/framework/MonoSingleton.h"
#include "mvc/Mediator.h"

namespace {

using engine::Object;

class Screen : public MVC::BaseMono {};
// Two empty component types, so that a lookup by type can succeed for one and fail for the other
// on the same object.
class Marker : public engine::Component {};
class Other : public engine::Component {};

class BaseMonoTest : public testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(BaseMonoTest, FindGivesTheComponentAtAChildPath) {
    Object* root = Object::Create("Alert");
    Object* bar = Object::Create("ButtonBar", Object::Create("bg", root));
    Object* ok = Object::Create("okButton", bar);
    Marker* marker = ok->AddComponent<Marker>();
    Screen* screen = root->AddComponent<Screen>();

    engine::LogCapture log;
    // The path starts below the screen's own object, so "Alert" is not part of it.
    EXPECT_EQ(screen->Find<Marker>("bg/ButtonBar/okButton"), marker);
    EXPECT_EQ(screen->Find<Other>("bg/ButtonBar/okButton"), nullptr);  // child without it: quiet
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BaseMonoTest, FindOfAMissingChildLogsOneErrorLine) {
    Object* root = Object::Create("Alert");
    Object::Create("bg", root);
    Screen* screen = root->AddComponent<Screen>();

    engine::LogCapture log;
    EXPECT_EQ(screen->Find<Marker>("bg/titleText"), nullptr);
    // "bg" exists and only the last step of the path is missing. Comparing the whole log also
    // proves that nothing else was written.
    const std::vector<engine::LogLine> expected{
        {engine::LogLevel::Error, screen->DisplayText() + " 子对象: bg/titleText 没有找到!"}};
    EXPECT_EQ(log.Lines(), expected);
    EXPECT_EQ(screen->DisplayText(), "Alert (Screen)");
}

TEST_F(BaseMonoTest, TransIntforStringJoinsWithSemicolons) {
    EXPECT_EQ(MVC::BaseMono::TransIntforString({3, 0, 12}), "3;0;12");
    EXPECT_EQ(MVC::BaseMono::TransIntforString({-7}), "-7");
    EXPECT_EQ(MVC::BaseMono::TransIntforString({}), "");
}

class Listener : public DruvanMVC::Mediator {
public:
    Listener() : Mediator("BaseMonoTestListener") {}
    void HandleNotification(const std::string& name, const std::any& data) override {
        // any_cast throws unless the payload is exactly a std::string, which is why the sender
        // below wraps its literals instead of passing a const char*.
        got.push_back(name + "=" + std::any_cast<std::string>(data));
    }
    std::vector<std::string> ListNotificationInterests() const override { return {"记录信息"}; }
    std::vector<std::string> got;
};

TEST_F(BaseMonoTest, SendNotificationGoesThroughTheGameFacade) {
    auto listener = std::make_shared<Listener>();
    MVC::AppFacade::I()->RegisterMediator(listener);
    Screen* screen = Object::Create("s")->AddComponent<Screen>();
    screen->SendNotification("记录信息", std::string("一条"));
    screen->SendNotification("无人接收", std::string("dropped"));
    // The facade is not owned by the fixture, so the listener is taken off again or it would stay
    // registered for later tests.
    MVC::AppFacade::I()->RemoveMediator(listener->MediatorName());
    EXPECT_EQ(listener->got, std::vector<std::string>{"记录信息=一条"});
}

// ---- MonoSingleton

int gInitializeRuns = 0;

class Manager : public Common::MonoSingleton<Manager> {
protected:
    void Initialize() override { ++gInitializeRuns; }
};

class MonoSingletonTest : public testing::Test {
protected:
    void SetUp() override { gInitializeRuns = 0; }
    engine::Engine engine;
};

TEST_F(MonoSingletonTest, WithoutOneInTheSceneICreatesExactlyOneHolderObject) {
    Manager* first = Manager::I();
    ASSERT_NE(first, nullptr);
    // The second access must return the same object without running Initialize again.
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(gInitializeRuns, 1);

    int holders = 0;
    for (Object* o : engine.TopLevelObjects()) {
        // rfind with position 0 can only match at the start, so this is a prefix test.
        if (o->name().rfind("Singleton of ", 0) == 0) {
            ++holders;
            EXPECT_EQ(o->name(), "Singleton of (anonymous namespace)::Manager");
            EXPECT_EQ(o->GetComponent<Manager>(), first);
        }
    }
    EXPECT_EQ(holders, 1);
}

TEST_F(MonoSingletonTest, ASceneComponentBecomesTheInstanceWhenCreated) {
    Manager* placed = Object::Create("UI")->AddComponent<Manager>();
    Manager* later = Object::Create("UI2")->AddComponent<Manager>();
    // The component created first keeps the role. The later one stays an ordinary component and is
    // not initialized, and no holder object is added to the two in the scene.
    EXPECT_EQ(Manager::I(), placed);
    EXPECT_NE(later, placed);
    EXPECT_EQ(gInitializeRuns, 1);
    EXPECT_EQ(engine.TopLevelObjects().size(), 2u);
}

TEST_F(MonoSingletonTest, AfterTheInstanceIsDestroyedTheNextOneInTheSceneIsFound) {
    Object* a = Object::Create("A");
    a->AddComponent<Manager>();
    Manager* b = Object::Create("B")->AddComponent<Manager>();
    a->Destroy();
    engine.FlushDestroyed();
    EXPECT_EQ(Manager::I(), b);
    EXPECT_EQ(gInitializeRuns, 2);  // once for A, once for B when it was found
    EXPECT_EQ(Manager::I(), b);
    EXPECT_EQ(gInitializeRuns, 2);
}

}  // namespace
