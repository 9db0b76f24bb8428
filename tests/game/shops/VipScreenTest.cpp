// The VIP screen's month-card view as a player uses it in the headless game against the test
// database: the day's claim pays its yuanbao and its gold once; a second press the same day and a
// claim whose row the server refuses pay neither.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kVip = "MainCanvas/EquityPanels";

class VipScreen : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "月卡战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
        MVC::AppFacade::I()->SendNotification(NotiList::OpenMonthlyCard, 1);
        ASSERT_EQ(SumSave::MonthlyCard, 30);
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/EquityPanelsBtn");
        game->Step();
        ASSERT_TRUE(Shown(kVip));
        Tap(std::string(kVip) + "/bg/tabs/month");
        game->Step();
    }
    void Claim() {
        game->StepSeconds(3.0f);  // the last toasts gone
        Tap(std::string(kVip) + "/bg/btn_list/receive");
        game->Step();
    }
    long long Gold() { return std::stoll(RowsOf("User_Base", "uid", uid).at(0).at("Money")); }
    double Yuanbao() { return std::stod(RowsOf("User_Base", "uid", uid).at(0).at("VIPDiamonds")); }

    std::string uid;
};

TEST_F(VipScreen, TheMonthCardsDayPaysItsYuanbaoAndGoldOnce) {
    const long long gold = Gold();
    const double yuanbao = Yuanbao();
    Claim();
    ASSERT_TRUE(Shown(kDialogOk));
    Tap(kDialogOk);
    game->Step();
    EXPECT_EQ(Gold(), gold + 1000000);
    EXPECT_DOUBLE_EQ(Yuanbao(), yuanbao + 100);

    Claim();
    EXPECT_TRUE(Toasted("今日奖励已领取"));
    EXPECT_FALSE(Shown(kDialogOk));
    EXPECT_EQ(Gold(), gold + 1000000);
    EXPECT_EQ(SumSave::UserBase->Money, gold + 1000000);
    EXPECT_DOUBLE_EQ(Yuanbao(), yuanbao + 100);
}

TEST_F(VipScreen, AClaimWhoseRowTheServerRefusesPaysNothing) {
    const long long gold = Gold();
    const double yuanbao = Yuanbao();
    for (const char* kind : {"INSERT", "UPDATE"}) {
        testsupport::Database().RunSql(std::string("CREATE TRIGGER `card_refuse_") + kind + "` BEFORE " + kind +
                                       " ON `user_card_claim` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    }
    Claim();
    for (const char* kind : {"INSERT", "UPDATE"}) {
        testsupport::Database().RunSql(std::string("DROP TRIGGER `card_refuse_") + kind + "`");
    }
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(Shown(kDialogOk));
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(SumSave::UserBase->Money, gold);
    EXPECT_DOUBLE_EQ(Yuanbao(), yuanbao);
    EXPECT_TRUE(RowsOf("user_card_claim", "uid", uid).empty());
    // The day is still there to take.
    Claim();
    ASSERT_TRUE(Shown(kDialogOk));
    EXPECT_EQ(Gold(), gold + 1000000);
}

}  // namespace
