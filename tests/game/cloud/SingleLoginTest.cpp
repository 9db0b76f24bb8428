// The single-login rule: one running client per account. Every sign-in draws a new login number;
// a proxy whose later open finds another number stops its database work for the run and says so.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "db/StatementObserver.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/Statements.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

const std::pair<std::string, std::string> kWarning{"警告", "游戏已经在其他地方登陆"};

// A signed-in player with a `user` row holding `number` (no row when number is negative).
std::string PlayerWithLoginNumber(int number) {
    const std::string uid = engine::Guid::NewText();
    if (number >= 0) {
        Query("INSERT INTO `user` (`par`, `uid`, `Cheating`) VALUES (1, ?, ?)", {uid, std::to_string(number)});
    }
    return uid;
}

void SetLoginNumber(const std::string& uid, int number) {
    Query("UPDATE `user` SET `Cheating` = ? WHERE `uid` = ?", {std::to_string(number), uid});
}

void SignInAs(const std::string& uid, int heldNumber) {
    SumSave::UserBase = std::make_shared<UserBaseVO>();
    SumSave::UserBase->uid = uid;
    SumSave::Cheating = heldNumber;
}

class SingleLogin : public CloudTest {};

struct OpenCase {
    const char* name;
    bool signedIn;     // SumSave::UserBase set
    int heldNumber;    // SumSave::Cheating
    int storedNumber;  // the `user` row's number; -1: no row
    bool secondOpen;   // what the second open reports
};

TEST_F(SingleLogin, EdgeListOfTheOpenOnBothSlots) {
    const OpenCase cases[] = {
        {"first open compares nothing, the second does", true, 11, 500, false},
        {"before sign-in nothing is compared", false, 11, 500, true},
        {"a signed-in client whose number never landed matches no row", true, 0, 500, false},
        {"a missing user row passes", true, 11, -1, true},
        {"the same number passes", true, 500, 500, true},
    };
    for (const OpenCase& c : cases) {
        for (bool mainSlot : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (mainSlot ? " (main slot)" : " (second slot)"));
            SumSave::ResetForTests();
            screens->alerts.clear();
            const std::string uid = PlayerWithLoginNumber(c.storedNumber);
            if (c.signedIn) SignInAs(uid, c.heldNumber);
            SumSave::Cheating = c.heldNumber;

            BaseProxy proxy;
            auto open = [&] { return mainSlot ? proxy.OpenMySqlDB() : proxy.OpenDB(); };
            EXPECT_TRUE(open());
            EXPECT_TRUE(screens->alerts.empty());
            EXPECT_EQ(open(), c.secondOpen);
            EXPECT_EQ(proxy.game_open, c.secondOpen);
            if (c.secondOpen) {
                EXPECT_TRUE(screens->alerts.empty());
                EXPECT_TRUE(open());
            } else {
                ASSERT_EQ(screens->alerts.size(), 1u);
                EXPECT_EQ(screens->alerts[0], kWarning);
                EXPECT_FALSE(mainSlot ? proxy.MysqlDb : proxy.db);
                // Stopped for the rest of the run: no further open, no further dialog.
                EXPECT_FALSE(proxy.OpenMySqlDB());
                EXPECT_FALSE(proxy.OpenDB());
                EXPECT_EQ(screens->alerts.size(), 1u);
            }
        }
    }
}

TEST_F(SingleLogin, FirstOpenAfterRegainingFocusComparesNothing) {
    const std::string uid = PlayerWithLoginNumber(500);
    SignInAs(uid, 500);
    BaseProxy proxy;
    ASSERT_TRUE(proxy.OpenMySqlDB());
    ASSERT_TRUE(proxy.OpenMySqlDB());
    SetLoginNumber(uid, 600);  // another device signed in meanwhile
    proxy.close_ApplicationFocus();
    EXPECT_FALSE(proxy.MysqlDb);
    EXPECT_TRUE(proxy.OpenMySqlDB());
    EXPECT_TRUE(screens->alerts.empty());
    EXPECT_FALSE(proxy.OpenMySqlDB());
    EXPECT_EQ(screens->alerts.size(), 1u);
}

// The main menu's reconnect and the thrones' read open with the check like every other operation:
// a second sign-in found there stops the proxy and warns, and nothing is read.
TEST_F(SingleLogin, ReconnectAndThroneReadCheckTheLogin) {
    const struct {
        const char* what;
        void (*run)(MySqlProxy&);
    } cases[] = {
        {"打开网络数据", [](MySqlProxy& p) { p.Open_mysq(); }},
        {"txdy_db", [](MySqlProxy& p) { p.ReadDBtxdy(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screens->alerts.clear();
        const std::string uid = PlayerWithLoginNumber(700);
        SignInAs(uid, 700);
        MySqlProxy proxy;
        ASSERT_TRUE(proxy.OpenMySqlDB());
        c.run(proxy);  // the same login: nothing to say
        EXPECT_TRUE(proxy.game_open);
        EXPECT_TRUE(screens->alerts.empty());
        SetLoginNumber(uid, 701);  // another device signed in
        SumSave::txdyDic.reset();
        c.run(proxy);
        EXPECT_FALSE(proxy.game_open);
        ASSERT_EQ(screens->alerts.size(), 1u);
        EXPECT_EQ(screens->alerts[0], kWarning);
        EXPECT_TRUE(!SumSave::txdyDic || SumSave::txdyDic->empty());
        // Stopped, the reconnect gives no new connection.
        proxy.Open_mysq();
        EXPECT_FALSE(proxy.MysqlDb);
    }
}

TEST_F(SingleLogin, EachProxyStopsOnItsOwnNextOpen) {
    Bootstrap();
    EnterZone(FreshTapid());
    Send(NotiList::CREATE_HERO, NewHero("守门人", 1, 1));
    const std::string uid = SumSave::AccountUid();
    const std::string bagBefore = Query("SELECT `value` FROM `lao_bag_equip` WHERE `userid` = ?", {uid})[0].at("value");
    screens->alerts.clear();

    SetLoginNumber(uid, SumSave::Cheating + 1);
    auto hero = Proxy<HeroProxy>("HeroProxy");
    hero->UpdateData();
    EXPECT_FALSE(hero->game_open);
    ASSERT_EQ(screens->alerts.size(), 1u);

    // The bag proxy has not looked yet: it finds the conflict at its own next open.
    auto bag = Proxy<BagProxy>("BagProxy");
    EXPECT_TRUE(bag->game_open);
    Send(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("新手剑", 1, false, 0, false));
    EXPECT_FALSE(bag->game_open);
    EXPECT_EQ(screens->alerts.size(), 2u);
    EXPECT_EQ(Query("SELECT `value` FROM `lao_bag_equip` WHERE `userid` = ?", {uid})[0].at("value"), bagBefore);

    // The main menu's "打开网络数据" does not revive the stopped server-data proxy: no new
    // connection, and it still sends nothing.
    auto mysql = Proxy<MySqlProxy>("MySqlProxy");
    mysql->ObtianTime();
    ASSERT_FALSE(mysql->game_open);
    Send(NotiList::Open_mysq);
    EXPECT_FALSE(mysql->MysqlDb);
    const std::size_t debugRows = Query("SELECT * FROM `Debug`").size();
    Send(NotiList::Debug_Log, std::string("after the conflict"));
    EXPECT_EQ(Query("SELECT * FROM `Debug`").size(), debugRows);
    Send(NotiList::ObtianTime);
    EXPECT_FALSE(SumSave::OpenDateTime);
}

// Two running clients on one account: the second client (another process) signs in and draws a
// new number; the first client's next open shows the warning and writes nothing more.
TEST_F(SingleLogin, TwoClientsOnOneAccount) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    Send(NotiList::CREATE_HERO, NewHero("先来者", 2, 1));
    Send(NotiList::HIDE_HERO_STAGE);
    const std::string uid = SumSave::AccountUid();
    const int firstNumber = SumSave::Cheating;
    screens->alerts.clear();

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The second client: a fresh game state and proxies of its own with their own
        // connections; the parent's objects are never touched (_exit runs no destructors).
        close(pipeFds[0]);
        SumSave::ResetForTests();
        SumSave::Tapid = tapid;
        SumSave::Tap_server = 1;
        engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(
            engine::ScriptedRandomSource().Ints({firstNumber == 31337 ? 31338 : 31337})));
        auto* second = new UserProxy();
        second->LoginObtain();
        const std::string number = std::to_string(SumSave::Cheating);
        if (write(pipeFds[1], number.data(), number.size()) < 0) _exit(2);
        _exit(SumSave::UserBase && SumSave::UserBase->uid == uid ? 0 : 1);
    }
    close(pipeFds[1]);
    char buffer[32] = {};
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the second client signed in to another account";
    ASSERT_GT(n, 0);
    const int secondNumber = std::stoi(std::string(buffer, static_cast<std::size_t>(n)));
    EXPECT_NE(secondNumber, firstNumber);
    EXPECT_EQ(Query("SELECT `Cheating` FROM `user` WHERE `uid` = ?", {uid})[0].at("Cheating"),
              std::to_string(secondNumber));

    // The first client goes on: its bag proxy's next open finds the other number.
    const std::string bagBefore = Query("SELECT `value` FROM `lao_bag_equip` WHERE `userid` = ?", {uid})[0].at("value");
    const std::size_t heroRows = Query("SELECT * FROM `user_base_hero` WHERE `useuid` = ?", {uid}).size();
    Send(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("新手剑", 1, false, 0, false));
    ASSERT_EQ(screens->alerts.size(), 1u);
    EXPECT_EQ(screens->alerts[0], kWarning);
    EXPECT_EQ(Query("SELECT `value` FROM `lao_bag_equip` WHERE `userid` = ?", {uid})[0].at("value"), bagBefore);
    // The new piece stays in memory only.
    EXPECT_EQ(SumSave::CrtAllBag->size(), 3u);

    // Every other proxy stops at its own next open, each with the dialog once.
    Send(NotiList::CREATE_HERO, NewHero("后来者", 3, 0));
    EXPECT_EQ(screens->alerts.size(), 2u);
    Send(NotiList::CREATE_HERO, NewHero("再来者", 3, 0));
    EXPECT_EQ(screens->alerts.size(), 2u);
    EXPECT_EQ(Query("SELECT * FROM `user_base_hero` WHERE `useuid` = ?", {uid}).size(), heroRows);
    Send(NotiList::MySql_Open);
    EXPECT_EQ(screens->alerts.size(), 3u);
    // The second client's number stays.
    EXPECT_EQ(Query("SELECT `Cheating` FROM `user` WHERE `uid` = ?", {uid})[0].at("Cheating"),
              std::to_string(secondNumber));
}

// A second device signs in (on another node of a cluster, where no lock of this one reaches) right
// after this client's move passed its login check. On one server the sign-in waits for the move,
// which lands; on a cluster the sign-in lands at once and the move, whose check wrote the same
// `user` row, is refused at commit and finds the new number on its retry: it never lands after
// the other sign-in.
TEST_F(SingleLogin, ASignInRightAfterTheCheckNeverLetsTheMoveLandAfterIt) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    Send(NotiList::CREATE_HERO, NewHero("守门人", 2, 1));
    Send(NotiList::HIDE_HERO_STAGE);
    const std::string uid = SumSave::AccountUid();
    const auto bag = [&] { return Query("SELECT `value` FROM `lao_bag_equip` WHERE `userid` = ?", {uid}).at(0).at("value"); };
    const std::string bagBefore = bag();
    screens->alerts.clear();

    std::atomic<bool> signedIn{false};
    std::thread other;
    bool checked = false;
    bool fired = false;
    bool signInFirst = false;
    const std::thread::id game = std::this_thread::get_id();
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (std::this_thread::get_id() != game || fired) return;
        if (!checked) {
            checked = sql == cloud::statements::kHoldLogin.text;
            return;
        }
        fired = true;
        other = std::thread([&] {
            auto device = testsupport::Database().ConnectAsAnotherClient();
            device->ExecuteQuery("UPDATE `user` SET `Cheating` = ? WHERE `uid` = ?", {"77777", uid});
            signedIn = true;
        });
        // Until the sign-in landed, or it waits on this server for the row the check wrote.
        UntilDoneOrSignInWaiting(signedIn);
        signInFirst = signedIn;
    });
    cloud::PlayerAction move("入包");
    const auto outcome = move.Run([&] {
        Send(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("新手剑", 1, false, 0, false));
    });
    db::StatementObserver::Set(nullptr);
    other.join();
    ASSERT_TRUE(fired);
    std::printf("sign-in %s the move; the move %s\n", signInFirst ? "landed before" : "waited for",
                outcome.Landed() ? "landed" : "did not land");
    if (signInFirst) {
        EXPECT_FALSE(outcome.Landed());
        EXPECT_EQ(bag(), bagBefore) << "nothing written after the other sign-in";
        ASSERT_FALSE(screens->alerts.empty());
        EXPECT_EQ(screens->alerts.back(), kWarning);
    } else {
        EXPECT_TRUE(outcome.Landed());
        EXPECT_NE(bag(), bagBefore);
    }
    EXPECT_EQ(Query("SELECT `Cheating` FROM `user` WHERE `uid` = ?", {uid})[0].at("Cheating"), "77777");
}

} // namespace
