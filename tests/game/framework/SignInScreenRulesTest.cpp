/*
 * Checks the rules of the sign-in screen without a scene, a server or a database. The rules act on
 * the outside through an Effects object whose callbacks append to one log, so a test can compare
 * the exact order of messages, toasts, dialogs and hiding. What the proxies would answer is
 * written straight into SumSave, before the call or from within the send callback. SumSave, the
 * preferences and the random source are shared by the whole process, so the fixture resets them
 * around each test.
 */
#include "game/framework/screens/LoginPanelsRules.h"
#include "game/framework/screens/MenuPanelRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/TempDir.h"
#include "game/model/BasePar.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"

using Common::SumSave;

namespace {

class SignInScreenRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before Reload, so the preferences are read from this test's own
        // temporary directory.
        engine::Application::SetPersistentDataPath(dir_.path());
        engine::Preferences::Reload();
        SumSave::ResetForTests();
        // Messages are logged by their bare name and the other effects with a prefix, so one list
        // keeps the order between the kinds.
        effects_.send = [this](const std::string& n) { log_.push_back(n); };
        effects_.toast = [this](const std::string& t) { log_.push_back("toast " + t); };
        effects_.dialog = [this](const std::string& a, const std::string& b) { log_.push_back("dialog " + a + "/" + b); };
        effects_.hide = [this] { log_.push_back("hide"); };
    }
    void TearDown() override {
        SumSave::ResetForTests();
        // Pointed away from the temporary directory before Reload, while dir_ still exists, so no
        // stored value of this test stays loaded.
        engine::Application::SetPersistentDataPath({});
        engine::Preferences::Reload();
        // A scripted source set by one test must not serve draws to the next.
        engine::Random::SetSource(nullptr);
    }
    static BasePar Zone(int index, int openstate) {
        BasePar p;
        p.index = index;
        p.openstate = openstate;
        return p;
    }

    TempDir dir_;
    LoginPanelsRules::Effects effects_;
    std::vector<std::string> log_;
};

TEST_F(SignInScreenRulesTest, TheAgreementGatesTheConfirmButton) {
    EXPECT_FALSE(LoginPanelsRules::Verification(false, effects_));
    EXPECT_EQ(log_, std::vector<std::string>{"toast 请先阅读并勾选同意协议"});
    log_.clear();
    // The sends stand in for the proxies: the base read sets the server time, the zone read the list.
    bool answering = false;
    // The answer is given inside the send, as Verification looks at SumSave as soon as the send
    // returns. While OpenDateTime stays unset it stops after the first message and does not ask
    // for the zone list.
    effects_.send = [this, &answering](const std::string& n) {
        log_.push_back(n);
        if (!answering) return;
        if (n == "获取基准网络数据") SumSave::OpenDateTime = true;
        if (n == "读取服务器列表") SumSave::user_Pars.emplace(1, std::make_shared<BasePar>(Zone(1, 1)));
    };
    EXPECT_FALSE(LoginPanelsRules::Verification(true, effects_)) << "the server did not answer: the step stays";
    EXPECT_EQ(log_, (std::vector<std::string>{"获取基准网络数据"}));
    log_.clear();
    answering = true;
    EXPECT_TRUE(LoginPanelsRules::Verification(true, effects_)) << "confirm again once the server answers";
    EXPECT_EQ(log_, (std::vector<std::string>{"获取基准网络数据", "读取服务器列表"}));
}

TEST_F(SignInScreenRulesTest, ZoneTexts) {
    EXPECT_EQ(LoginPanelsRules::ZoneText(3), "3区");
    EXPECT_EQ(LoginPanelsRules::SelectText(12), "选中 12区");
}

TEST_F(SignInScreenRulesTest, EnteringAZoneSendsTheRoadForEachState) {
    struct Case {
        const char* what;
        int openstate;
        bool versionOk;
        bool hasHero;
        bool offLineLoaded;
        std::vector<std::string> expected;
        // Defaults to true, so only the last case has to name it.
        bool accountRead = true;
    };
    // Each expected log shows how far the entry gets. A closed zone stops after the zone list is
    // read again, a missing account after the login message, and a refused version after the hero
    // read. Only then do the new and the returning player part.
    const std::vector<Case> cases{
        {"closed zone", 0, true, true, false, {"读取服务器列表", "toast 即将开放"}},
        {"version refused", 1, false, true, false,
         {"读取服务器列表", "登录", "登录网络数据", "读取角色数据", "dialog 版本更新/请更新版本或更换一下网络环境"}},
        {"new account", 1, true, false, false,
         {"读取服务器列表", "登录", "登录网络数据", "读取角色数据", "登录创建角色", "创建新账号的网络数据", "hide",
          "加载主界面的数据"}},
        {"returning, offline settings missing", 1, true, true, false,
         {"读取服务器列表", "登录", "登录网络数据", "读取角色数据", "登录主界面", "读取战斗设定", "hide", "加载主界面的数据"}},
        {"returning", 1, true, true, true,
         {"读取服务器列表", "登录", "登录网络数据", "读取角色数据", "登录主界面", "hide", "加载主界面的数据"}},
        // Without an account (its login number did not land) nothing of the player is read.
        {"account not read", 1, true, false, false, {"读取服务器列表", "登录"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, otherwise a hero or a stored uid from the case before would
        // decide this one.
        SumSave::ResetForTests();
        engine::Preferences::DeleteAll();
        log_.clear();
        SumSave::OpenGame = c.versionOk;
        if (c.accountRead) {
            SumSave::UserBase = std::make_shared<UserBaseVO>();
            SumSave::UserBase->uid = "0123456789abcdef0123456789abcdef";
        }
        // The logging send answers nothing, so the hero is put in beforehand, as if the read had
        // found it.
        if (c.hasHero) SumSave::crtHero = std::make_shared<HeroVO>();
        if (c.offLineLoaded) SumSave::user_OffLine = std::make_shared<User_OffLineSettingVO>();

        LoginPanelsRules::EnterZone(Zone(1, c.openstate), effects_);
        EXPECT_EQ(log_, c.expected);
        const bool stored = engine::Preferences::HasKey("默认登陆id");
        // The uid is stored only for an open zone, an accepted version and an existing hero, which
        // leaves the two returning cases.
        EXPECT_EQ(stored, c.openstate == 1 && c.versionOk && c.hasHero);
        if (stored) {
            EXPECT_EQ(engine::Preferences::GetString("默认登陆id"), SumSave::UserBase->uid);
        }
    }
}

TEST_F(SignInScreenRulesTest, AnotherPlayersUidReplacesTheStoredOne) {
    engine::Preferences::SetString("默认登陆id", "ffffffffffffffffffffffffffffffff");
    SumSave::OpenGame = true;
    SumSave::UserBase = std::make_shared<UserBaseVO>();
    SumSave::UserBase->uid = "0123456789abcdef0123456789abcdef";
    SumSave::crtHero = std::make_shared<HeroVO>();
    LoginPanelsRules::EnterZone(Zone(2, 1), effects_);
    EXPECT_EQ(engine::Preferences::GetString("默认登陆id"), "0123456789abcdef0123456789abcdef");
}

TEST_F(SignInScreenRulesTest, TheTesterIdIsDrawnOnceAndKept) {
    auto source = std::make_shared<engine::ScriptedRandomSource>();
    source->Ints({15, 0, 7});
    engine::Random::SetSource(source);
    EXPECT_EQ(LoginPanelsRules::TesterId(), "157");
    EXPECT_TRUE(source->Exhausted());
    // The script has no draws left and the preferences are read again, so the second 157 must come
    // from the stored value.
    engine::Preferences::Reload();
    EXPECT_EQ(LoginPanelsRules::TesterId(), "157") << "kept across starts";
}

TEST_F(SignInScreenRulesTest, CounterTexts) {
    // Below 1000000 the amount is shown whole. From there it is divided by 10000, and decimals are
    // cut, not rounded: 1234567 gives 123.4567 and shows 123.45w, 12345678 gives 1234.5678 and
    // shows 1234.5w. At 120000w no decimals are left.
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "0"},           {99999.0f, "99999"},     {100000.0f, "100000"},     {102000.0f, "102000"},
        {999999.0f, "999999"}, {1000000.0f, "100.00w"}, {1234567.0f, "123.45w"},   {12345678.0f, "1234.5w"},
        {1200000000.0f, "120000w"}, {-5.0f, "-5"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(MenuPanelRules::CounterText(amount), text) << amount;
}

} // namespace
