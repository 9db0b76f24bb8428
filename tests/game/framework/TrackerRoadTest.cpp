// The novice guide, the welfare tasks and the advertisement reward in the running game against
// the test database: a new player sees the guide's first task on the main menu, the reported
// actions count, claims pay their awards and are stored, the welfare counters follow the network
// day and week, and everything comes back after a restart.
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/UIManager.h"
#include "game/framework/screens/AdvertisingPanel.h"
#include "game/framework/screens/GreenhandGuideControl.h"
#include "game/framework/screens/WelfareActivityTaskControl.h"
#include "game/framework/AppFacade.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SignInVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "stand_in/Advertisement.h"
#include "ui/Text.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/cloud/CloudTestSupport.h"

namespace {

using namespace signin;
using Common::SumSave;
using framework::ProgressHooks;

constexpr const char* kGuide = "MainCanvas/MenuPanel/GreenhandGuide";
constexpr const char* kAd = "MainCanvas/AdvertisingPanel";

class TrackerRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        stand_in::Advertisement::Reset();
    }
    void TearDown() override {
        Road::TearDown();
        stand_in::Advertisement::Reset();
    }

    void NewPlayer(const std::string& name) {
        NewPlayerWithHero(1, name);
        ASSERT_TRUE(Shown(kMenu));
        uid = SumSave::UserBase->uid;
    }
    void BackToTheMenu() {
        ReturningPlayer();
        ASSERT_TRUE(Shown(kMenu));
        ASSERT_EQ(SumSave::UserBase->uid, uid);
    }

    std::string GuideLine() { return TextAt(std::string(kGuide) + "/Desc"); }
    bool GuideGreen() {
        auto* text = game->Get<ui::Text>(std::string(kGuide) + "/Desc");
        return text && text->color().g == 1 && text->color().r == 0;
    }
    // Kills of a unit of that shown name on a stage, as the battle reports them.
    void Kill(const std::string& name, int stage, int times = 1) {
        crtMaxHeroVO killed;
        killed.show_name = name;
        SumSave::LoadScene = stage;
        for (int i = 0; i < times; ++i) ProgressHooks::GuideKill(killed);
    }
    Row GuideRow() {
        const auto rows = RowsOf("user_greentasknew", "useruid", uid);
        return rows.size() == 1 ? rows[0] : Row{};
    }
    Row WelfareRow() {
        const auto rows = RowsOf("welfareactivitytask", "useruid", uid);
        return rows.size() == 1 ? rows[0] : Row{};
    }
    long long Money() { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    void Report(int taskid, int times = 1) {
        for (int i = 0; i < times; ++i) ProgressHooks::Welfare(taskid);
    }
    // The network clock of this test, with the record's day on the same date.
    void NetworkTime(const engine::DateTime& now) {
        SumSave::nowTime = now;
        SumSave::OpenDateTime = true;
    }

    std::string uid;
};

TEST_F(TrackerRoad, ANewPlayerWalksTheGuideThroughItsFirstRewardsAndFindsItAfterARestart) {
    NewPlayer("引导战士");
    EXPECT_EQ(GuideLine(), "初入江湖：挂机地图→关卡1击杀10只怪物 (0/10)");
    EXPECT_FALSE(GuideGreen());
    Row row = GuideRow();
    EXPECT_EQ(row["taskid"], "1035");
    EXPECT_EQ(row["taskorder"], "0");
    game->Screenshot(game->dataDir() / "guide-first-step.png");

    // A tap while the task is under way shows its description and changes nothing.
    Tap(std::string(kGuide) + "/BG");
    const auto dialog = game->driver().Dialog();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, "初入江湖");
    EXPECT_EQ(dialog->content, "挂机地图→关卡1击杀10只怪物");
    Tap(kDialogOk);
    game->Step();

    // Kills on stage 1 count in memory; a kill elsewhere does not.
    Kill("鹿", 1, 9);
    Kill("鹿", 2);
    EXPECT_EQ(GuideLine(), "初入江湖：挂机地图→关卡1击杀10只怪物 (9/10)");
    EXPECT_EQ(GuideRow()["progress"], "0");
    Kill("鸡", 1);
    EXPECT_TRUE(GuideGreen());
    EXPECT_EQ(GuideRow()["progress"], "10");  // the reached target waits for its claim, stored

    // The claim pays 2000 gold and 300 experience and moves to the next task.
    const long long gold = Money();
    Tap(std::string(kGuide) + "/BG");
    game->Step();
    EXPECT_TRUE(Toasted("已经完成当前的任务"));
    EXPECT_TRUE(Toasted("获得：\n金币*2000\n经验*300\n"));
    EXPECT_EQ(Money(), gold + 2000);
    row = GuideRow();
    EXPECT_EQ(row["taskid"], "1005");
    EXPECT_EQ(row["progress"], "0");
    EXPECT_EQ(row["taskorder"], "1");
    EXPECT_EQ(GuideLine(), "小试牛刀：击杀5只鸡 (0/5)");
    EXPECT_FALSE(GuideGreen());

    // Five chickens; the claim grants 20 pages as materials.
    Kill("鸡", 1, 4);
    Kill("鹿", 1);
    EXPECT_EQ(GuideLine(), "小试牛刀：击杀5只鸡 (4/5)");
    Kill("鸡", 3);
    ASSERT_TRUE(GuideGreen());
    Tap(std::string(kGuide) + "/BG");
    game->Step();
    int pages = 0;
    for (const auto& stack : SumSave::CrtAllConsumables.value_or(SumSave::List<Bag_Consumables_VO>{})) {
        if (stack->name == "书页") pages += stack->number;
    }
    EXPECT_EQ(pages, 20);
    EXPECT_EQ(GuideRow()["taskid"], "1040");

    // Three skeletons of ten are saved as they happen.
    Kill("骷髅战士", 3, 3);
    EXPECT_EQ(GuideRow()["progress"], "3");

    BackToTheMenu();
    EXPECT_EQ(GuideLine(), "骷髅猎手：前往骷髅洞击杀10只骷髅 (3/10)");
    Kill("骷髅", 3, 7);
    EXPECT_TRUE(GuideGreen());
    // Completed and not claimed: a restart still offers the claim.
    BackToTheMenu();
    EXPECT_TRUE(GuideGreen());
    EXPECT_EQ(GuideLine(), "骷髅猎手：前往骷髅洞击杀10只骷髅 (10/10)");

    // A claim whose row the server refuses grants nothing and stays to be claimed.
    const auto refuse = [](bool on) {
        testsupport::Database().RunSql(on ? "CREATE TRIGGER `test_refuse_guide` BEFORE UPDATE ON `user_greentasknew` "
                                            "FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"
                                          : "DROP TRIGGER `test_refuse_guide`");
    };
    refuse(true);
    const std::size_t bagBefore = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    Tap(std::string(kGuide) + "/BG");
    game->Step();
    refuse(false);
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(Toasted("获得：\n铁剑*1\n魂环*1\n"));
    EXPECT_EQ(SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0, bagBefore);
    EXPECT_EQ(GuideRow()["taskid"], "1040");
    EXPECT_TRUE(GuideGreen());

    // Its claim makes an iron sword of quality 7 and a soul ring, both stored.
    const std::size_t rings = SumSave::BagAnimalRings ? SumSave::BagAnimalRings->size() : 0;
    Tap(std::string(kGuide) + "/BG");
    game->Step();
    EXPECT_TRUE(Toasted("获得：\n铁剑*1\n魂环*1\n"));
    ASSERT_TRUE(SumSave::CrtAllBag.has_value());
    int swords = 0;
    for (const auto& item : *SumSave::CrtAllBag) swords += item->Name == "铁剑" && item->quality == 7;
    EXPECT_EQ(swords, 1);
    ASSERT_TRUE(SumSave::BagAnimalRings.has_value());
    EXPECT_EQ(SumSave::BagAnimalRings->size(), rings + 1);
    EXPECT_EQ(RowsOf("Bag_Animal_Ring", "useuid", uid).size(), rings + 1);
    EXPECT_EQ(GuideRow()["taskid"], "1003");
    EXPECT_EQ(GuideLine(), "神环护体：为角色佩戴一个神环 (0/1)");
}

TEST_F(TrackerRoad, APowerRecomputedByTheHeroOperationsCompletesThePowerTask) {
    NewPlayer("战力战士");
    auto* tracker = SumSave::GreenhandGuideControl;
    ASSERT_NE(tracker, nullptr);
    // The player has reached the guide's power task.
    tracker->userTask->taskid = 1038;
    tracker->userTask->taskorder = 5;
    tracker->crtTask = tracker->FindTaskByTaskid(1038);
    ASSERT_NE(tracker->crtTask, nullptr);
    MVC::AppFacade::I()->SendNotification(MVC::NotiList::UpdateHeroPower);
    ASSERT_LT(SumSave::totalPower, 4000);
    EXPECT_FALSE(tracker->TaskComplete());

    SumSave::crtHeroMaxs->front()->Lucky += 200;  // 20 power a point
    MVC::AppFacade::I()->SendNotification(MVC::NotiList::UpdateHeroPower);
    ASSERT_GE(SumSave::totalPower, 4000);
    EXPECT_TRUE(tracker->TaskComplete());
    EXPECT_TRUE(GuideGreen());
    EXPECT_EQ(GuideRow()["progress"], "1");
}

TEST_F(TrackerRoad, WelfareTasksCountIntoTheRowUpToTheCapAndStartAgainOnANewDayAndWeek) {
    NewPlayer("福利战士");
    auto* tracker = SumSave::WelfareActivityTaskControl;
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(tracker->Loaded());
    NetworkTime({2030, 1, 8, 10, 0, 0});  // a Tuesday
    tracker->data->lasttime = "2030-01-08";

    // The bag's recycle-all reports task 2002.
    Tap("MainCanvas/MenuPanel/Buttons/Viewport/Content/Panel_BagBtn");
    Tap("MainCanvas/Panel_Bag/base_bag/DownFunction/Sale");
    Tap(kDialogOk);
    game->Step();
    // A step that only counts stays in memory until the fight's settlement writes it.
    EXPECT_EQ(tracker->CurTaskProgress[1], 1);
    EXPECT_TRUE(tracker->unsaved());
    EXPECT_EQ(WelfareRow()["TaskProgress"], "0;0;0;0;0;0;0;0;0;0;0;0");
    ProgressHooks::Save();
    Row row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "0;1;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(row["lasttime"], "2030-01-08");
    EXPECT_FALSE(tracker->unsaved());
    // The quit writes what is left.
    Report(2004);
    EXPECT_EQ(WelfareRow()["TaskProgress"], "0;1;0;0;0;0;0;0;0;0;0;0");
    game->engine().NotifyQuit();
    EXPECT_EQ(WelfareRow()["TaskProgress"], "0;1;0;1;0;0;0;0;0;0;0;0");
    Report(2002, 4);
    row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "0;5;0;1;0;0;0;0;0;0;0;0");
    EXPECT_EQ(row["Vitality_Day"], "10");
    Report(2002);  // a repeat counts nothing
    EXPECT_EQ(WelfareRow()["TaskProgress"], "0;5;0;1;0;0;0;0;0;0;0;0");

    // Tasks in order until the day's vitality passes the cap: 10 + 10*5 + 15 + 10 + 15 + 10 + 15.
    Report(2001);
    Report(2003);
    Report(2004, 2);
    Report(2005);
    Report(2006, 5);
    Report(2007, 10);
    Report(2008);
    Report(2009, 3);
    EXPECT_EQ(WelfareRow()["Vitality_Day"], "95");
    Report(2010, 100);
    Report(2011);
    row = WelfareRow();
    EXPECT_EQ(row["Vitality_Day"], "120");
    EXPECT_EQ(row["Vitality_Week"], "120");
    // At 120 nothing more counts that day.
    Report(2012);
    row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "1;5;1;3;1;5;10;1;3;100;1;0");
    EXPECT_EQ(row["Vitality_Day"], "120");

    // The next network day starts from zero; the week keeps its vitality.
    NetworkTime({2030, 1, 9, 0, 0, 5});
    Report(2012);
    row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "0;0;0;0;0;0;0;0;0;0;0;1");
    EXPECT_EQ(row["Vitality_Day"], "15");
    EXPECT_EQ(row["Vitality_Week"], "135");
    EXPECT_EQ(row["lasttime"], "2030-01-09");

    // A restart finds the counters; the next Monday starts a new week.
    BackToTheMenu();
    tracker = SumSave::WelfareActivityTaskControl;
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->CurTaskProgress[11], 1);
    EXPECT_TRUE(tracker->TaskisComplete(2012));
    NetworkTime({2030, 1, 14, 8, 0, 0});
    Report(2008);
    row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "0;0;0;0;0;0;0;1;0;0;0;0");
    EXPECT_EQ(row["Vitality_Day"], "15");
    EXPECT_EQ(row["Vitality_Week"], "15");
    EXPECT_EQ(row["lasttime"], "2030-01-14");
}

// A claim whose reward the server refuses keeps the task to be claimed: the guide row does not
// move on, no gold is paid, and the next claim pays once.
TEST_F(TrackerRoad, AClaimWhoseRewardIsRefusedKeepsTheTaskToBeClaimed) {
    NewPlayer("奖励战士");
    Kill("鹿", 1, 10);
    ASSERT_TRUE(GuideGreen());
    const Row before = GuideRow();
    const std::int64_t gold = SumSave::UserBase->Money;
    cloudtest::RefuseWrites("user_base", {"UPDATE"});
    Tap(std::string(kGuide) + "/BG");
    cloudtest::AllowWrites({"UPDATE"});
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_EQ(GuideRow()["taskid"], before.at("taskid"));
    EXPECT_EQ(GuideRow()["taskorder"], before.at("taskorder"));
    EXPECT_EQ(SumSave::UserBase->Money, gold);
    EXPECT_TRUE(GuideGreen());
    EXPECT_EQ(GuideLine(), "初入江湖：挂机地图→关卡1击杀10只怪物 (10/10)");

    Tap(std::string(kGuide) + "/BG");
    EXPECT_NE(GuideRow()["taskorder"], before.at("taskorder"));
    EXPECT_EQ(SumSave::UserBase->Money, gold + 2000);
}

// A count whose write the server refuses goes back: the guide's bar and the welfare counters show
// what the rows hold, and the next count writes it.
TEST_F(TrackerRoad, ACountWhoseWriteFailsGoesBackWithTheRow) {
    NewPlayer("失败战士");
    auto* tracker = SumSave::WelfareActivityTaskControl;
    ASSERT_NE(tracker, nullptr);
    NetworkTime({2030, 1, 8, 10, 0, 0});
    tracker->data->lasttime = "2030-01-08";
    const auto refused = [&](const std::string& table, const std::function<void()>& count) {
        cloudtest::RefuseWrites(table, {"UPDATE"});
        count();
        cloudtest::AllowWrites({"UPDATE"});
        EXPECT_TRUE(Toasted("网络链接失败"));
    };

    // The guide's tenth kill reaches the target; its write is refused.
    Kill("鹿", 1, 9);
    refused("user_greentasknew", [&] { Kill("鸡", 1); });
    EXPECT_EQ(GuideRow()["progress"], "0");
    EXPECT_EQ(SumSave::GreenhandGuide_User->progress, 0);
    EXPECT_EQ(GuideLine(), "初入江湖：挂机地图→关卡1击杀10只怪物 (9/10)");
    EXPECT_FALSE(GuideGreen());
    Kill("鸡", 1);
    EXPECT_TRUE(GuideGreen());
    EXPECT_EQ(GuideRow()["progress"], "10");

    // The fifth recycle completes the task; its write is refused.
    Report(2002, 4);
    refused("welfareactivitytask", [&] { Report(2002); });
    Row row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "0;0;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(row["Vitality_Day"], "0");
    EXPECT_EQ(tracker->CurTaskProgress[1], 4);
    EXPECT_EQ(tracker->data->Vitality_Day, 0);
    EXPECT_TRUE(tracker->unsaved());
    EXPECT_FALSE(tracker->TaskisComplete(2002));
    Report(2002);
    row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "0;5;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(row["Vitality_Day"], "10");
    EXPECT_FALSE(tracker->unsaved());
}

TEST_F(TrackerRoad, ASessionThatRunsPastMidnightStartsTheNewDayFromTheServerTime) {
    NewPlayer("午夜战士");
    auto* tracker = SumSave::WelfareActivityTaskControl;
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(SumSave::OpenDateTime);
    const engine::DateTime serverNow = SumSave::nowTime;
    // The values are of the day before and the clock read then has not moved on.
    tracker->data->lasttime = serverNow.AddDays(-1).DateText();
    tracker->data->Vitality_Day = 120;
    SumSave::nowTime = serverNow.AddDays(-1);
    game->StepSeconds(WelfareActivityTaskControl::kTimeRefreshSeconds - 5);
    EXPECT_EQ(tracker->data->Vitality_Day, 120);
    // The periodic read of the server time finds the new day.
    game->StepSeconds(10);
    EXPECT_EQ(tracker->data->Vitality_Day, 0);
    const Row row = WelfareRow();
    EXPECT_EQ(row.at("lasttime"), serverNow.DateText());
    EXPECT_EQ(row.at("Vitality_Day"), "0");
}

TEST_F(TrackerRoad, AReportBeforeTheTrackersLoadIsAppliedOnceTheMainMenuHasLoadedThem) {
    NewAccountOnTheStage();
    ASSERT_TRUE(Shown(kStage));
    ASSERT_EQ(SumSave::WelfareActivityTaskControl, nullptr);
    uid = SumSave::UserBase->uid;
    Report(2008);  // the hero-creation stage: no tracker yet
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), 1u);
    CreateHero(2, "等待法师");
    ASSERT_TRUE(Shown(kMenu));
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), 0u);
    Row row = WelfareRow();
    EXPECT_EQ(row["TaskProgress"], "0;0;0;0;0;0;0;1;0;0;0;0");
    EXPECT_EQ(row["Vitality_Day"], "15");
}

TEST_F(TrackerRoad, TheAdvertisementRewardPaysWithinItsRangeAndUsesAView) {
    NewPlayer("广告战士");
    // Without a sign-in of the day the screen says so and the button refuses.
    UIManager::I()->TogglePanel("AdvertisingPanel", true);
    auto* panel = game->Get<AdvertisingPanel>(kAd);
    ASSERT_NE(panel, nullptr);
    panel->Show();
    game->Step();
    EXPECT_TRUE(Toasted("今日未签到，通过签到获取次数"));
    Tap(std::string(kAd) + "/Content/WatchBtn");
    EXPECT_TRUE(Toasted("今日剩余次数不足,通过签到获取次数!"));
    EXPECT_EQ(stand_in::Advertisement::Requests(), 0);

    SumSave::UserSignIn->time = "2030-01-08";
    panel->Show();
    game->Step();
    EXPECT_EQ(TextAt(std::string(kAd) + "/Content/CountText"), "看广告（10次）");

    // The two ends of the range, drawn from a scripted source.
    auto scripted = std::make_shared<engine::ScriptedRandomSource>();
    scripted->Ints({50000, 10000});
    engine::Random::SetSource(scripted);
    const long long gold = Money();
    Tap(std::string(kAd) + "/Content/WatchBtn");
    game->Step();
    EXPECT_TRUE(Toasted("获得广告收益，金币*50000"));
    Tap(std::string(kAd) + "/Content/WatchBtn");
    game->Step();
    EXPECT_TRUE(Toasted("获得广告收益，金币*10000"));
    EXPECT_TRUE(scripted->Exhausted());
    EXPECT_EQ(Money(), gold + 60000);
    EXPECT_EQ(stand_in::Advertisement::Requests(), 2);
    EXPECT_EQ(TextAt(std::string(kAd) + "/Content/CountText"), "看广告（8次）");
    EXPECT_EQ(RowsOf("advertising", "useruid", uid).at(0).at("advertisingCount"), "8");
    Tap(std::string(kAd) + "/Content/CloseButton");
    EXPECT_FALSE(Shown(kAd));
}

} // namespace
