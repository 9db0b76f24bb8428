// The festival shop against the test database: closed without a festival, opened from the hall
// with its dialog during one, exchanges of gold, a piece of equipment and a title each paying
// and granting as one operation (a refused write of each table it writes leaves rows and memory
// as they were), a count that cannot be paid changing nothing, an owned title refused before
// anything is spent, and what was exchanged still there after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "support/TestDatabase.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

const std::string kHall = "MainCanvas/服务中心";
const std::string kShop = "MainCanvas/FestivalActivityPanels";
const std::string kRows = kShop + "/Content/list/Viewport/Content";
const std::string kPopup = kShop + "/packageOffect";

// Each test starts with a new player in the menu. The helpers drive the shop through the screen,
// while Refuse and Allow make the database reject writes to one table and State captures what must
// not change then.
class FestivalShopRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "节日战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        // Read after the player exists, because State looks up the player's rows by this id.
        uid = SumSave::UserBase->uid;
    }
    // A test that stops between Refuse and Allow would leave its triggers in the database and make
    // later tests fail, so they are dropped here too. IF EXISTS lets this pass when there are
    // none.
    void TearDown() override {
        for (const char* kind : {"INSERT", "UPDATE", "DELETE"}) {
            testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `festival_refuse_") + kind + "`");
        }
        Road::TearDown();
    }
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    // Changes the value in memory only. In these tests 1 keeps the shop closed, while 0 and 2 open
    // it under different titles.
    void Festival(int value) { SumSave::MysqlUser->Dispose.Activity = value; }
    // Clears the pending drops first, so the notification settles just this one into the bag. The
    // number may be negative to take items away.
    void Give(const std::string& name, int number) {
        SumSave::UserConsumables.clear();
        Common::Addition::DropBag(name, number, 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    // Returns the first stack of that name, or 0 when there is none.
    int Held(const std::string& name) const {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->name == name) return s->number;
        }
        return 0;
    }
    // Asserts nothing about the shop, because the closed case takes the same path and expects it
    // not to appear.
    void OpenFromTheHall() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
        game->Step();
        Tap(kHall + "/Buttons/festivalactivity");
        game->Step();
    }
    // The row opens the popup, so the popup must be closed before the call. It stays open after a
    // failed exchange, and the caller has to cancel it before the next one.
    void Exchange(int row, const std::string& count) {
        Tap(kRows + "/FestivalItem" + std::to_string(row));
        game->Step();
        game->driver().Type(kPopup + "/InputField", count);
        Tap(kPopup + "/Button");
        game->Step();
    }
    // A trigger handles one kind of write, hence three of them; the SIGNAL makes the statement
    // fail before the row changes. Their names do not contain the table, so only one table can be
    // refused at a time, and Allow must run before the next Refuse.
    static void Refuse(const std::string& table) {
        for (const char* kind : {"INSERT", "UPDATE", "DELETE"}) {
            testsupport::Database().RunSql(std::string("CREATE TRIGGER `festival_refuse_") + kind + "` BEFORE " + kind +
                                           " ON `" + table + "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
        }
    }
    static void Allow() {
        for (const char* kind : {"INSERT", "UPDATE", "DELETE"}) {
            testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `festival_refuse_") + kind + "`");
        }
    }
    // The player's rows of the tables an exchange writes, and what memory holds of them.
    std::string State() const {
        // Rows and memory go into one string, so a single comparison catches a half-done exchange
        // on either side: a row written without its payment, or a bag changed without its row.
        std::string text;
        for (const auto& [table, key] : std::vector<std::pair<const char*, const char*>>{
                 {"User_Base", "uid"}, {"lao_bag_consumables", "userid"}, {"lao_bag_equip", "userid"}, {"user_title", "uid"}}) {
            for (const auto& row : RowsOf(table, key, uid)) {
                for (const auto& [column, value] : row) text += column + "=" + value + ",";
                text += "\n";
            }
        }
        const auto& base = *SumSave::UserBase;
        return text + "gold " + std::to_string(base.Money) + " silver " + std::to_string(base.Silver) + " exploits " +
               std::to_string(base.MilitaryExploits) + " 月饼 " + std::to_string(Held("月饼")) + " bag " +
               std::to_string(SumSave::CrtAllBag->size()) + " titled " +
               std::to_string(称号中心::CheckTitle("Quorvane守卫"));
    }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    std::string uid;
};

TEST_F(FestivalShopRoad, WithoutAFestivalTheShopStaysClosed) {
    Festival(1);
    OpenFromTheHall();
    EXPECT_TRUE(Toasted("活动未开启/已结束"));
    EXPECT_FALSE(Shown(kShop));

    // The value 0 counts as open and gives the dialog its general title.
    Festival(0);
    OpenFromTheHall();
    ASSERT_TRUE(Shown(kShop));
    EXPECT_EQ(TextAt("MainCanvas/Alert/bg/titleText"), "活动");
}

TEST_F(FestivalShopRoad, EachExchangeIsOneOperationAgainstEveryTableItWrites) {
    Festival(2);
    // 2000 月饼 cover all three exchanges below, and the 100 silver are spent by the title.
    Give("月饼", 2000);
    Send(NotiList::silverCoin, 100);
    OpenFromTheHall();
    ASSERT_TRUE(Shown(kShop));
    EXPECT_EQ(TextAt("MainCanvas/Alert/bg/titleText"), "中秋活动");
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    game->Step();
    EXPECT_EQ(TextAt(kRows + "/FestivalItem2/frame/resultinfo"), "金币*1000000");

    // The tables are those the exchange writes; each is refused in turn before the exchange is
    // allowed to succeed.
    struct Case {
        int row;
        const char* count;
        std::vector<const char*> tables;
        const char* done;
    };
    // The costs are 2 * 20 = 40, 500 and 999 月饼. The title also writes User_Base, where its silver
    // is taken from.
    const Case cases[] = {
        {2, "2", {"User_Base", "lao_bag_consumables"}, "兑换 金币*1000000 * 2 成功"},
        {4, "1", {"lao_bag_equip", "lao_bag_consumables"}, "兑换 屠龙*1 * 1 成功"},
        {5, "1", {"user_title", "User_Base", "lao_bag_consumables"}, "兑换 Quorvane守卫*1 * 1 成功"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        const std::string before = State();
        // Whichever write fails, those made before it in the same exchange must be undone too, or
        // State would differ from before.
        for (const char* table : c.tables) {
            SCOPED_TRACE(table);
            Refuse(table);
            Exchange(c.row, c.count);
            // Lifted straight after the exchange, so the triggers are gone before the next table
            // is refused.
            Allow();
            EXPECT_EQ(LastToast(), "网络链接失败");
            EXPECT_EQ(State(), before);
            EXPECT_TRUE(Shown(kPopup));
            // The failed exchange leaves the popup open, and the next round has to start from the
            // row again.
            Tap(kPopup + "/Cancel");
            game->Step();
        }
        // The same exchange without a trigger goes through, which shows that the refusals alone
        // had stopped it.
        Exchange(c.row, c.count);
        EXPECT_TRUE(Toasted(c.done));
        EXPECT_NE(State(), before);
        EXPECT_FALSE(Shown(kPopup));
    }
    // 461 月饼 remain, so the failed attempts cost nothing.
    EXPECT_EQ(Held("月饼"), 2000 - 40 - 500 - 999);
    EXPECT_EQ(SumSave::UserBase->Silver, 0);
    EXPECT_TRUE(称号中心::CheckTitle("Quorvane守卫"));
    const auto sword = std::find_if(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(),
                                    [](const auto& p) { return p->Name == "屠龙"; });
    EXPECT_NE(sword, SumSave::CrtAllBag->end());

    // The title is owned now: refused before anything is spent. 100 月饼 cannot pay 50 each for
    // three 金条 bundles: nothing happens, and the popup stays.
    const std::string owned = State();
    Exchange(5, "1");
    EXPECT_EQ(LastToast(), "已拥有此称号");
    EXPECT_EQ(State(), owned);
    Tap(kPopup + "/Cancel");
    game->Step();
    // Gives the difference and not the target: 461 held and -361 given leave 100.
    Give("月饼", -Held("月饼") + 100);
    const std::string shortOf = State();
    const auto toasts = game->driver().Toasts().size();
    // Three bundles would cost 150 with 100 held. This refusal shows no toast, so the number of
    // toasts is compared instead of the last text.
    Exchange(0, "3");
    EXPECT_EQ(State(), shortOf);
    EXPECT_EQ(game->driver().Toasts().size(), toasts);
    EXPECT_TRUE(Shown(kPopup));
    EXPECT_EQ(TextAt(kPopup + "/needinfo"), "兑换金条*5 消耗 月饼 * 150");

    // An exploits row exchanges once whatever count is typed, and the field shows 1 again.
    const int exploits = SumSave::UserBase->MilitaryExploits;
    Tap(kPopup + "/Cancel");
    game->Step();
    Exchange(3, "3");
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + 100);
    // One exchange takes 40 of the 100 月饼; three would have cost 120, more than is held.
    EXPECT_EQ(Held("月饼"), 60);

    // Signing in again loads the player anew, so these checks cover what was stored and not what
    // memory still held.
    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    EXPECT_EQ(Held("月饼"), 60);
    EXPECT_TRUE(称号中心::CheckTitle("Quorvane守卫"));
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + 100);
}

}  // namespace
