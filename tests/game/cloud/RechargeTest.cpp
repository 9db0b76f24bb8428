// Recharges, the VIP level, the month card's daily claim, market income as a recharge and the
// redeem codes that pay them, against the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/StatementObserver.h"
#include "game/cloud/PayingPlayerTestSupport.h"
#include "game/model/User_Console.h"
#include "game/model/WingVO.h"

namespace {

using Common::SumSave;
using MVC::NotiList;
using cloudtest::Query;
using cloudtest::Sql;

class Recharge : public cloudtest::PayingPlayer {
protected:
    Recharge() : PayingPlayer("充值战士") {}
};

TEST_F(Recharge, ARechargeCreditsOnceBooksItsLedgerAndTheLevelFollows) {
    struct Case {
        int value;
        double credited;
        int level;  // the recharge level after the running total
    };
    const Case cases[] = {{99, 9900, 2}, {100, 11000, 3}, {1000, 120000, 5}};
    double total = 0;
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const double before = Diamonds();
        Send(NotiList::On_Line_Exchange, c.value);
        total += c.value;
        ++count;
        EXPECT_DOUBLE_EQ(Diamonds(), before + c.credited);
        EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, before + c.credited);
        EXPECT_EQ(Journal().at("Rechargenumber"), std::to_string(count));
        EXPECT_EQ(Journal().at("amount"), std::to_string(static_cast<int>(total)));
        EXPECT_FLOAT_EQ(SumSave::UserBase->SumRecharge, static_cast<float>(total));
        EXPECT_EQ(SumSave::UserBase->SumRechargeLv, c.level);
        EXPECT_EQ(screens->toasts.back(), "充值 <color=red>" + std::to_string(c.value) + "</color> 已完成");
    }
    EXPECT_EQ(JournalLines("线上充值"), 3u);
    SignInAgain(tapid);
    EXPECT_FLOAT_EQ(SumSave::UserBase->SumRecharge, static_cast<float>(total));
    EXPECT_EQ(SumSave::UserBase->SumRechargeLv, 5);
}

TEST_F(Recharge, ARefusedLedgerWriteCreditsNothing) {
    const double before = Diamonds();
    for (const char* when : {"INSERT", "UPDATE"}) {
        Sql(std::string("CREATE TRIGGER `test_refuse_") + when + "` BEFORE " + when +
            " ON `sumjournal` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    }
    Send(NotiList::On_Line_Exchange, 12);
    for (const char* when : {"INSERT", "UPDATE"}) Sql(std::string("DROP TRIGGER `test_refuse_") + when + "`");
    EXPECT_DOUBLE_EQ(Diamonds(), before);
    EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, before);
    EXPECT_FLOAT_EQ(SumSave::UserBase->SumRecharge, 0);
    EXPECT_EQ(JournalLines("线上充值"), 0u);
}

TEST_F(Recharge, AVipLevelIsBoughtOnceAndHoldsAfterARestart) {
    Send(NotiList::ReceiveEquity, 1);
    EXPECT_EQ(SumSave::UserBase->EquityNumberLv, 1);
    EXPECT_EQ(Journal().at("EquityNumber"), "1");
    EXPECT_EQ(Query("SELECT `EquityNumberLv` FROM `user_console` WHERE `uid` = ?", {uid}).at(0).at("EquityNumberLv"), "1");
    EXPECT_EQ(screens->alerts.back().first, "领取奖励");
    EXPECT_EQ(JournalLines("领取累充奖励+1"), 1u);
    // Level 1 again (a second client bought it meanwhile): refused, nothing granted twice.
    Send(NotiList::ReceiveEquity, 1);
    EXPECT_EQ(JournalLines("领取累充奖励+1"), 1u);
    EXPECT_EQ(screens->toasts.back(), "VIP等级已购买");
    SignInAgain(tapid);
    EXPECT_EQ(SumSave::UserBase->EquityNumberLv, 1);
}

TEST_F(Recharge, TheMonthCardPaysOncePerDayAlsoWhenAnotherClientClaimedFirst) {
    Send(NotiList::OpenMonthlyCard, 1);
    EXPECT_EQ(SumSave::MonthlyCard, 30);
    const double before = Diamonds();
    Send(NotiList::SignInMonthlyCard);
    EXPECT_DOUBLE_EQ(Diamonds(), before + 100);
    Send(NotiList::SignInMonthlyCard);
    EXPECT_DOUBLE_EQ(Diamonds(), before + 100);
    EXPECT_EQ(screens->toasts.back(), "今日奖励已领取");
    // The next day, another client was first: its claim stands and this one takes nothing.
    SumSave::nowTime = SumSave::nowTime.AddDays(1);
    Sql("UPDATE `user_card_claim` SET `day` = '" + SumSave::nowTime.DateText() + "' WHERE `uid` = '" + uid + "'");
    Send(NotiList::SignInMonthlyCard);
    EXPECT_DOUBLE_EQ(Diamonds(), before + 100);
    EXPECT_EQ(screens->toasts.back(), "今日奖励已领取");
    SignInAgain(tapid);
    EXPECT_GE(SumSave::MonthlyCard, 29);
}

TEST_F(Recharge, OfTwoClientsClaimingTheMonthCardDayAtOnceOnlyTheFirstIsPaid) {
    // The other client writes just before this one's first statement on the claim row. (Between
    // this client's two statements the other's insert would wait for this one's gap lock: the
    // server resolves that as a deadlock, and the operation's next attempt sees the other's row.)
    struct Case {
        const char* name;
        bool claimedBefore;  // a claim of an earlier day exists
    };
    const Case cases[] = {
        {"the first claim: the other client makes the row", false},
        {"a later day: the other client moves the day on", true},
    };
    Send(NotiList::OpenMonthlyCard, 1);
    ASSERT_EQ(SumSave::MonthlyCard, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Query("DELETE FROM `user_card_claim` WHERE `uid` = ?", {uid});
        if (c.claimedBefore) {
            Query("INSERT INTO `user_card_claim` VALUES (0, ?, 1, ?)", {uid, SumSave::nowTime.AddDays(-1).DateText()});
        }
        const std::string today = SumSave::nowTime.DateText();
        auto fired = std::make_shared<bool>(false);
        db::StatementObserver::Set([&, fired](std::string_view sql, const std::string_view*, std::size_t) {
            if (*fired || sql.find("UPDATE `user_card_claim`") == std::string_view::npos) return;
            *fired = true;
            if (c.claimedBefore) {
                Query("UPDATE `user_card_claim` SET `day` = ? WHERE `uid` = ?", {today, uid});
            } else {
                Query("INSERT INTO `user_card_claim` VALUES (0, ?, 1, ?)", {uid, today});
            }
        });
        const double before = Diamonds();
        const float held = SumSave::UserBase->VIPDiamonds;
        Send(NotiList::SignInMonthlyCard);
        db::StatementObserver::Set(nullptr);
        EXPECT_TRUE(*fired);
        EXPECT_EQ(screens->toasts.back(), "今日奖励已领取");
        EXPECT_DOUBLE_EQ(Diamonds(), before);
        EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, held);
        EXPECT_EQ(Query("SELECT * FROM `user_card_claim` WHERE `uid` = ?", {uid}).size(), 1u);
    }
}

TEST_F(Recharge, AMarketSaleRaisesTheRechargeTotalAndLevelAtOnce) {
    Query("INSERT INTO `onlinestores1` VALUES (0, ?, '强化石', 3, 10, 5560, '', '买家', '充值战士', 1)", {uid});
    Send(NotiList::AllOnlinSettlement);
    EXPECT_EQ(Journal().at("Rechargenumber"), "1");
    EXPECT_EQ(Journal().at("amount"), "5004");
    EXPECT_FLOAT_EQ(SumSave::UserBase->SumRecharge, 5004);
    EXPECT_EQ(SumSave::UserBase->SumRechargeLv, 8);
    EXPECT_EQ(JournalLines("坊市充值"), 1u);
}

TEST_F(Recharge, EachRedeemCodeKindThatWasRefusedNowPaysOnce) {
    struct Case {
        const char* type;
        const char* reward;  // the reward column of a per-player code
        const char* number;
        const char* toast;   // the second use
    };
    const Case cases[] = {
        {"首冲", "", "6", "礼包已失效"},       {"月卡", "", "1", "礼包已失效"},
        {"累充", "", "2", "礼包已失效"},       {"翅膀", "", "3", "礼包已失效"},
        {"日月周礼包", "", "9", "礼包已失效"}, {"礼包", "翅膀", "1", "礼包已领取"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::string code;
        if (std::string(c.reward).empty()) {
            code = SingleUseCode(c.type, c.number);
        } else {
            code = std::string("every-") + c.reward + uid.substr(0, 6);
            Query("INSERT INTO `Exchange` VALUES (0, ?, ?, ?, ?, 0, 0, '')", {c.type, code, c.reward, c.number});
        }
        Send(NotiList::MySql_Exchange, code);
        if (std::string(c.reward).empty()) {
            EXPECT_EQ(Download(code), "0");
        }
        Send(NotiList::MySql_Exchange, code);
        EXPECT_EQ(screens->toasts.back(), c.toast);
    }
    // 600 from the first recharge, 1000 from package 9 (booked as market income).
    EXPECT_DOUBLE_EQ(Diamonds(), 1600);
    EXPECT_EQ(Journal().at("Rechargenumber"), "2");  // the recharge and the yuanbao of package 9
    EXPECT_EQ(SumSave::MonthlyCard, 30);
    EXPECT_EQ(SumSave::UserBase->EquityNumberLv, 2);
    EXPECT_EQ(StoredExploits(), 1000);
    ASSERT_TRUE(SumSave::CrtAllWing);
    ASSERT_EQ(SumSave::CrtAllWing->size(), 2u);
    EXPECT_EQ(SumSave::CrtAllWing->front()->name, "月神羽翼");
    EXPECT_EQ(SumSave::CrtAllWing->back()->name, "Velmir羽");
    EXPECT_EQ(Count("wing", "uid"), 2u);
}

}  // namespace
