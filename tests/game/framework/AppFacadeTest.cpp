/*
 * Checks how the facade starts up: proxies are built before mediators, both in a fixed order, and
 * a notification reaches its mediators in the order of registration. Doubles stand in for the
 * game's classes and write their construction and their notifications to one shared event log,
 * which the tests compare with logs built from the two order lists. The game's real registration
 * list is checked against the same two lists without being started. The facade is a singleton that
 * outlives a test, so the fixture empties the log before each test and removes the registered
 * names after it.
 */
#include "app/Composition.h"
#include "game/framework/AppFacade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Proxy.h"

namespace {

using MVC::AppFacade;

// These two lists are both the expected order and the names that the teardown removes. A class
// added to the game's registrations must be entered here at the same position, or the comparison
// fails and its double is neither built nor removed.
const std::vector<std::string> kProxyOrder{"UserProxy", "BagProxy",   "HeroProxy",    "StoreProxy",
                                           "PetProxy",  "SkillProxy", "MonsterProxy", "MySqlProxy",
                                           "WorkshopProxy"};
const std::vector<std::string> kMediatorOrder{"UserMediator",  "BagMediator",   "HeroMediator",
                                              "MainMediator",  "StoreMediator", "PetMediator",
                                              "SkillMediator", "MonsterMediator", "MySqlMediator",
                                              "WorkshopMediator"};

// Global because the doubles are built inside factories that Startup runs, where a test has no
// object of its own to pass in.
std::vector<std::string> gEvents;

class DoubleProxy : public DruvanMVC::Proxy {
public:
    // The name has been moved into the base class, so the event must read it back through
    // ProxyName().
    explicit DoubleProxy(std::string name) : Proxy(std::move(name)) { gEvents.push_back("new " + ProxyName()); }
};

// Looks its proxy up when built, as the game's mediators do.
class DoubleMediator : public DruvanMVC::Mediator {
public:
    DoubleMediator(std::string name, std::string proxyName) : Mediator(std::move(name)) {
        gEvents.push_back("new " + MediatorName());
        // The lookup happens during construction, so it finds its proxy only if that proxy is
        // already registered. This is what turns a wrong start-up order into a null pointer that a
        // test can see. An empty name skips the lookup.
        if (!proxyName.empty()) proxy = Singleton<DruvanMVC::Facade>::I().RetrieveProxy(proxyName);
    }
    void HandleNotification(const std::string& name, const std::any&) override {
        gEvents.push_back(MediatorName() + " got " + name);
    }
    // All doubles listen to the same name, so a single notification reaches all ten and shows
    // their order.
    std::vector<std::string> ListNotificationInterests() const override { return {"同一通知"}; }

    std::shared_ptr<DruvanMVC::IProxy> proxy;
};

// Cuts the ending off and adds the other one: "BagMediator" becomes "Bag" and then "BagProxy". The
// argument must end in "Mediator". MainMediator has no proxy and gives an empty name.
std::string ProxyOf(const std::string& mediator) {
    if (mediator == "MainMediator") return "";
    return mediator.substr(0, mediator.size() - std::string("Mediator").size()) + "Proxy";
}

class AppFacadeTest : public testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }
    // Runs over the full lists even after tests that registered nothing, so removing an unknown
    // name has to be harmless.
    void TearDown() override {
        for (const auto& name : kMediatorOrder) AppFacade::I()->RemoveMediator(name);
        for (const auto& name : kProxyOrder) AppFacade::I()->RemoveProxy(name);
    }

    // Doubles in the game's list order, the mediators listed first to show that the proxies
    // still register before them.
    static std::vector<AppFacade::Registration> Doubles() {
        // The list holds factories, not objects: nothing is built, and no event is logged, until a
        // factory is called.
        std::vector<AppFacade::Registration> list;
        for (const auto& name : kMediatorOrder) {
            list.push_back(AppFacade::Registration::OfMediator(
                name, [name] { return std::make_shared<DoubleMediator>(name, ProxyOf(name)); }));
        }
        for (const auto& name : kProxyOrder) {
            list.push_back(AppFacade::Registration::OfProxy(name, [name] { return std::make_shared<DoubleProxy>(name); }));
        }
        return list;
    }
};

TEST_F(AppFacadeTest, AppFacadeOwnsTheFacadeSlot) {
    AppFacade* facade = AppFacade::I();
    ASSERT_NE(facade, nullptr);
    // Both ways of reaching the facade must lead to one object. The doubles look up proxies
    // through Singleton<Facade>, while the tests register them through AppFacade.
    EXPECT_EQ(static_cast<DruvanMVC::Facade*>(facade), &Singleton<DruvanMVC::Facade>::I());
    EXPECT_EQ(facade, AppFacade::I());
}

TEST_F(AppFacadeTest, TheGameListNamesEveryProxyThenEveryMediatorInStartupOrder) {
    std::vector<std::string> proxies;
    std::vector<std::string> mediators;
    // Stays true once a mediator has been met, so a proxy further down the list is reported by
    // name.
    bool mediatorSeen = false;
    for (const auto& r : app::Registrations()) {
        if (r.kind == AppFacade::Registration::Kind::Proxy) {
            EXPECT_FALSE(mediatorSeen) << r.name << " stands after a mediator";
            proxies.push_back(r.name);
        } else {
            mediatorSeen = true;
            mediators.push_back(r.name);
        }
    }
    EXPECT_EQ(proxies, kProxyOrder);
    EXPECT_EQ(mediators, kMediatorOrder);
}

TEST_F(AppFacadeTest, StartupLogsAndRegistersProxiesBeforeMediatorsInOrder) {
    engine::LogCapture log;
    AppFacade::I()->Startup(Doubles());

    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "启动MVC框架"));
    // All proxies come first although Doubles() lists the mediators first, so Startup sorts by
    // kind and keeps the list order within a kind.
    std::vector<std::string> expected;
    for (const auto& name : kProxyOrder) expected.push_back("new " + name);
    for (const auto& name : kMediatorOrder) expected.push_back("new " + name);
    EXPECT_EQ(gEvents, expected);

    for (const auto& name : kMediatorOrder) {
        // The cast reaches the proxy pointer that the double stored while it was built.
        auto mediator = std::dynamic_pointer_cast<DoubleMediator>(AppFacade::I()->RetrieveMediator(name));
        ASSERT_NE(mediator, nullptr) << name;
        if (name == "MainMediator") {
            EXPECT_EQ(mediator->proxy, nullptr);
        } else {
            ASSERT_NE(mediator->proxy, nullptr) << name;
            EXPECT_EQ(mediator->proxy->ProxyName(), ProxyOf(name));
        }
    }
}

TEST_F(AppFacadeTest, MediatorsObservingOneNameReceiveItInRegistrationOrder) {
    AppFacade::I()->Startup(Doubles());
    // Drops the construction events, so that only the deliveries are compared.
    gEvents.clear();
    AppFacade::I()->SendNotification("同一通知", std::string("body"));
    std::vector<std::string> expected;
    for (const auto& name : kMediatorOrder) expected.push_back(name + " got 同一通知");
    EXPECT_EQ(gEvents, expected);
}

TEST_F(AppFacadeTest, ClassesNotInTheBuildAreSkipped) {
    engine::LogCapture log;
    // A null factory marks a class that is not in the build. Startup must pass over it without
    // registering the name, and still run to its end.
    std::vector<AppFacade::Registration> list{AppFacade::Registration::OfProxy("UserProxy", nullptr),
                                              AppFacade::Registration::OfMediator("UserMediator", nullptr)};
    AppFacade::I()->Startup(list);
    EXPECT_EQ(AppFacade::I()->RetrieveProxy("UserProxy"), nullptr);
    EXPECT_EQ(AppFacade::I()->RetrieveMediator("UserMediator"), nullptr);
    EXPECT_TRUE(log.Contains("启动MVC框架"));
}

}  // namespace
