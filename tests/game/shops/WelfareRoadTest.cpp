// The welfare hub as a player uses it in the headless game against the test database, on a fixed
// server clock: the hub opens on the seven-day sign-in, its days are claimed in order and once
// per server date, each reward is paid once, the claims come back after a restart, and the
// gift-code tab hands the typed code to the redeem check.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "game/cloud/RoutingMediator.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/shops/WelfareActivity.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kHub = "MainCanvas/WelfareActivity";
const std::string kTabs = std::string(kHub) + "/Content/widget/";
const std::string kDays = kTabs + "SevenDaySignWideget/container/SevenDaySignItem";

class CodeRecorder : public RoutingMediator {
public:
    std::vector<std::string> codes;
    CodeRecorder() : RoutingMediator("WelfareCodeRecorder") {
        Route(NotiList::MySql_Exchange, [this](const std::any& body) { codes.push_back(std::any_cast<std::string>(body)); });
    }
};

class WelfareRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "福利战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
    }
    void Restart() {
        ReturningPlayer();
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
    }
    void ServerTime(const char* text) {
        SumSave::nowTime = engine::DateTime::ParseOrThrow(text);
        SumSave::OpenDateTime = true;
    }
    void OpenHub() {
        Tap(std::string(kMenu) + "/Buttons/WelfareActivityBtn");
        game->Step();
    }
    void Press(int day) {
        game->StepSeconds(3.0f);  // the last toasts gone
        Tap(kDays + std::to_string(day) + "/AwardButton");
        game->Step();
    }
    bool Claimed(int day) { return Shown(kDays + std::to_string(day) + "/AlreadyAward"); }
    Row Stored() {
        const auto rows = RowsOf("sevendaysignactivity", "useruid", uid);
        return rows.size() == 1 ? rows[0] : Row{};
    }
    long long Money() { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    int Silver() { return SumSave::UserBase->Silver; }

    std::string uid;
};

TEST_F(WelfareRoad, SevenDaysAreClaimedInOrderOncePerServerDateAndComeBackAfterARestart) {
    ServerTime("2026-11-30 23:00:00");
    OpenHub();
    ASSERT_TRUE(Shown(kTabs + "SevenDaySignWideget"));
    EXPECT_EQ(Stored()["progress"], "0");  // the row is made on the first opening

    struct Case {
        const char* now;
        int day;
        const char* toast;
        int progress;  // after the press
    };
    const Case cases[] = {
        {"2026-11-30 23:00:00", 3, "请先完成前面的签到", 0},
        {"2026-11-30 23:00:00", 1, "获得：\n经验球*5\t金币5W", 1},
        {"2026-11-30 23:59:59", 2, "今天已经签到了", 1},
        {"2026-12-01 00:00:01", 3, "请先完成前面的签到", 1},  // next month, wrong day
        {"2026-12-01 00:00:01", 2, "获得：\n碧玺宝石*1\t元宝*50", 2},
        {"2026-12-01 08:00:00", 3, "今天已经签到了", 2},
    };
    long long money = Money();
    int silver = Silver();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " day " + std::to_string(c.day));
        ServerTime(c.now);
        Press(c.day);
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(Stored()["progress"], std::to_string(c.progress));
        EXPECT_EQ(SumSave::SevenDaySignVO_User->progress, c.progress);
    }
    // Day 1 paid 50,000 gold once and day 2 fifty silver once, whatever was refused around them.
    EXPECT_EQ(Money(), money + 50000);
    EXPECT_EQ(Silver(), silver + 50);
    EXPECT_TRUE(Claimed(1));
    EXPECT_TRUE(Claimed(2));
    EXPECT_FALSE(Claimed(3));
    EXPECT_EQ(engine::DateTime::Parse(Stored()["lasttime"])->DateText(), "2026-12-01");
    Shot("welfare-seven-day.png");

    // The way back to the menu.
    Tap(std::string(kHub) + "/Content/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kHub));
    EXPECT_TRUE(Shown(kMenu));

    // A new run reads the claims again; a claim on the same date is still refused.
    Restart();
    ServerTime("2026-12-01 20:00:00");
    OpenHub();
    EXPECT_TRUE(Claimed(1));
    EXPECT_TRUE(Claimed(2));
    EXPECT_FALSE(Claimed(3));
    ASSERT_TRUE(SumSave::SevenDaySignVO_User);
    EXPECT_EQ(SumSave::SevenDaySignVO_User->progress, 2);
    Press(3);
    EXPECT_TRUE(Toasted("今天已经签到了"));
    ServerTime("2027-01-05 09:00:00");  // next year
    Press(3);
    EXPECT_TRUE(Toasted("获得：\n经验球*10\t金币20W"));
    EXPECT_EQ(Stored()["progress"], "3");
}

TEST_F(WelfareRoad, WithoutServerTimeNoDayIsClaimed) {
    OpenHub();
    SumSave::OpenDateTime = false;
    const long long money = Money();
    Press(1);
    EXPECT_TRUE(Toasted("获取网络时间失败,请重试"));
    EXPECT_EQ(Stored()["progress"], "0");
    EXPECT_EQ(Money(), money);
}

TEST_F(WelfareRoad, TheHubOpensOnTheSevenDayTabAndTheGiftCodeTabSendsTheCodeAsTyped) {
    auto codes = std::make_shared<CodeRecorder>();
    MVC::AppFacade::I()->RegisterMediator(codes);
    struct Unregister {
        ~Unregister() { MVC::AppFacade::I()->RemoveMediator("WelfareCodeRecorder"); }
    } unregister;

    OpenHub();
    auto* hub = game->Get<WelfareActivity>(kHub);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->CurPanels, 49);
    EXPECT_EQ(hub->ChildWidgets.size(), 2u);  // the task tab is made on the first opening too
    EXPECT_FALSE(Shown(kTabs + "WelfareActivityTaskWideget"));
    Tap(std::string(kHub) + "/Content/Tabs/Sive");  // the open tab: nothing changes
    EXPECT_EQ(hub->CurPanels, 49);
    EXPECT_TRUE(Shown(kTabs + "SevenDaySignWideget"));

    Tap(std::string(kHub) + "/Content/Tabs/Task");
    EXPECT_TRUE(Shown(kTabs + "WelfareActivityTaskWideget"));
    EXPECT_FALSE(Shown(kTabs + "SevenDaySignWideget"));
    EXPECT_EQ(TextAt(kTabs + "WelfareActivityTaskWideget/Text"), "功能暂未开放");

    Tap(std::string(kHub) + "/Content/Tabs/CDKEY");
    const std::string field = kTabs + "CDKEYWideget/InputField (Legacy)";
    const std::string confirm = kTabs + "CDKEYWideget/Confrim";
    ASSERT_TRUE(Shown(field));
    struct Case {
        const char* typed;
        std::vector<std::string> sent;  // every code sent so far
    };
    const Case cases[] = {
        {"", {}},
        {"VIP888", {"VIP888"}},
        {" VIP888 ", {"VIP888", " VIP888 "}},
    };
    for (const Case& c : cases) {
        game->driver().Type(field, c.typed);
        Tap(confirm);
        EXPECT_EQ(codes->codes, c.sent) << "[" << c.typed << "]";
    }
    EXPECT_EQ(TextAt(field + "/Text"), " VIP888 ");  // the typed text stays
    Shot("welfare-gift-code.png");
    EXPECT_EQ(hub->ChildWidgets.size(), 3u);
}

}  // namespace
