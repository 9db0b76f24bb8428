/*
 * Exercises the process-wide registries for proxies and mediators, the facade in front of them,
 * and the notification bus they share. Registering a mediator stores it under its name and
 * subscribes it to its interests; sends from the facade, a mediator or a proxy all arrive at the
 * same bus. Because that state outlives a single test, names carry a prefix of their test and
 * subscriptions are taken back at its end. The game's facade has to fill the singleton slot before
 * the first test touches it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Model.h"
#include "mvc/NotImplementedError.h"
#include "mvc/NotificationCenter.h"
#include "mvc/Proxy.h"
#include "mvc/View.h"
#include "Recorder.h"

using namespace DruvanMVC;
using mvc_test::Calls;
using mvc_test::RecordingMediator;
using mvc_test::RecordingObserver;

namespace {

// The game's facade takes the facade slot before anything else runs, as start-up does.
class GameFacade : public Facade {
public:
    // InstanceAs yields whatever object holds the slot; the dynamic_cast turns it into null when a
    // plain Facade got there first.
    static GameFacade* I() { return dynamic_cast<GameFacade*>(&InstanceAs<GameFacade>()); }
};

// An environment's SetUp runs before the first test, whatever filter or shuffle is in use; a call
// inside one test would depend on the order.
class FacadeSlotEnvironment : public ::testing::Environment {
public:
    void SetUp() override { GameFacade::I(); }
};

// The static initialiser registers the environment before RUN_ALL_TESTS starts, and GoogleTest
// takes ownership of the pointer, so nothing here deletes it. The variable exists only to make the
// call happen.
const auto* const facadeSlot = ::testing::AddGlobalTestEnvironment(new FacadeSlotEnvironment);

// The registries and the bus are process-wide; every test below uses names of its own and takes
// its subscriptions away again when it ends (also after a failed assertion), so that a repeated
// or reordered run starts from the same bus.
class AtExit {
public:
    explicit AtExit(std::function<void()> f) : f_(std::move(f)) {}
    ~AtExit() { f_(); }
    // A copy would run the clean-up a second time, from its own destructor.
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    std::function<void()> f_;
};

TEST(FacadeSlotTest, TheBaseAccessorAndTheGameFacadeAreOneObject) {
    GameFacade* game = GameFacade::I();
    ASSERT_NE(game, nullptr);
    // The cast brings both sides to the same base type, so the comparison is about one object and
    // not about two pointer types.
    EXPECT_EQ(static_cast<Facade*>(game), &Singleton<Facade>::I());
    EXPECT_EQ(static_cast<Facade*>(game), &Facade::Instance());
}

class NamedProxy : public Proxy {
public:
    NamedProxy(std::string name, int tag) : Proxy(std::move(name)), tag(tag) {}
    // Tells two proxies of the same name apart after a replacement.
    int tag;
};

TEST(ModelTest, RegisterRetrieveReplaceAndRemove) {
    Model& model = Model::I();
    EXPECT_EQ(model.RetrieveProxy("ModelTest.Unknown"), nullptr);

    auto first = std::make_shared<NamedProxy>("ModelTest.UserProxy", 1);
    auto second = std::make_shared<NamedProxy>("ModelTest.UserProxy", 2);
    model.RegisterProxy(first);
    EXPECT_EQ(model.RetrieveProxy("ModelTest.UserProxy"), first);
    // A second registration under the same name replaces the entry without an error; tag 2 below
    // shows which proxy is stored.
    model.RegisterProxy(second);
    auto found = std::dynamic_pointer_cast<NamedProxy>(model.RetrieveProxy("ModelTest.UserProxy"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tag, 2);

    model.RemoveProxy("ModelTest.UserProxy");
    EXPECT_EQ(model.RetrieveProxy("ModelTest.UserProxy"), nullptr);
    model.RemoveProxy("ModelTest.UserProxy");  // absent: no error
    EXPECT_THROW(model.RegisterProxy(nullptr), std::invalid_argument);
}

TEST(ViewTest, ReplacementKeepsTheFirstMediatorSubscribed) {
    Calls calls;
    auto first = std::make_shared<RecordingMediator>("ViewTest.Same", calls, std::vector<std::string>{"ViewTest.a"});
    auto second = std::make_shared<RecordingMediator>("ViewTest.Same", calls,
                                                      std::vector<std::string>{"ViewTest.a", "ViewTest.b"});
    // Declared after calls and both mediators, so it runs before they are destroyed; otherwise the
    // bus could hold mediators whose log is gone. The first mediator needs its own removal, since
    // the view's entry for the name is the second one by then.
    const AtExit cleanUp([&] {
        View::I().RemoveMediator("ViewTest.Same");
        NotificationCenter::I().RemoveObserver(*first);
    });
    View::I().RegisterMediator(first);
    View::I().RegisterMediator(second);
    EXPECT_EQ(View::I().RetrieveMediator("ViewTest.Same"), second);

    NotificationCenter::I().SendNotification("ViewTest.a");
    NotificationCenter::I().SendNotification("ViewTest.b");
    // Name a reaches both mediators, which log the same text because they share a name; name b
    // reaches only the second. That makes three entries.
    EXPECT_EQ(calls, (Calls{"ViewTest.Same:ViewTest.a", "ViewTest.Same:ViewTest.a", "ViewTest.Same:ViewTest.b"}));
    ASSERT_EQ(NotificationCenter::I().ObserversOf("ViewTest.a").size(), 2u);
    EXPECT_EQ(NotificationCenter::I().ObserversOf("ViewTest.a")[0], first);

    // Removing by name unsubscribes the entry's mediator only; the replaced one stays subscribed.
    View::I().RemoveMediator("ViewTest.Same");
    EXPECT_EQ(View::I().RetrieveMediator("ViewTest.Same"), nullptr);
    auto left = NotificationCenter::I().ObserversOf("ViewTest.a");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], first);
    EXPECT_FALSE(NotificationCenter::I().HasObservers("ViewTest.b"));

    View::I().RemoveMediator("ViewTest.Same");  // absent: no error
    EXPECT_THROW(View::I().RegisterMediator(nullptr), std::invalid_argument);
}

TEST(ViewTest, MediatorsOfOneNameReceiveItInRegistrationOrder) {
    Calls calls;
    // The braces deduce an initializer_list of const char*, whose array lives as long as this
    // variable, so the clean-up lambda can still walk it.
    const auto names = {"ViewOrder.UserMediator", "ViewOrder.BagMediator", "ViewOrder.HeroMediator"};
    const AtExit cleanUp([&] {
        for (const char* name : names) Facade::I().RemoveMediator(name);
    });
    for (const char* name : names) {
        Facade::I().RegisterMediator(
            std::make_shared<RecordingMediator>(name, calls, std::vector<std::string>{"ViewOrder.刷新数据"}));
    }
    Facade::I().SendNotification("ViewOrder.刷新数据");
    EXPECT_EQ(calls, (Calls{"ViewOrder.UserMediator:ViewOrder.刷新数据", "ViewOrder.BagMediator:ViewOrder.刷新数据",
                            "ViewOrder.HeroMediator:ViewOrder.刷新数据"}));
}

TEST(MediatorTest, TheBaseNamesAndDefaults) {
    EXPECT_STREQ(Mediator::NAME, "Mediator");
    EXPECT_STREQ(Proxy::NAME, "Proxy");
    // Built without a name, both objects fall back to their class's NAME constant.
    Mediator plainMediator;
    Proxy plainProxy;
    EXPECT_EQ(plainMediator.MediatorName(), "Mediator");
    EXPECT_EQ(plainProxy.ProxyName(), "Proxy");
    plainMediator.SetMediatorName("BagMediator");
    plainProxy.SetProxyName("BagProxy");
    EXPECT_EQ(plainMediator.MediatorName(), "BagMediator");
    EXPECT_EQ(plainProxy.ProxyName(), "BagProxy");
}

TEST(MediatorTest, TheBaseHandlersFailAsNotImplemented) {
    Mediator plain;
    EXPECT_THROW(plain.HandleNotification("登录", {}), NotImplementedError);
    EXPECT_THROW(plain.ListNotificationInterests(), NotImplementedError);
}

TEST(MediatorTest, RegisteringAMediatorWithoutInterestsFailsAsNotImplemented) {
    auto plain = std::make_shared<Mediator>("MediatorTest.NoInterests");
    // Registration asks the mediator for its interests, and the base version of that query throws,
    // so the error comes out of the facade call.
    EXPECT_THROW(Facade::I().RegisterMediator(plain), NotImplementedError);
}

TEST(MediatorTest, MediatorsAndProxiesSendThroughTheFacade) {
    Calls calls;
    auto listener = std::make_shared<RecordingObserver>("listener", calls);
    // The listener has no interests of its own and is subscribed by explicit name, so the clean-up
    // has to remove it with that name too.
    NotificationCenter::I().AddObserver("SendTest.增加经验", listener);
    const AtExit cleanUp([&] { NotificationCenter::I().RemoveObserver("SendTest.增加经验", listener.get()); });

    Mediator mediator("SendTest.Mediator");
    Proxy proxy("SendTest.Proxy");
    mediator.SendNotification("SendTest.增加经验", 7);
    EXPECT_EQ(std::any_cast<int>(listener->lastData), 7);
    proxy.SendNotification("SendTest.增加经验");
    // The proxy's send carries no body, which replaces the 7 from the mediator with an empty
    // std::any.
    EXPECT_FALSE(listener->lastData.has_value());
    EXPECT_EQ(calls, (Calls{"listener:SendTest.增加经验", "listener:SendTest.增加经验"}));
}

TEST(FacadeTest, ForwardsToTheModelAndTheView) {
    auto proxy = std::make_shared<Proxy>("FacadeTest.BagProxy");
    Facade::I().RegisterProxy(proxy);
    EXPECT_EQ(Model::I().RetrieveProxy("FacadeTest.BagProxy"), proxy);
    EXPECT_EQ(Facade::I().RetrieveProxy("FacadeTest.BagProxy"), proxy);
    Facade::I().RemoveProxy("FacadeTest.BagProxy");
    EXPECT_EQ(Model::I().RetrieveProxy("FacadeTest.BagProxy"), nullptr);

    Calls calls;
    auto mediator =
        std::make_shared<RecordingMediator>("FacadeTest.BagMediator", calls, std::vector<std::string>{"FacadeTest.x"});
    Facade::I().RegisterMediator(mediator);
    EXPECT_EQ(View::I().RetrieveMediator("FacadeTest.BagMediator"), mediator);
    Facade::I().RemoveMediator("FacadeTest.BagMediator");
    EXPECT_EQ(Facade::I().RetrieveMediator("FacadeTest.BagMediator"), nullptr);
    // The mediator object is still alive here, so an empty log shows that removal ended its
    // subscription and not that it was destroyed.
    Facade::I().SendNotification("FacadeTest.x");
    EXPECT_TRUE(calls.empty());
}

} // namespace
