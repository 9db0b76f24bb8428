// The server stops answering in the middle of an operation, or is down at sign-in: the wait is
// bounded, the operation fails with "网络链接失败" and changes nothing, and the same run goes on
// once the server answers again. The game reaches the server through a relay that the test pauses
// or takes down, so the server the other test binaries use is left alone.
#include <algorithm>
#include <chrono>

#include "game/framework/screens/LoginPanelsRules.h"
#include "game/model/BasePar.h"
#include "support/TcpRelay.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;

// Connect and read waits of two seconds, a reconnect on a lost connection, and some slack.
constexpr auto kBound = std::chrono::seconds(8);

class Outage : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        const db::DbConnectionSetting& direct = testsupport::Database().Connection();
        relay = std::make_unique<testsupport::TcpRelay>(direct.host, direct.port);
        BaseProxy::SetConnectionFactory([this] {
            db::DbConnectionSetting through = testsupport::WithGameWaits(testsupport::Database().Connection());
            through.unixSocket.clear();
            through.port = relay->Port();
            through.nodes.clear();  // the relay stands in front of the one server
            // One connection for all proxies, as the game has: an operation that sends to another
            // proxy runs in one transaction on it.
            return db::MysqlDbAccess::Shared(through);
        });
    }
    void TearDown() override {
        BaseProxy::SetConnectionFactory(nullptr);
        BagTest::TearDown();
        relay.reset();
    }

    template <class F>
    std::chrono::steady_clock::duration Timed(F&& f) {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::steady_clock::now() - start;
    }
    static double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

    LoginPanelsRules::Effects Effects() {
        LoginPanelsRules::Effects effects;
        effects.send = [this](const std::string& name) {
            sent.push_back(name);
            Send(name);
        };
        effects.toast = [this](const std::string& text) { screens->toasts.push_back(text); };
        effects.dialog = [](const std::string&, const std::string&) {};
        effects.hide = [] {};
        return effects;
    }

    std::unique_ptr<testsupport::TcpRelay> relay;
    std::vector<std::string> sent;
};

TEST_F(Outage, AServerThatStopsAnsweringFailsTheMoveWithinTheBoundAndTheRetryLands) {
    SignedInWithHero();
    auto sword = Created("木剑", 3);
    const std::string bagBefore = Stored("lao_bag_equip");
    screens->toasts.clear();

    relay->Pause(true);
    SumSave::HouseIndex = 0;
    const auto waited = Timed([&] { Send(NotiList::EquipWareHouse, sword); });
    relay->Pause(false);
    std::printf("paused server: the move failed after %.2f s\n", Seconds(waited));
    EXPECT_LT(waited, kBound);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    EXPECT_EQ(sword->Appraisal, 0);
    EXPECT_TRUE(Find(*SumSave::CrtAllBag, "木剑"));
    EXPECT_TRUE(SumSave::CrtAllHouse->empty());
    EXPECT_EQ(Stored("lao_bag_equip"), bagBefore);

    SumSave::HouseIndex = 0;
    Send(NotiList::EquipWareHouse, sword);
    EXPECT_EQ(sword->Appraisal, 1);
    EXPECT_EQ(SumSave::CrtAllHouse->size(), 1u);
    EXPECT_EQ(Stored("lao_house_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllHouse, 999));
}

TEST_F(Outage, SignInWithTheServerDownThenUpReachesTheMenu) {
    SignedInWithHero();
    // A new run of the program: nothing of the last run's connection is left.
    Unregister();
    称号中心::SetInstance(nullptr);
    SumSave::ResetForTests();
    AddLv::ResetTables();
    Register();
    screens->toasts.clear();

    relay->Down(true);
    bool confirmed = true;
    const auto waited = Timed([&] { confirmed = LoginPanelsRules::Verification(true, Effects()); });
    EXPECT_FALSE(confirmed) << "the sign-in step stays";
    EXPECT_LT(waited, kBound);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});

    relay->Down(false);
    ASSERT_TRUE(LoginPanelsRules::Verification(true, Effects())) << "confirm again: the zones are read";
    ASSERT_TRUE(SumSave::user_Pars && !SumSave::user_Pars->empty());
    SumSave::Tapid = tapid;
    const auto zone = *std::find_if(SumSave::user_Pars->begin(), SumSave::user_Pars->end(),
                                    [](const auto& z) { return z && z->index == 1; });
    SumSave::Tap_server = zone->index;
    sent.clear();
    LoginPanelsRules::EnterZone(*zone, Effects());
    EXPECT_NE(std::find(sent.begin(), sent.end(), NotiList::HIDE_HERO_STAGE), sent.end());
    EXPECT_EQ(sent.back(), NotiList::LoadMainPanelsData) << "the main menu is built";
    ASSERT_TRUE(SumSave::crtHero);
    EXPECT_EQ(SumSave::crtHero->HeroID, hero1->HeroID);
    std::printf("server down at sign-in: refused after %.2f s; signed in once it was up\n", Seconds(waited));
}

} // namespace
