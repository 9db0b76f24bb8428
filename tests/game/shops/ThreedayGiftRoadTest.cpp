// The three-day gift as a player uses it in the headless game against the test database, on a
// fixed server clock: days claimed in order and once per server date, each claim and its reward
// one operation (a refused write of each table a day writes leaves the claim open and nothing
// paid), day 3 paid to a player who already holds VIP level 1, and the claims after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Random.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/ThreeDayLuxuryGIftVO.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"

namespace {

using namespace signin;
using Common::SumSave;

const std::string kGift = "MainCanvas/ThreedayLuxuryGift";

class ThreedayGiftRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "豪礼战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
    }
    void TearDown() override {
        Allow();
        Road::TearDown();
    }
    void ServerTime(const char* text) {
        SumSave::nowTime = engine::DateTime::ParseOrThrow(text);
        SumSave::OpenDateTime = true;
    }
    void Open() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/ThreedayLuxuryGiftBtn");
        game->Step();
        ASSERT_TRUE(Shown(kGift));
    }
    void Press(int day) {
        game->StepSeconds(3.0f);  // the last toasts gone
        Tap(kGift + "/Content/Day" + std::to_string(day) + "/Gift");
        game->Step();
    }
    std::string Label(int day) { return TextAt(kGift + "/Content/Day" + std::to_string(day) + "/Gift/Text (Legacy)"); }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    std::string StoredStage() { return RowsOf("threedayluxurygift", "useruid", uid).at(0).at("Stage"); }
    static void Refuse(const std::string& table) {
        for (const char* kind : {"INSERT", "UPDATE"}) {
            testsupport::Database().RunSql(std::string("CREATE TRIGGER `threeday_refuse_") + kind + "` BEFORE " + kind +
                                           " ON `" + table + "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
        }
    }
    static void Allow() {
        for (const char* kind : {"INSERT", "UPDATE"}) {
            testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `threeday_refuse_") + kind + "`");
        }
    }
    std::size_t Swords() const {
        return static_cast<std::size_t>(std::count_if(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(),
                                                      [](const auto& p) { return p->Name == "神环剑"; }));
    }
    std::string uid;
};

TEST_F(ThreedayGiftRoad, DaysAreClaimedInOrderOncePerServerDateAsOneOperation) {
    ServerTime("2026-03-31 10:00:00");
    Open();
    EXPECT_EQ(Label(1), "领取");
    EXPECT_EQ(Label(3), "领取");

    Press(2);
    EXPECT_EQ(LastToast(), "请先领取前一天的奖励");
    EXPECT_EQ(StoredStage(), "0");

    // A refused write of either table keeps day 1 open and pays nothing.
    for (const char* table : {"threedayluxurygift", "lao_bag_equip"}) {
        SCOPED_TRACE(table);
        Refuse(table);
        Press(1);
        Allow();
        EXPECT_EQ(LastToast(), "网络链接失败");
        EXPECT_EQ(SumSave::ThreeDayLuxuryGIftData->Stage, 0);
        EXPECT_EQ(StoredStage(), "0");
        EXPECT_EQ(Swords(), 0u);
        EXPECT_EQ(Label(1), "领取");
    }
    Press(1);
    EXPECT_EQ(LastToast(), "获得:\n 神环剑*1");
    EXPECT_EQ(Label(1), "已领取");
    EXPECT_EQ(StoredStage(), "1");
    EXPECT_EQ(Swords(), 1u);

    Press(2);
    EXPECT_EQ(LastToast(), "今日已经领取");
    EXPECT_EQ(StoredStage(), "1");

    // The next server day, a month's end passed: day 2.
    ServerTime("2026-04-01 09:00:00");
    engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(28));
    Press(2);
    EXPECT_EQ(LastToast(), "获得:百年魂环*1\n");
    EXPECT_EQ(StoredStage(), "2");

    // Day 3 pays the first recharge reward to a player who holds VIP level 1 already.
    testsupport::Database().RunSql("UPDATE `sumjournal` SET `EquityNumber` = 1 WHERE `uid` = '" + uid + "'");
    SumSave::UserBase->EquityNumberLv = 1;
    ServerTime("2026-04-02 09:00:00");
    for (const char* table : {"threedayluxurygift", "sumjournal", "lao_bag_consumables"}) {
        SCOPED_TRACE(table);
        Refuse(table);
        Press(3);
        Allow();
        EXPECT_EQ(LastToast(), "网络链接失败");
        EXPECT_EQ(StoredStage(), "2");
        EXPECT_EQ(Label(3), "领取");
    }
    Press(3);
    EXPECT_EQ(StoredStage(), "3");
    EXPECT_EQ(Label(3), "已领取");
    EXPECT_EQ(SumSave::UserBase->EquityNumberLv, 1);

    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    StopMenuBattle();
    Open();
    for (int day = 1; day <= 3; ++day) EXPECT_EQ(Label(day), "已领取") << day;
}

}  // namespace
