// The welfare hub as a player uses it in the headless game against the test database, on a fixed
// server clock: the hub opens on the seven-day sign-in, its days are claimed in order and once
// per server date, each reward is paid once, the claims come back after a restart, and the
// gift-code tab hands the typed code to the redeem check.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "game/cloud/core/RoutingMediator.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/model/HeroVO.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "game/shops/SevenDaySignWideget.h"
#include "game/shops/WelfareActivity.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

// Plays the welfare hub by taps and checks each claim in several places: the toast, the stored
// row, the SumSave record and the balances. The tests set the server clock themselves, because
// claims depend on its date and on whether server time is known at all. Claim records are partly
// edited in memory to reach late stages without playing through the earlier ones. After such an
// edit the item or tab has to be drawn again, since its buttons still show the old state.
constexpr const char* kHub = "MainCanvas/WelfareActivity";
const std::string kTabs = std::string(kHub) + "/Content/widget/";
const std::string kDays = kTabs + "SevenDaySignWideget/container/SevenDaySignItem";

// Listens for the exchange notification and keeps every body in the order it was sent, so a test
// can see exactly what the gift-code tab hands over. The body must hold a std::string; any_cast
// throws on any other type.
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
    // Sets the clock and marks server time as known; with the flag off a claim is refused whatever
    // nowTime holds. A text that is no date throws.
    void ServerTime(const char* text) {
        SumSave::nowTime = engine::DateTime::ParseOrThrow(text);
        SumSave::OpenDateTime = true;
    }
    void OpenHub() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/WelfareActivityBtn");
        game->Step();
    }
    // Waiting before the tap matters because several cases expect the same toast, and one left
    // from the case before would satisfy the check.
    void Press(int day) {
        game->StepSeconds(3.0f);  // the last toasts gone
        Tap(kDays + std::to_string(day) + "/AwardButton");
        game->Step();
    }
    bool Claimed(int day) { return Shown(kDays + std::to_string(day) + "/AlreadyAward"); }
    // Gives an empty Row unless exactly one record exists, so a missing or doubled record cannot
    // pass for a good one.
    Row Stored() {
        const auto rows = RowsOf("sevendaysignactivity", "useruid", uid);
        return rows.size() == 1 ? rows[0] : Row{};
    }
    // Read from the database rather than from memory, so a reward that was only added on the
    // client does not count as paid.
    long long Money() { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    // Rewards announced as 元宝 are counted in this field: day 2 announces 50 and Silver rises by
    // 50.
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
    // Each case starts from the state the one before left. The step from 23:59:59 to 00:00:01 is
    // two seconds but a new date, so day 2 becomes claimable by the calendar and not after 24
    // hours.
    const Case cases[] = {
        {"2026-11-30 23:00:00", 3, "请先完成前面的签到", 0},
        {"2026-11-30 23:00:00", 1, "获得：\n经验球*5\t金币5W", 1},
        {"2026-11-30 23:59:59", 2, "今天已经签到了", 1},
        {"2026-12-01 00:00:01", 3, "请先完成前面的签到", 1},  // next month, wrong day
        {"2026-12-01 00:00:01", 2, "获得：\n碧玺宝石*1\t元宝*50", 2},
        {"2026-12-01 08:00:00", 3, "今天已经签到了", 2},
    };
    // Taken after the hub is open and before the first press, so only the claims can move these
    // balances.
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
    // The date is that of the day 2 claim; day 1 had stored the one before it.
    EXPECT_EQ(engine::DateTime::Parse(Stored()["lasttime"])->DateText(), "2026-12-01");
    Shot("welfare-seven-day.png");

    // The way back to the menu.
    Tap(std::string(kHub) + "/Content/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kHub));
    EXPECT_TRUE(Shown(kMenu));

    // A new run reads the claims again; a claim on the same date is still refused.
    Restart();
    // The clock is set again after the new sign-in and before the hub opens, so that the claim
    // check meets this date.
    ServerTime("2026-12-01 20:00:00");
    OpenHub();
    EXPECT_TRUE(Claimed(1));
    EXPECT_TRUE(Claimed(2));
    EXPECT_FALSE(Claimed(3));
    ASSERT_TRUE(SumSave::SevenDaySignVO_User);
    EXPECT_EQ(SumSave::SevenDaySignVO_User->progress, 2);
    Press(3);
    EXPECT_TRUE(Toasted("今天已经签到了"));
    // The month falls from 12 to 1 here, so a comparison of month numbers without the year would
    // take this for an earlier date.
    ServerTime("2027-01-05 09:00:00");  // next year
    Press(3);
    EXPECT_TRUE(Toasted("获得：\n经验球*10\t金币20W"));
    EXPECT_EQ(Stored()["progress"], "3");
}

TEST_F(WelfareRoad, DaySevenGivesTheLevelFourTreasureOfTheHerosClass) {
    ServerTime("2026-12-27 10:00:00");
    OpenHub();
    // A reference into the shared record: the edits below are what the next press sees. It must
    // not be used after a restart, which loads the record anew.
    auto& record = *SumSave::SevenDaySignVO_User;
    struct Case {
        int heroClass;
        const char* treasure;
    };
    const Case cases[] = {{1, "焰痕石"}, {2, "七彩结晶"}, {3, "上古魔石"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treasure);
        // Rewinding to six claims makes day 7 the next one again, so the same hero can take it
        // once for each class.
        record.progress = 6;  // six days taken, the last one before today
        record.lastTime = "2026-12-26 10:00:00";
        // The class is changed on the hero in memory, which is enough to pick another treasure.
        SumSave::crtHero->Type = c.heroClass;
        game->Get<SevenDaySignItem>(kDays + "7")->Init(7);  // pressable again
        Press(7);
        EXPECT_TRUE(Toasted("获得：\n四阶秘宝*1 \t 元宝*200"));
        EXPECT_EQ(Stored()["progress"], "7");
        // Treasures of earlier cases stay in the table, so the rows are counted by name and level
        // instead of in total.
        const auto rows = RowsOf("user_extract", "useuid", uid);
        const auto found = std::count_if(rows.begin(), rows.end(), [&](const Row& r) {
            return r.at("extractname") == c.treasure && r.at("extractlv") == "4";
        });
        EXPECT_EQ(found, 1);
    }
    // With progress at 7 each item, once drawn again, has to show its claimed mark.
    for (int day = 1; day <= 7; ++day) {
        game->Get<SevenDaySignItem>(kDays + std::to_string(day))->Init(day);
        EXPECT_TRUE(Claimed(day)) << day;
    }
}

// Refuses the writes of one table at a time, so each step of the claim gets to be the one that
// fails. Whichever it is, the treasure, the progress and the silver must all stay as they were.
TEST_F(WelfareRoad, ARefusedWriteOfDaySevenKeepsTheTreasureOutOfTheBag) {
    ServerTime("2026-12-27 10:00:00");
    OpenHub();
    auto& record = *SumSave::SevenDaySignVO_User;
    for (const char* table : {"user_extract", "sevendaysignactivity", "User_Base"}) {
        SCOPED_TRACE(table);
        record.progress = 6;
        record.lastTime = "2026-12-26 10:00:00";
        game->Get<SevenDaySignItem>(kDays + "7")->Init(7);
        // The list of treasures may be null, which counts as owning none.
        const std::size_t owned = SumSave::CrtAllExtracts ? SumSave::CrtAllExtracts->size() : 0;
        const int silver = Silver();
        // Both kinds are refused because the claim may either add a row or change one. The signal
        // makes the statement itself fail on the server, as a real write error would.
        for (const char* kind : {"INSERT", "UPDATE"}) {
            testsupport::Database().RunSql(std::string("CREATE TRIGGER `seven_refuse_") + kind + "` BEFORE " + kind +
                                           " ON `" + table + "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
        }
        Press(7);
        // The triggers are dropped before the next table is tried, because the next pass creates
        // them under the same names.
        for (const char* kind : {"INSERT", "UPDATE"}) {
            testsupport::Database().RunSql(std::string("DROP TRIGGER `seven_refuse_") + kind + "`");
        }
        EXPECT_TRUE(Toasted("网络链接失败"));
        EXPECT_EQ(SumSave::CrtAllExtracts ? SumSave::CrtAllExtracts->size() : 0, owned);
        // This must hold in the later passes too, where user_extract itself accepts the write and
        // only another table refuses.
        EXPECT_TRUE(RowsOf("user_extract", "useuid", uid).empty());
        EXPECT_EQ(record.progress, 6);
        EXPECT_EQ(Silver(), silver);
        EXPECT_FALSE(Claimed(7));
    }
}

TEST_F(WelfareRoad, WithoutServerTimeNoDayIsClaimed) {
    OpenHub();
    // Cleared after the hub is open, so the press itself is what meets the missing time.
    SumSave::OpenDateTime = false;
    const long long money = Money();
    Press(1);
    EXPECT_TRUE(Toasted("获取网络时间失败,请重试"));
    EXPECT_EQ(Stored()["progress"], "0");
    EXPECT_EQ(Money(), money);
}

TEST_F(WelfareRoad, TheHubOpensOnTheSevenDayTabAndTheGiftCodeTabSendsTheCodeAsTyped) {
    // Kept by the test as well as handed to the facade, so the recorded codes can be read while it
    // is registered.
    auto codes = std::make_shared<CodeRecorder>();
    MVC::AppFacade::I()->RegisterMediator(codes);
    // The destructor also runs when a failing ASSERT leaves the test early; otherwise the recorder
    // would stay registered for the tests that follow.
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

    Tap(std::string(kHub) + "/Content/Tabs/CDKEY");
    const std::string field = kTabs + "CDKEYWideget/InputField (Legacy)";
    const std::string confirm = kTabs + "CDKEYWideget/Confrim";
    ASSERT_TRUE(Shown(field));
    struct Case {
        const char* typed;
        std::vector<std::string> sent;  // every code sent so far
    };
    // An empty field sends nothing. The code with blanks around it arrives with them, as a second
    // entry, so no trimming happens on the way.
    const Case cases[] = {
        {"", {}},
        {"VIP888", {"VIP888"}},
        {" VIP888 ", {"VIP888", " VIP888 "}},
    };
    for (const Case& c : cases) {
        // Typing replaces the field's text: after VIP888 the next code sent is only the new text
        // and not both joined.
        game->driver().Type(field, c.typed);
        Tap(confirm);
        EXPECT_EQ(codes->codes, c.sent) << "[" << c.typed << "]";
    }
    EXPECT_EQ(TextAt(field + "/Text"), " VIP888 ");  // the typed text stays
    Shot("welfare-gift-code.png");
    // The gift-code tab is the third; going back and forth between the first two has made no new
    // ones.
    EXPECT_EQ(hub->ChildWidgets.size(), 3u);
}

TEST_F(WelfareRoad, DayAndWeekStagesNeedTheirVitalityComeInOrderAndArePaidOnce) {
    ServerTime("2026-12-28 10:00:00");  // a Monday
    OpenHub();
    Tap(std::string(kHub) + "/Content/Tabs/Task");
    const std::string tab = kTabs + "WelfareActivityTaskWideget";
    ASSERT_TRUE(Shown(tab));
    // The live record of the user, so a vitality written here counts for the next press without a
    // save.
    auto& data = *SumSave::WelfareActivityTask_User;
    auto stage = [&](const char* box, int i) { return game->Get<ui::Button>(tab + "/" + box + "/Award/Award" + std::to_string(i)); };
    auto bar = [&](const char* box) { return game->Get<ui::Slider>(tab + "/" + box + "/Slider")->value(); };
    // Writing the vitality does not move the bar by itself; leaving the tab and coming back draws
    // it from the record.
    auto redraw = [&] {
        Tap(std::string(kHub) + "/Content/Tabs/Sive");
        Tap(std::string(kHub) + "/Content/Tabs/Task");
    };

    // The bar moves by stages and not evenly: 19 is one short of the first stage and leaves it
    // empty, while 20 puts it at 0.068.
    data.Vitality_Day = 19;
    redraw();
    EXPECT_FLOAT_EQ(bar("DaysAward"), 0.0f);
    data.Vitality_Day = 20;
    redraw();
    EXPECT_FLOAT_EQ(bar("DaysAward"), 0.068f);

    struct Case {
        int vitality;
        int index;
        const char* toast;
        int stages;  // stored after the press
    };
    // The second case has vitality to spare and is refused for its order alone: stage 3 is pressed
    // while none is claimed. From there each claim raises the stored stage by one.
    const Case cases[] = {
        {20, 2, "活跃度不足或请按顺序领取", 0},
        {100, 3, "活跃度不足或请按顺序领取", 0},
        {100, 1, "获得：\n祝福水*1\t金币*5K\t超大瓶血药*3", 1},
        {100, 2, "获得：\n祝福水*2\t金币*1W\t超大瓶血药*5\t元宝*10", 2},
        {100, 3, "获得：\n祝福水*3\t金币*2W\t超大瓶血药*8", 3},
        {100, 4, "获得：\n书页*5\t金币*3W\t超大瓶血药*15", 4},
        {100, 5, "获得：\n元宝*15\t黑铁矿石*10\t兽皮*10\t银矿*10\t超大瓶血药*20", 5},
    };
    const long long money = Money();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        data.Vitality_Day = c.vitality;
        game->StepSeconds(3.0f);
        stage("DaysAward", c.index)->onClick.Invoke();  // a pressable button runs just this
        game->Step();
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(RowsOf("welfareactivitytask", "useruid", uid).at(0).at("DayStage"), std::to_string(c.stages));
    }
    // The gold of the first four stages is 5K, 1W, 2W and 3W, together 65000; the fifth pays no
    // gold.
    EXPECT_EQ(Money(), money + 5000 + 10000 + 20000 + 30000);
    EXPECT_FLOAT_EQ(bar("DaysAward"), 1.0f);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(stage("DaysAward", i)->interactable()) << i;  // none twice
    EXPECT_TRUE(stage("WeeksAward", 1)->interactable());

    // Enough for four of the week's stages but not for the fifth.
    data.Vitality_Week = 400;
    redraw();
    for (int i = 1; i <= 4; ++i) {
        game->StepSeconds(3.0f);
        Tap(tab + "/WeeksAward/Award/Award" + std::to_string(i));
    }
    EXPECT_TRUE(Toasted("获得：\n消费券*18\t金币*30W\t超大瓶血药*120"));
    EXPECT_EQ(RowsOf("welfareactivitytask", "useruid", uid).at(0).at("WeekStage"), "4");
    // Four stages are claimed, so the fifth is next in order and only the missing vitality can
    // refuse it.
    Tap(tab + "/WeeksAward/Award/Award5");
    EXPECT_TRUE(Toasted("活跃度不足或请按顺序领取"));
    Shot("welfare-tasks.png");

    // The claimed stages stay claimed after a restart (the same server day).
    Restart();
    ServerTime("2026-12-28 20:00:00");
    OpenHub();
    Tap(std::string(kHub) + "/Content/Tabs/Task");
    EXPECT_FALSE(stage("DaysAward", 1)->interactable());
    EXPECT_FALSE(stage("WeeksAward", 4)->interactable());
    // The refused fifth stage must not have been locked, since it can still be earned.
    EXPECT_TRUE(stage("WeeksAward", 5)->interactable());
}

TEST_F(WelfareRoad, ATaskRowShowsItsCountAndAnUnfinishedTaskSaysSo) {
    ServerTime("2026-12-28 10:00:00");
    OpenHub();
    Tap(std::string(kHub) + "/Content/Tabs/Task");
    const std::string row = kTabs + "WelfareActivityTaskWideget/TaskList/Task7";  // 2007, ten to do
    // The tab is already open, so the row has to follow the reported progress without being opened
    // again.
    for (int i = 0; i < 3; ++i) framework::ProgressHooks::Welfare(2007);
    game->Step();
    EXPECT_EQ(TextAt(row + "/Slider/Progress"), "3/10");
    // Three of ten done fills 0.3 of the bar.
    EXPECT_FLOAT_EQ(game->Get<ui::Slider>(row + "/Slider")->value(), 0.3f);
    Tap(row + "/Button");
    EXPECT_TRUE(Toasted("任务未完成"));
}

}  // namespace
