// Gold, military exploits, experience, yuanbao and silver against the test database: what each
// notification changes in the game state, the rows it writes, and its ledger lines.
#include <memory>
#include <string>
#include <vector>

#include "db/StatementObserver.h"
#include "engine/DeviceClock.h"
#include "game/framework/HeroHooks.h"
#include "game/model/FormatError.h"
#include "game/model/crtMaxHeroVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kNow = "2023-03-04 05:06:07";

class Currency : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        engine::DeviceClock::Set(std::make_shared<engine::FixedDeviceClock>(engine::DateTime::ParseOrThrow(kNow)));
        currencies = std::make_shared<std::vector<int>>();
        auto c = currencies;
        framework::HeroHooks::Get().updateCurrency = [c](int kind) { c->push_back(kind); };
        Bootstrap();
        EnterZone(FreshTapid(), 3);
        uid = SumSave::AccountUid();
    }
    void TearDown() override {
        engine::DeviceClock::Set(nullptr);
        CloudTest::TearDown();
    }

    Row Base() { return Query("SELECT * FROM `User_Base` WHERE `uid` = ?", {uid}).at(0); }
    std::vector<std::string> Ledger() {
        std::vector<std::string> out;
        for (const auto& row : Query("SELECT * FROM `loglist` WHERE `uid` = ? ORDER BY `id`", {uid})) {
            EXPECT_EQ(row.at("par"), "3");
            out.push_back(row.at("info"));
        }
        return out;
    }
    void SetGold(int money) { SetBalance("Money", money); }
    // A balance as signed in: the same in memory and in the row.
    void SetBalance(const std::string& column, int value) {
        auto& base = *SumSave::UserBase;
        if (column == "Money") base.Money = value;
        if (column == "Silver") base.Silver = value;
        if (column == "VIPDiamonds") base.VIPDiamonds = static_cast<float>(value);
        if (column == "MilitaryExploits") base.MilitaryExploits = value;
        Query("UPDATE `User_Base` SET `" + column + "` = ? WHERE `uid` = ?", {std::to_string(value), uid});
    }
    // Heroes in memory and in `user_base_hero` with the given levels.
    void Heroes(const std::vector<int>& levels) {
        SumSave::CrtAllHero.emplace();
        int i = 0;
        for (int lv : levels) {
            ++i;
            auto hero = NewHero("英雄" + std::to_string(i), 1, i == 1 ? 1 : 0);
            hero->Lv = lv;
            Query("INSERT INTO `user_base_hero` VALUES (0, 3, ?, ?, ?, 1, ?, 0, 1, ?)",
                  {uid, hero->HeroID, hero->Name, std::to_string(lv), std::to_string(hero->SelectPos)});
            SumSave::CrtAllHero->push_back(hero);
        }
        SumSave::crtHero = SumSave::CrtAllHero->front();
    }
    Row HeroRow(const std::string& heroId) {
        return Query("SELECT * FROM `user_base_hero` WHERE `HeroId` = ?", {heroId}).at(0);
    }

    std::string uid;
    std::shared_ptr<std::vector<int>> currencies;
};

TEST_F(Currency, GoldCapLedgerAndSign) {
    struct Case {
        int start;
        std::any body;
        int total;
        const char* line;  // the ledger text after the time; nullptr: no line
    };
    const int cap = HeroProxy::GoldCap;
    const Case cases[] = {
        {12500, -500, 12000, " 金币 -500总12000"},
        {12500, std::string("250"), 12750, " 金币 250总12750"},
        {cap - 1000, 5000, cap, " 金币 5000总1200000000"},
        {cap - 1, 2000000000, cap, " 金币 2000000000总1200000000"},  // no wrap-around at the cap
        {cap, 5, cap, nullptr},                                         // a gain at the cap: nothing
        {cap + 10, 5, cap + 10, nullptr},                          // a gain above the cap: nothing
        {cap + 10, -10, cap, " 金币 -10总1200000000"},
        {100, -300, 100, nullptr},                                 // more than is held: refused
        {300, -300, 0, " 金币 -300总0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SetGold(c.start);
        const auto before = Ledger().size();
        Send(NotiList::Add_Money, c.body);
        EXPECT_EQ(SumSave::UserBase->Money, c.total);
        EXPECT_EQ(Base().at("Money"), std::to_string(c.line ? c.total : c.start));
        const auto lines = Ledger();
        if (!c.line) {
            EXPECT_EQ(lines.size(), before);
            continue;
        }
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_EQ(lines.back(), std::string(kNow) + c.line);
    }
}

TEST_F(Currency, EveryGoldChangeRedrawsTheMenuCounter) {
    SetGold(1000);
    Send(NotiList::Add_Money, 500);
    Send(NotiList::Add_Money, -200);
    EXPECT_EQ(*currencies, (std::vector<int>(2, framework::HeroHooks::CurrencyMoney)));
    currencies->clear();
    SetGold(HeroProxy::GoldCap + 10);
    Send(NotiList::Add_Money, 5);  // a gain above the cap changes nothing, so nothing is redrawn
    EXPECT_TRUE(currencies->empty());
}

TEST_F(Currency, GoldBodyThatIsNoNumberChangesNothing) {
    SetGold(700);
    EXPECT_ANY_THROW(Send(NotiList::Add_Money, std::string("zwei")));
    EXPECT_ANY_THROW(Send(NotiList::Add_Money));
    EXPECT_EQ(SumSave::UserBase->Money, 700);
    EXPECT_TRUE(Ledger().empty());
}

TEST_F(Currency, ExploitsChangeByTheSentAmount) {
    Send(NotiList::MilitaryExploits, 42);
    Send(NotiList::MilitaryExploits, -50);  // more than is held: refused
    Send(NotiList::MilitaryExploits, -30);
    EXPECT_EQ(Base().at("MilitaryExploits"), "12");
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 12);
    EXPECT_EQ(Ledger(), (std::vector<std::string>{std::string(kNow) + " 军功 42", std::string(kNow) + " 军功 12"}));
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"战功不足"});
}

// A second process of the account changes a balance between this one's read and its write (it
// spent 100 on potions). Every balance changes by an additive statement, so both changes stay,
// and memory takes the stored sum.
TEST_F(Currency, AnotherProcesssChangeBetweenReadAndWriteStays) {
    struct Case {
        const char* column;
        const char* notification;
        std::any grant;  // +500
        std::any spend;  // -2000, more than is stored
    };
    const Case cases[] = {
        {"Money", NotiList::Add_Money, 500, -2000},
        {"MilitaryExploits", NotiList::MilitaryExploits, 500, -2000},
        {"Silver", NotiList::silverCoin, 500, -2000},
        {"VIPDiamonds", NotiList::SubtractDiamonds, std::string("-500+退还"), std::string("2000+购买")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        SetBalance(c.column, 1000);
        const std::string column = c.column;
        Query("UPDATE `User_Base` SET `" + column + "` = `" + column + "` - 100 WHERE `uid` = ?", {uid});
        Send(c.notification, c.grant);
        EXPECT_EQ(Base().at(column), "1400") << "the other process's spend stays";
        const auto held = [&]() -> double {
            const auto& base = *SumSave::UserBase;
            if (column == "Money") return base.Money;
            if (column == "Silver") return base.Silver;
            if (column == "VIPDiamonds") return base.VIPDiamonds;
            return base.MilitaryExploits;
        };
        EXPECT_EQ(held(), 1400) << "memory follows the row";
        // Memory says 1400 and the other process spends 1000 more: a spend of 2000 is refused.
        Query("UPDATE `User_Base` SET `" + column + "` = `" + column + "` - 1000 WHERE `uid` = ?", {uid});
        screens->toasts.clear();
        Send(c.notification, c.spend);
        EXPECT_EQ(Base().at(column), "400");
        EXPECT_EQ(screens->toasts.size(), 1u);
    }
}

TEST_F(Currency, ExperienceShares) {
    struct Case {
        std::vector<int> levels;
        std::int64_t amount;
        std::int64_t share;
        int statements;  // one per distinct level and experience
    };
    // Levels stay below their next step: the shares only add up.
    AddLv::NeedLvExp.fill(1000000000);
    const Case cases[] = {
        {{10, 12, 15}, 1000, 333, 3},
        {{120}, 1000, 200, 1},  // divisor 5 from level 100
        {{1, 1}, 7, 3, 1},      // the remainder is lost; both heroes in one statement
        {{2, 2, 2}, 9, 3, 1},   // three in the statement's four places
        {{3, 3, 3, 3, 3}, 10, 2, 2},  // five: four places, then one
        {{39}, 1000, 1000, 1},
        {{59, 2}, 1000, 500, 2},
        {{80, 1}, 1000, 250, 2},  // level 80: divisor 4
        {{5}, -30, -30, 1},       // a negative grant lowers the experience, never the level
        {{7, 7}, 1, 0, 0},        // a share of 0 changes nothing and writes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Heroes(c.levels);
        SumSave::crtHeroMaxs.emplace();
        SumSave::crtHeroMaxs->push_back(std::make_shared<crtMaxHeroVO>());
        int statements = 0;
        db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
            if (sql.rfind("UPDATE `user_base_hero`", 0) == 0) ++statements;
        });
        Send(NotiList::Add_Exp, std::to_string(c.amount));
        db::StatementObserver::Set(nullptr);
        EXPECT_EQ(statements, c.statements);
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            const auto& hero = (*SumSave::CrtAllHero)[i];
            EXPECT_EQ(hero->Exp, c.share);
            EXPECT_EQ(hero->Lv, c.levels[i]);
            EXPECT_EQ(HeroRow(hero->HeroID).at("Exp"), std::to_string(c.share));
        }
        // No level gained: the battle record takes the share without a rebuild.
        ASSERT_EQ(SumSave::crtHeroMaxs->size(), 1u);
        EXPECT_EQ(SumSave::crtHeroMaxs->front()->Exp, c.share);
    }
    EXPECT_TRUE(screens->toasts.empty());
}

TEST_F(Currency, SeveralLevelsInOneGrant) {
    AddLv::NeedLvExp[1] = 200;
    AddLv::NeedLvExp[2] = 300;
    AddLv::NeedLvExp[3] = 400;
    Heroes({1});
    const auto& hero = SumSave::CrtAllHero->front();
    Send(NotiList::Add_Exp, std::int64_t{600});
    EXPECT_EQ(hero->Lv, 3);
    EXPECT_EQ(hero->Exp, 100);
    EXPECT_EQ(screens->toasts, (std::vector<std::string>{"等级提升", "等级提升"}));
    const auto row = HeroRow(hero->HeroID);
    EXPECT_EQ(row.at("Lv"), "3");
    EXPECT_EQ(row.at("Exp"), "100");
    // The level-up rebuilt the battle record: one record of the new level.
    ASSERT_TRUE(SumSave::crtHeroMaxs);
    ASSERT_EQ(SumSave::crtHeroMaxs->size(), 1u);
    EXPECT_EQ(SumSave::crtHeroMaxs->front()->Lv, 3);

    // Far beyond: four levels at once from level 3 (400 + 600 + 900 + 1000 of the table).
    AddLv::NeedLvExp[4] = 600;
    AddLv::NeedLvExp[5] = 900;
    AddLv::NeedLvExp[6] = 1000;
    screens->toasts.clear();
    Send(NotiList::Add_Exp, std::int64_t{2900});
    EXPECT_EQ(hero->Lv, 7);
    EXPECT_EQ(hero->Exp, 100);
    EXPECT_EQ(screens->toasts.size(), 4u);
    EXPECT_EQ(HeroRow(hero->HeroID).at("Lv"), "7");
}

TEST_F(Currency, AZeroLevelStepDoesNotLevelForever) {
    AddLv::NeedLvExp[4] = 0;
    Heroes({4});
    Send(NotiList::Add_Exp, std::int64_t{50});
    EXPECT_EQ(SumSave::CrtAllHero->front()->Lv, 4);
    EXPECT_EQ(SumSave::CrtAllHero->front()->Exp, 50);
}

TEST_F(Currency, YuanbaoSpendWritesJournalAndTotals) {
    SetBalance("VIPDiamonds", 100);
    Send(NotiList::SubtractDiamonds, std::string("90+购买秘宝十抽奖"));
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 10);
    EXPECT_EQ(Base().at("VIPDiamonds"), "10");
    const auto journal = Query("SELECT * FROM `journal` WHERE `uid` = ?", {uid});
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].at("time"), kNow);
    EXPECT_EQ(journal[0].at("reason"), "购买秘宝十抽奖");
    EXPECT_EQ(journal[0].at("income"), "0");
    EXPECT_EQ(journal[0].at("spent"), "90");
    // No totals row before: it is made with zeros first, so the balance ends at minus the amount.
    auto totals = Query("SELECT * FROM `sumjournal` WHERE `uid` = ?", {uid});
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].at("expenditure"), "90");
    EXPECT_EQ(totals[0].at("balance"), "-90");
    EXPECT_EQ(totals[0].at("number"), "1");
    EXPECT_EQ(*currencies, std::vector<int>{framework::HeroHooks::CurrencyGold});

    // A negative amount gives yuanbao back and lowers the spent total; text after a second "+"
    // is dropped from the reason.
    Send(NotiList::SubtractDiamonds, std::string("-20+退还+多余"));
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 30);
    totals = Query("SELECT * FROM `sumjournal` WHERE `uid` = ?", {uid});
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].at("expenditure"), "70");
    EXPECT_EQ(totals[0].at("balance"), "-70");
    EXPECT_EQ(totals[0].at("number"), "2");
    EXPECT_EQ(Query("SELECT * FROM `journal` WHERE `uid` = ? ORDER BY `id`", {uid}).at(1).at("reason"), "退还");

    // An amount that is no number changes nothing.
    EXPECT_THROW(Send(NotiList::SubtractDiamonds, std::string("x+坏")), model::FormatError);
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 30);
    EXPECT_EQ(Query("SELECT * FROM `journal` WHERE `uid` = ?", {uid}).size(), 2u);
}

TEST_F(Currency, SilverGainSpendAndZero) {
    SetBalance("Silver", 1000);
    SumSave::UserSilverCount = 0;
    SumSave::DBSilverCount = 0;
    Send(NotiList::silverCoin, 300);                    // boxed
    Send(NotiList::silverCoin, std::string("-500"));    // text
    Send(NotiList::silverCoin, 0);
    EXPECT_EQ(SumSave::UserBase->Silver, 800);
    EXPECT_EQ(Base().at("Silver"), "800");
    const auto stats = Query("SELECT * FROM `silvercoinstatistics` WHERE `uid` = ?", {uid});
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].at("par"), "3");
    EXPECT_EQ(stats[0].at("overBlance"), "300");
    EXPECT_EQ(stats[0].at("expenditure"), "500");
    EXPECT_EQ(stats[0].at("balance"), "300");  // spends do not lower it
    // Only the spend raises the two silver-spending counters.
    EXPECT_EQ(SumSave::UserSilverCount, 500);
    EXPECT_EQ(SumSave::DBSilverCount, 500);
    const auto counters = Query("SELECT * FROM `user_silvercoin` WHERE `uid` = ?", {uid});
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].at("SilverCount"), "500");
    EXPECT_EQ(counters[0].at("silverCoin"), "500");
    const std::string t(kNow);
    EXPECT_EQ(Ledger(), (std::vector<std::string>{t + " 元宝 300 总 1300", t + " 元宝 -500 总 800",
                                                 t + " 元宝 0 总 800"}));
    EXPECT_EQ(*currencies, (std::vector<int>(3, framework::HeroHooks::CurrencySilverCoin)));
}

TEST_F(Currency, SilverCounterRowKeepsTheTotalWhenTheSmithyLoweredTheCounter) {
    // The smithy spent part of the counter; memory holds a stale copy, the row decides.
    Query("INSERT INTO `user_silvercoin` (`uid`, `par`, `SilverCount`, `silverCoin`) VALUES (?, 3, 10, 400)", {uid});
    SumSave::UserSilverCount = 1000;
    SumSave::DBSilverCount = 1000;
    SetBalance("Silver", 5);
    Send(NotiList::silverCoin, -5);
    const auto counters = Query("SELECT * FROM `user_silvercoin` WHERE `uid` = ?", {uid});
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0].at("SilverCount"), "15");
    EXPECT_EQ(counters[0].at("silverCoin"), "405");
    EXPECT_EQ(SumSave::UserSilverCount, 15);
    EXPECT_EQ(SumSave::DBSilverCount, 405);
}

TEST_F(Currency, BagPagesAreStored) {
    SumSave::UserBase->BagPage = 3;
    Send(NotiList::BagPageUpdate);
    EXPECT_EQ(Base().at("BagPage"), "3");
}

} // namespace
