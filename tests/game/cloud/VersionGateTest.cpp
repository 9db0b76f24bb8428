// The version gate: the server's `versions` row must name one of this client's versions, compared
// by exact text; every failed check shows the toast, and the fourth failed check of the process
// asks the application to quit. A refused client builds nothing of the main menu.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/model/UserVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

const std::string kToast = "游戏版本不匹配，请更新游戏！";

void SetVersions(const std::vector<std::pair<std::string, int>>& rows) {
    Sql("DELETE FROM `versions`;");
    int id = 1;
    for (const auto& [version, activity] : rows) {
        Query("INSERT INTO `versions` VALUES (?, ?, ?)", {std::to_string(id++), version, std::to_string(activity)});
    }
}

class VersionGate : public CloudTest {
protected:
    void TearDown() override {
        SetVersions({{"0.2022.49", 1}, {"0.2022.50", 1}});
        CloudTest::TearDown();
    }

    std::size_t Toasts() const { return static_cast<std::size_t>(std::count(screens->toasts.begin(), screens->toasts.end(), kToast)); }
};

TEST_F(VersionGate, TheFourthFailedCheckAsksTheApplicationToQuit) {
    SetVersions({{"0.2023.01", 1}});
    auto mysql = Proxy<MySqlProxy>("MySqlProxy");

    Send(NotiList::MySql_Base_Db);
    EXPECT_FALSE(SumSave::OpenGame);
    EXPECT_TRUE(SumSave::OpenDateTime);
    // Any run of the time step counts, not only the bootstrap.
    Send(NotiList::ObtianTime);
    mysql->QueryTime(false);
    EXPECT_EQ(Toasts(), 3u);
    EXPECT_FALSE(engine::Application::quitRequested());

    Send(NotiList::ObtianTime);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(Toasts(), 4u);
    EXPECT_EQ(mysql->versionsnumber, 4);
}

TEST_F(VersionGate, ASuccessInBetweenDoesNotResetTheCount) {
    SetVersions({{"0.2021.01", 1}});
    Send(NotiList::ObtianTime);
    SetVersions({{"0.2022.50", 1}});
    Send(NotiList::ObtianTime);
    EXPECT_TRUE(SumSave::OpenGame);
    EXPECT_EQ(Toasts(), 1u);
    SetVersions({{"0.2021.01", 1}});
    Send(NotiList::ObtianTime);
    Send(NotiList::ObtianTime);
    EXPECT_FALSE(engine::Application::quitRequested());
    Send(NotiList::ObtianTime);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(VersionGate, TheLastRowComparesByExactText) {
    struct Case {
        std::vector<std::pair<std::string, int>> rows;
        bool accepted;
        int activity;
    };
    const Case cases[] = {
        {{{"0.2022.50", 3}}, true, 3},
        {{{"0.2022.49", 1}}, true, 1},
        {{{"0.2022.5", 1}}, false, 1},
        {{{" 0.2022.50", 1}}, false, 1},
        {{{"0.2022.50 ", 1}}, false, 1},
        {{{"0.2022.49", 1}, {"0.2023.1", 2}}, false, 2},
        {{{"0.2023.1", 2}, {"0.2022.49", 1}}, true, 1},
        {{}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.empty() ? std::string("no row") : "\"" + c.rows.back().first + "\"");
        SetVersions(c.rows);
        screens->toasts.clear();
        Send(NotiList::ObtianTime);
        EXPECT_EQ(SumSave::OpenGame, c.accepted);
        EXPECT_EQ(Toasts(), c.accepted ? 0u : 1u);
        ASSERT_TRUE(SumSave::MysqlUser);
        EXPECT_EQ(SumSave::MysqlUser->Dispose.Activity, c.activity);
    }
}

// The sign-in screen tests SumSave::OpenGame after entering a zone; the per-login read may open
// the gate on a match but never closes it, shows nothing and counts nothing.
TEST_F(VersionGate, PerLoginReadOpensButNeverClosesTheGate) {
    SetVersions({{"0.2023.01", 1}});
    Bootstrap();
    ASSERT_FALSE(SumSave::OpenGame);
    EnterZone(FreshTapid());
    EXPECT_FALSE(SumSave::OpenGame);
    EXPECT_EQ(Toasts(), 1u);
    EXPECT_EQ(Proxy<MySqlProxy>("MySqlProxy")->versionsnumber, 1);

    SetVersions({{"0.2022.50", 1}});
    Send(NotiList::MySql_Open);
    EXPECT_TRUE(SumSave::OpenGame);
    SetVersions({{"0.2023.01", 1}});
    Send(NotiList::MySql_Open);
    EXPECT_TRUE(SumSave::OpenGame);
    EXPECT_EQ(Toasts(), 1u);
}

// A stand-in for the main menu, so that the test sees whether it was built.
class MenuProbe : public engine::Component {};

TEST_F(VersionGate, ARefusedClientBuildsNothingOfTheMainMenu) {
    engine::Engine engine;
    engine::ComponentTypes::Register<MenuProbe>("MenuPanel");
    auto* canvas = engine::Object::Create("Canvas");
    canvas->SetTag("MainCanvas");
    auto* menu = engine::Object::Create("MenuPanel", canvas);

    SetVersions({{"0.2023.01", 1}});
    Bootstrap();
    EnterZone(FreshTapid());
    ASSERT_FALSE(SumSave::OpenGame);
    Send(NotiList::LoadMainPanelsData);
    EXPECT_EQ(menu->GetComponent<MenuProbe>(), nullptr);

    SetVersions({{"0.2022.49", 1}});
    Send(NotiList::ObtianTime);
    ASSERT_TRUE(SumSave::OpenGame);
    Send(NotiList::LoadMainPanelsData);
    EXPECT_NE(menu->GetComponent<MenuProbe>(), nullptr);
}

} // namespace
