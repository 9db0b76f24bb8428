// The idle-period, hang-rate, recharge-total and sign-in rows: read at sign-in, written when they
// change, and back after a restart.
#include <memory>
#include <set>
#include <string>

#include "game/model/Bag_Base_VO.h"
#include "game/model/Hang_VO.h"
#include "game/model/data_books_vo.h"
#include "game/model/SignInVO.h"
#include "game/model/UserBaseVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class PlayerRows : public CloudTest {
protected:
    void SignIn(const std::string& tapid) {
        Bootstrap();
        EnterZone(tapid);
    }
    void Restart(const std::string& tapid) {
        Unregister();
        SumSave::ResetForTests();
        Register();
        SignIn(tapid);
    }
    static std::vector<Row> Rows(const char* table, const char* key) {
        return Query(std::string("SELECT * FROM `") + table + "` WHERE `" + key + "` = ?", {SumSave::AccountUid()});
    }
};

TEST_F(PlayerRows, TheIdlePeriodAndTheHangRatesComeBackAfterARestart) {
    const std::string tapid = FreshTapid();
    SignIn(tapid);
    // The first sign-in makes the player's idle row with no period pending.
    ASSERT_TRUE(SumSave::CrtHang);
    EXPECT_EQ(SumSave::CrtHang->pos, 0);
    ASSERT_EQ(Rows("user_HangUp", "uid").size(), 1u);
    ASSERT_TRUE(SumSave::CrtHangs);
    EXPECT_TRUE(SumSave::CrtHangs->empty());

    SumSave::CrtHang->pos = 7;
    SumSave::CrtHang->time = "2030-05-06 07:08:09";
    Send(NotiList::RefreshMysqlHang);
    for (const auto& [region, number] : {std::pair{7, 120}, std::pair{2, 45}}) {
        auto rate = std::make_shared<Hang_VO>();
        rate->id = region;
        rate->number = number;
        Send(NotiList::CrateHang, rate);
    }
    auto raised = std::make_shared<Hang_VO>();
    raised->id = 7;
    raised->number = 300;
    Send(NotiList::RefreshHang, raised);

    Restart(tapid);
    ASSERT_EQ(Rows("user_HangUp", "uid").size(), 1u);
    EXPECT_EQ(SumSave::CrtHang->pos, 7);
    EXPECT_EQ(SumSave::CrtHang->time, "2030-05-06 07:08:09");
    ASSERT_TRUE(SumSave::CrtHangs);
    ASSERT_EQ(SumSave::CrtHangs->size(), 2u);
    EXPECT_EQ((*SumSave::CrtHangs)[0]->id, 7);
    EXPECT_EQ((*SumSave::CrtHangs)[0]->number, 300);
    EXPECT_EQ((*SumSave::CrtHangs)[1]->id, 2);
    EXPECT_EQ((*SumSave::CrtHangs)[1]->number, 45);

    // A row lost on the server is made again by the next write, so the period is not lost.
    Query("DELETE FROM `user_HangUp` WHERE `uid` = ?", {SumSave::AccountUid()});
    Send(NotiList::RefreshMysqlHang);
    const auto rows = Rows("user_HangUp", "uid");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("pos"), "7");
    EXPECT_EQ(rows[0].at("time"), "2030-05-06 07:08:09");
}

TEST_F(PlayerRows, TheRechargeTotalGivesTierAndVipLevelAtSignIn) {
    struct Case {
        const char* what;
        bool row;
        int amount;
        int equity;
        float sum;
        int tier;
    };
    const Case cases[] = {
        {"no row: all 0", false, 0, 0, 0, 0},
        {"648 paid in: tier 5", true, 648, 3, 648, 5},
        {"5 paid in: tier 0", true, 5, 1, 5, 0},
        {"20000 paid in: tier 10", true, 20000, 9, 20000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tapid = FreshTapid();
        SignIn(tapid);
        const std::string uid = SumSave::AccountUid();
        Query("DELETE FROM `sumjournal` WHERE `uid` = ?", {uid});
        if (c.row) {
            Query("INSERT INTO `sumjournal` VALUES (0, ?, 0, 0, 0, 0, 0, ?, ?)",
                  {uid, std::to_string(c.amount), std::to_string(c.equity)});
        }
        Restart(tapid);
        ASSERT_TRUE(SumSave::UserBase);
        EXPECT_EQ(SumSave::UserBase->SumRecharge, c.sum);
        EXPECT_EQ(SumSave::UserBase->SumRechargeLv, c.tier);
        EXPECT_EQ(SumSave::UserBase->EquityNumberLv, c.equity);
    }
}

TEST_F(PlayerRows, SignInChangesAreWrittenAndReadBack) {
    const std::string tapid = FreshTapid();
    SignIn(tapid);
    ASSERT_TRUE(SumSave::UserSignIn);
    for (const auto& [name, day] : {std::pair{NotiList::Refresh_User_SignIn, 3}, std::pair{NotiList::Read_Crate_SignIn, 4}}) {
        SCOPED_TRACE(name);
        SumSave::UserSignIn->time = "2030-01-0" + std::to_string(day);
        SumSave::UserSignIn->ReceiveDay = day;
        SumSave::UserSignIn->ConsecutiveDay = day + 1;
        SumSave::UserSignIn->UseExp = 10 * day;
        Send(name);
        Restart(tapid);
        ASSERT_TRUE(SumSave::UserSignIn);
        EXPECT_EQ(SumSave::UserSignIn->time, "2030-01-0" + std::to_string(day));
        EXPECT_EQ(SumSave::UserSignIn->ReceiveDay, day);
        EXPECT_EQ(SumSave::UserSignIn->ConsecutiveDay, day + 1);
        EXPECT_EQ(SumSave::UserSignIn->UseExp, 10 * day);
        EXPECT_EQ(Rows("usersignininfo", "useuid").size(), 1u);
    }
}

TEST_F(PlayerRows, TheHandbookIsMadeFromThePagesAtTheFirstSignInAndReadBackAfter) {
    const std::string tapid = FreshTapid();
    SignIn(tapid);
    ASSERT_TRUE(SumSave::user_books && SumSave::DB_Books);
    std::size_t names = 0;
    std::set<std::string> distinct;
    for (const auto& [page, list] : *SumSave::DB_Books) {
        names += list.size();
        distinct.insert(list.begin(), list.end());
    }
    ASSERT_GT(names, 0u);
    const data_books_vo& made = *SumSave::user_books;
    EXPECT_EQ(made.keyValuePairs.size(), distinct.size());  // a name on two pages counts once
    ASSERT_EQ(made.list_bags.size(), names);
    EXPECT_EQ(made.list_bags.front()->Name, "魔血项链");
    EXPECT_EQ(made.list_bags.front()->quality, 7);
    // Completed from the catalogue: Dc2 5 x 150 / 100 = 7, x (7 x 10 + 100) / 100 = 11.
    EXPECT_EQ(made.list_bags.front()->StdMode, "Necklace");
    EXPECT_EQ(made.list_bags.front()->baseDc2, 11);
    const auto rows = Rows("user_books", "useuid");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].at("books_lv").starts_with("魔血项链 0;魔血手镯 0;")) << rows[0].at("books_lv");

    // A level changed on the server, with a second part of the same name: the first one wins.
    Query("UPDATE `user_books` SET `books_lv` = CONCAT('魔血项链 4;', `books_lv`) WHERE `useuid` = ?",
          {SumSave::AccountUid()});
    Restart(tapid);
    ASSERT_EQ(Rows("user_books", "useuid").size(), 1u);
    ASSERT_TRUE(SumSave::user_books);
    EXPECT_EQ(SumSave::user_books->keyValuePairs.find("魔血项链")->second, 4);
    EXPECT_EQ(SumSave::user_books->keyValuePairs.size(), distinct.size());
    EXPECT_EQ(SumSave::user_books->list_bags.size(), names);

    // A feed changes a level and an item's rolled value; "刷新图鉴" writes both, and they come back.
    SumSave::user_books->keyValuePairs.find("魔血手镯")->second = 2;
    SumSave::user_books->list_bags.front()->dc2 = 9;
    Send(NotiList::Refresh_Books);
    Restart(tapid);
    EXPECT_EQ(SumSave::user_books->keyValuePairs.find("魔血项链")->second, 4);
    EXPECT_EQ(SumSave::user_books->keyValuePairs.find("魔血手镯")->second, 2);
    EXPECT_EQ(SumSave::user_books->list_bags.front()->dc2, 9);
    EXPECT_EQ(SumSave::user_books->list_bags.size(), names);
}

}  // namespace
