// The achievement screen as a player uses it in the headless game against the test database: the
// menu opens it, a series opens like an accordion, each stage is claimed once with the reward it
// names, an exchange spends the achievement's own points, and all of it is back after a restart.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/framework/AppFacade.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Achieve_VO.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kScreen = "MainCanvas/AchievePanels";
const std::string kList = std::string(kScreen) + "/Scroll/Viewport/Content";
const std::string kDetail = std::string(kScreen) + "/show_offect";

class AchieveScreen : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "成就战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        OpenScreen();
    }

    void OpenScreen() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/AchievePanelsBtn");
        game->Step();
        ASSERT_TRUE(Shown(kScreen));
    }

    // The points a counting feature would have added, written as it writes them.
    void Count(const std::string& name, int points) {
        SumSave::user_achieve->Set_Exp()[name] = points;
        MVC::AppFacade::I()->SendNotification(NotiList::Refresh_achieve, 0);
    }

    // Opens series `series` (1-based) if it is closed, then the details of its row `row`.
    void Open(int series, int row) {
        const std::string tab = kList + "/achieve_type_item" + std::to_string(series - 1);
        const std::string cell = kList + "/achieve_item" + std::to_string(series) + "_" + std::to_string(row);
        if (Shown(kDetail)) Tap(kDetail + "/close");  // the details lie over the list
        if (!Shown(cell)) Tap(tab);
        game->Step();
        ASSERT_TRUE(Shown(cell)) << cell;
        Tap(cell);
        game->Step();
        ASSERT_TRUE(Shown(kDetail));
    }

    void Claim() {
        game->StepSeconds(3.0f);  // earlier toasts have gone
        Tap(kDetail + "/btn_list/receive");
        game->Step();
    }

    static std::string StoredLevels() {
        const auto rows = RowsOf("user_achieve", "userid", SumSave::UserBase->uid);
        return rows.size() == 1 ? rows[0].at("achieve_lvs") : "(" + std::to_string(rows.size()) + " rows)";
    }
    static std::string StoredPoints() {
        const auto rows = RowsOf("user_achieve", "userid", SumSave::UserBase->uid);
        return rows.size() == 1 ? rows[0].at("achieve_exp") : "(" + std::to_string(rows.size()) + " rows)";
    }
    static long long StoredNumber(const std::string& column) {
        return std::stoll(RowsOf("User_Base", "uid", SumSave::UserBase->uid).at(0).at(column));
    }
    static int Pieces(const std::string& name, int quality) {
        int n = 0;
        for (const auto& p : *SumSave::CrtAllBag) n += p->Name == name && p->quality == quality ? 1 : 0;
        return n;
    }
    static int Stack(const std::string& name) {
        int n = 0;
        for (const auto& s : *SumSave::CrtAllConsumables) n += s->name == name ? s->number : 0;
        return n;
    }
    static bool Holds(const std::string& stored, const std::string& entry) {
        return ("|" + stored + "|").find("|" + entry + "|") != std::string::npos;
    }
};

TEST_F(AchieveScreen, SeriesOpenLikeAnAccordion) {
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(Shown(kList + "/achieve_type_item" + std::to_string(s))) << s;
    EXPECT_EQ(TextAt(kList + "/achieve_type_item3/info"), "互动系列");
    EXPECT_FALSE(Shown(kList + "/achieve_item1_0"));
    Tap(kList + "/achieve_type_item0");
    EXPECT_TRUE(Shown(kList + "/achieve_item1_0"));
    EXPECT_EQ(TextAt(kList + "/achieve_item1_0/info"), "初窥门径 (0/10)");
    Tap(kList + "/achieve_type_item1");
    EXPECT_FALSE(Shown(kList + "/achieve_item1_0"));
    EXPECT_TRUE(Shown(kList + "/achieve_item2_0"));
    Tap(kList + "/achieve_type_item1");
    EXPECT_FALSE(Shown(kList + "/achieve_item2_0"));
    // The details of an achievement without offers show no exchange; one with offers does.
    Open(1, 0);
    EXPECT_FALSE(Shown(kDetail + "/btn_list/btn_exchange"));
    EXPECT_EQ(TextAt(kDetail + "/show_name/info"), "鸡");
    Open(3, 0);
    EXPECT_TRUE(Shown(kDetail + "/btn_list/btn_exchange"));
    Shot("achieve-detail.png");
    Tap(kDetail + "/btn_list/btn_exchange");
    Shot("achieve-exchange.png");
    Tap(kDetail + "/close");
    EXPECT_FALSE(Shown(kDetail));
    Tap(std::string(kScreen) + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kScreen)) << "the screen has a way back";
}

TEST_F(AchieveScreen, EachStageIsClaimedOnceWithItsRewardAndKeptAfterARestart) {
    const long long money = StoredNumber("Money");
    const long long exploits = StoredNumber("MilitaryExploits");
    const int pages = Stack("书页");
    struct Case {
        int series, row;
        const char* name;
        int points;
        const char* toast;   // a refusal, or empty for a claim
        const char* stored;  // the claimed-stage entry stored afterwards
    } cases[] = {
        {1, 0, "鸡", 9, "未达到领取条件", "鸡 0"},
        {1, 0, "鸡", 10, "", "鸡 1"},          // 3 1: 10,000 gold
        {1, 0, "鸡", 10, "未达到领取条件", "鸡 1"},  // the same stage twice is not possible
        {1, 0, "鸡", 100, "", "鸡 2"},         // 4 书页 50
        {1, 2, "沃玛教主", 1, "", "沃玛教主 1"},   // 1 50: Boss points
        {1, 2, "沃玛教主", 10, "", "沃玛教主 2"},  // 2 裁决之杖 6
        {1, 1, "骷髅", 50, "", "骷髅 1"},       // 3 2: 20,000 gold
        {1, 1, "骷髅", 500, "", "骷髅 2"},      // 6 1 2: a lasting bonus only
        {1, 1, "骷髅", 5000, "", "骷髅 3"},
        {1, 1, "骷髅", 99999, "当前阶段已满", "骷髅 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.points));
        Count(c.name, c.points);
        Open(c.series, c.row);
        Claim();
        if (*c.toast) {
            EXPECT_TRUE(Toasted(c.toast));
            EXPECT_TRUE(Shown(kDetail)) << "a refusal keeps the details open";
        } else {
            EXPECT_TRUE(Shown("MainCanvas/Alert"));
            EXPECT_FALSE(Shown(kDetail));
            Tap(kDialogOk);
        }
        EXPECT_TRUE(Holds(StoredLevels(), c.stored)) << StoredLevels();
    }
    EXPECT_EQ(StoredNumber("Money"), money + 10000 + 20000);
    EXPECT_EQ(StoredNumber("MilitaryExploits"), exploits + 50);
    EXPECT_EQ(Stack("书页"), pages + 50);
    EXPECT_EQ(Pieces("裁决之杖", 6), 1);
    // The claimed row is redrawn by its claim, not by a refusal.
    EXPECT_EQ(TextAt(kList + "/achieve_item1_1/info"), "登峰造极 (5000/Max)");

    ReturningPlayer();
    StopMenuBattle();
    OpenScreen();
    Tap(kList + "/achieve_type_item0");
    EXPECT_EQ(TextAt(kList + "/achieve_item1_0/info"), "登峰造极 (100/1000)");
    EXPECT_EQ(TextAt(kList + "/achieve_item1_1/info"), "登峰造极 (99999/Max)");
    EXPECT_EQ(Stack("书页"), pages + 50);
    EXPECT_EQ(Pieces("裁决之杖", 6), 1);
    Open(1, 0);
    Claim();
    EXPECT_TRUE(Toasted("未达到领取条件")) << "a claimed stage stays claimed";
}

TEST_F(AchieveScreen, AnExchangeSpendsTheAchievementsOwnPointsForWhatTheyReach) {
    struct Case {
        int points;
        int bought6, bought7;  // pieces of 修罗 made at quality 6 and 7
        const char* left;      // the stored points entry afterwards
        bool short_;
    } cases[] = {
        {99, 0, 0, "金装终结者 99", true},
        {250, 1, 0, "金装终结者 150", true},
        {400, 1, 1, "金装终结者 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const int before6 = Pieces("修罗", 6), before7 = Pieces("修罗", 7);
        Count("金装终结者", c.points);
        Open(3, 0);
        Tap(kDetail + "/btn_list/btn_exchange");
        ASSERT_TRUE(Shown(kDetail + "/exchange_offect/Content/btn_item0"));
        EXPECT_EQ(TextAt(kDetail + "/exchange_offect/Content/btn_item0/info"),
                  "<color=yellow>修罗(100)</color><color=yellow>修罗(300)</color>");
        Tap(kDetail + "/exchange_offect/Content/btn_item0");
        game->StepSeconds(3.0f);
        Tap(kDialogOk);
        game->Step();
        EXPECT_EQ(Toasted("成就点不足"), c.short_);
        EXPECT_EQ(Toasted("兑换成功"), c.bought6 + c.bought7 > 0);
        EXPECT_EQ(Pieces("修罗", 6) - before6, c.bought6);
        EXPECT_EQ(Pieces("修罗", 7) - before7, c.bought7);
        EXPECT_TRUE(Holds(StoredPoints(), c.left)) << StoredPoints();
        Tap(kDetail + "/close");
    }
    ReturningPlayer();
    EXPECT_EQ(Pieces("修罗", 6), 2);
    EXPECT_EQ(Pieces("修罗", 7), 1);
    EXPECT_EQ(SumSave::user_achieve->Set_Exp()["金装终结者"], 0);
}

TEST_F(AchieveScreen, AClosedSwitchKeepsTheScreenShut) {
    Tap(std::string(kScreen) + "/CloseButton");
    testsupport::Database().RunSql("UPDATE `base_openbool` SET `cj` = 0");
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/AchievePanelsBtn");
    game->Step();
    testsupport::Database().RunSql("UPDATE `base_openbool` SET `cj` = 1");
    EXPECT_FALSE(Shown(kScreen));
    EXPECT_TRUE(Toasted("即将开启"));
}

// The same screen with the server reached through a relay that can go down.
using AchieveOutage = Relayed<AchieveScreen>;

// A material reward is stored with what fights collected and have not settled yet.
TEST_F(AchieveScreen, AMaterialRewardStoresWhatIsStillPendingToo) {
    Count("鸡", 100);
    Open(1, 0);
    Claim();  // the first stage: gold
    Tap(kDialogOk);
    const int pages = Stack("书页");
    const int ore = Stack("初矿");
    Common::Addition::DropBag("初矿", 5, 3, 1);
    Open(1, 0);
    Claim();  // the second stage: 书页 50
    Tap(kDialogOk);
    EXPECT_TRUE(Holds(StoredLevels(), "鸡 2"));
    EXPECT_EQ(Stack("书页"), pages + 50);
    EXPECT_EQ(Stack("初矿"), ore + 5);
    EXPECT_TRUE(SumSave::UserConsumables.empty());
    ReturningPlayer();
    EXPECT_EQ(Stack("书页"), pages + 50);
    EXPECT_EQ(Stack("初矿"), ore + 5);
}

TEST_F(AchieveOutage, AClaimOrAnExchangeThatIsNotStoredGrantsNothing) {
    ReturningPlayer();  // signed in again, now through the relay
    StopMenuBattle();
    OpenScreen();
    const long long money = StoredNumber("Money");
    Count("鸡", 10);
    Count("金装终结者", 400);
    Open(1, 0);
    relay->Down(true);
    Claim();
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(Shown("MainCanvas/Alert")) << "no reward dialog";
    EXPECT_EQ(SumSave::user_achieve->Set_Lv()["鸡"], 0) << "the stage stays open";
    Open(3, 0);
    Tap(kDetail + "/btn_list/btn_exchange");
    Tap(kDetail + "/exchange_offect/Content/btn_item0");
    Tap(kDialogOk);
    EXPECT_EQ(SumSave::user_achieve->Set_Exp()["金装终结者"], 400);
    EXPECT_EQ(Pieces("修罗", 6) + Pieces("修罗", 7), 0);
    relay->Down(false);

    // With the server back the same stage is claimed once.
    Open(1, 0);
    Claim();
    EXPECT_TRUE(Holds(StoredLevels(), "鸡 1"));
    EXPECT_EQ(StoredNumber("Money"), money + 10000);
}

}  // namespace
