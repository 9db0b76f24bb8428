// The gift packages paid by redeem codes, against the server: each reward lands once with its
// rows, a package this client cannot make keeps its code, and a refused write of any table the
// package writes lands nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/cloud/PayingPlayerTestSupport.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/StditemsVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/WingVO.h"

namespace {

using Common::SumSave;
using MVC::NotiList;
using cloudtest::Query;
using cloudtest::Sql;

// The helpers look at a reward from two sides: Held, Gems, Treasures and Medals count what the
// game holds in memory, while StoredCount and StoredMedals read the database. A test needs both to
// notice a reward that reached only one of them.
class GiftPackage : public cloudtest::PayingPlayer {
protected:
    GiftPackage() : PayingPlayer("礼包战士") {}

    // A single-use code of the package `number`.
    std::string Code(const std::string& number) { return SingleUseCode("日月周礼包", number); }
    // Adds up all stacks of the name, skipping null entries; a list not yet loaded counts as 0.
    int Held(const std::string& name) {
        int count = 0;
        if (SumSave::CrtAllConsumables) {
            for (const auto& s : *SumSave::CrtAllConsumables) {
                if (s && s->name == name) count += s->number;
            }
        }
        return count;
    }
    // The count of a stack in the stored bag ("name,kind,count,auto;" pieces).
    int StoredCount(const std::string& name) {
        // The player must already have a bag row, since at(0) throws without one.
        const std::string bag = Query("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {uid}).at(0).at("value");
        const auto at = bag.find(name + ",");
        if (at == std::string::npos) return 0;
        // Skips the name and its comma, then finds the comma that ends the kind. For "金条,1,10,0;"
        // the text after it is "10,0;", and stoi stops at the next comma and returns 10.
        const auto kind = bag.find(',', at + name.size() + 1);
        return std::stoi(bag.substr(kind + 1));
    }
    // A missing list counts as 0, so a test can compare counts before and after without first
    // checking that the list exists.
    std::size_t Gems() { return SumSave::CrtGems ? SumSave::CrtGems->size() : 0; }
    std::size_t Treasures() { return SumSave::CrtAllExtracts ? SumSave::CrtAllExtracts->size() : 0; }
    // The medals in the stored equipment bag (one list text per player).
    std::size_t StoredMedals() {
        std::size_t n = 0;
        for (const auto& row : Query("SELECT `value` FROM `lao_bag_equip` WHERE `userid` = ?", {uid})) {
            const std::string& text = row.at("value");
            // Counts how often the name occurs in the text, so two medals in one bag give 2.
            // Searching on from at + 1 cannot count a medal twice, because the name does not
            // overlap itself.
            for (auto at = text.find("极速勋章"); at != std::string::npos; at = text.find("极速勋章", at + 1)) ++n;
        }
        return n;
    }
    std::size_t Medals() {
        if (!SumSave::CrtAllBag) return 0;
        return static_cast<std::size_t>(std::count_if(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(),
                                                       [](const auto& b) { return b && b->Name == "极速勋章"; }));
    }
};

// Redeems one code, then sends it again and signs in anew. Amounts are checked both right after
// the payment and after the sign-in, so a reward shown but not stored, or stored twice, fails the
// test.
TEST_F(GiftPackage, ADayPackagePaysEachRewardOnceAndHoldsAfterARestart) {
    const std::string code = Code("1");
    Send(NotiList::MySql_Exchange, code);
    EXPECT_EQ(Download(code), "0");
    EXPECT_DOUBLE_EQ(Diamonds(), 600);
    EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, 600);
    EXPECT_EQ(Query("SELECT * FROM `journal` WHERE `uid` = ? AND `reason` = '坊市充值'", {uid}).size(), 1u);
    EXPECT_EQ(Held("金条"), 10);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 20);
    EXPECT_EQ(StoredExploits(), 20);
    ASSERT_FALSE(screens->alerts.empty());
    // Title and text are compared whole, so the order of the rewards, the line breaks and the
    // uneven spaces are all part of what is expected.
    EXPECT_EQ(screens->alerts.back(), (std::pair<std::string, std::string>{
                                          "日礼包6推广", "\n 获得 元宝 * 600\n获得 金条 * 10\n获取 战功 20"}));
    EXPECT_EQ(Count("user_lib", "uid"), 1u);

    // Taken before the second send: a spent code may show a toast but must not add an alert, as an
    // alert announces a payment.
    const auto alerts = screens->alerts.size();
    Send(NotiList::MySql_Exchange, code);
    EXPECT_EQ(screens->toasts.back(), "礼包已失效");
    EXPECT_EQ(screens->alerts.size(), alerts);
    SignInAgain(tapid);
    // Still 10 and not 20, so the second send left the stored bag alone too.
    EXPECT_EQ(StoredCount("金条"), 10);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 20);
    EXPECT_FLOAT_EQ(SumSave::UserBase->SumRecharge, 600);
}

TEST_F(GiftPackage, AWeekPackageMakesGemsAndDrawsTreasuresOfItsLevel) {
    // One treasure of level 2 in the catalogue, none owned: the second draw adds experience to
    // the one the first made.
    auto only = std::make_shared<UserExtractVO>();
    only->name = "破军符";
    only->type = 2;
    only->needLv = 2;
    // Replaces the whole catalogue with the one treasure and starts the player with an empty list,
    // so that every draw has a single possible result.
    SumSave::CrtDbExtracts.emplace(SumSave::List<UserExtractVO>{only});
    SumSave::CrtAllExtracts.emplace();
    const std::string name = only->name;
    const auto gems = Gems();
    Send(NotiList::MySql_Exchange, Code("5"));

    const auto gemRows = Query("SELECT * FROM `user_gem` WHERE `useruid` = ?", {uid});
    ASSERT_EQ(gemRows.size(), 3u);
    // The slot differs from gem to gem, so it is checked as a range from 1 to 12, while the other
    // columns are fixed. herouid equals the account's uid, as the new gems are on no hero.
    for (const auto& row : gemRows) {
        EXPECT_EQ(row.at("lv"), "3");
        EXPECT_EQ(row.at("pos"), "3");
        EXPECT_EQ(row.at("herouid"), uid);
        const int slot = std::stoi(row.at("index"));
        EXPECT_TRUE(slot >= 1 && slot <= 12) << slot;
    }
    EXPECT_EQ(Gems(), gems + 3);
    const auto treasures = Query("SELECT * FROM `user_extract` WHERE `useuid` = ?", {uid});
    // Two draws of the same treasure leave one row: the repeat shows up as extractExp 10 and not
    // as a second row.
    ASSERT_EQ(treasures.size(), 1u);
    EXPECT_EQ(treasures[0].at("extractname"), name);
    EXPECT_EQ(treasures[0].at("extractExp"), "10");
    EXPECT_EQ(Held("消费劵"), 100);
    EXPECT_DOUBLE_EQ(Diamonds(), 3800);
    EXPECT_EQ(StoredExploits(), 300);
    ASSERT_FALSE(screens->alerts.empty());
    EXPECT_EQ(screens->alerts.back().first, "周礼包38推广");
    const std::string& text = screens->alerts.back().second;
    // Only the treasure's line is searched for, not the whole text as in the day package's test.
    // The level in it comes from the catalogue entry made above.
    EXPECT_NE(text.find("\n获取 2级 秘宝 <color=red>" + name + "</color>"), std::string::npos) << text;
    EXPECT_NE(text.find("级"), std::string::npos);
}

// All three packages are redeemed by one account, so the balances build up from case to case. In
// Case, yuanbao and exploits are what the package adds, while wings is the number of wings owned
// after it.
TEST_F(GiftPackage, EachOneTimePackagePaysItsMedalOnce) {
    struct Case {
        const char* package;
        double yuanbao;
        int exploits;
        std::size_t wings;
        const char* text;
    };
    const Case cases[] = {
        {"9", 1000, 1000, 0, "\n 获得 元宝 * 1000\n 获得 装备 * 极速勋章\n获取 战功 1000"},
        {"10", 3800, 2000, 0, "\n 获得 元宝 * 3800\n任选4阶秘宝\n 获得 装备 * 极速勋章\n获取 战功 2000"},
        {"11", 9800, 2000, 1, "\n 获得 元宝 * 9800\n获取 <color=red>月神羽翼 * 1</color>\n 获得 装备 * 极速勋章\n获取 战功 2000"},
    };
    // Matched to the cases by index, so a new case needs its title at the same position.
    const char* titles[] = {"唯一礼包60推广", "唯一礼包128推广", "唯一礼包328推广"};
    double yuanbao = 0;
    int exploits = 0;
    std::size_t medals = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.package);
        const std::string code = Code(c.package);
        Send(NotiList::MySql_Exchange, code);
        // Running totals to compare the balances with. Diamonds go 1000, 4800, 14600 and exploits
        // 1000, 3000, 5000, with one more medal each time; a package paid twice would break the
        // sum at once.
        yuanbao += c.yuanbao;
        exploits += c.exploits;
        ++medals;
        EXPECT_EQ(Download(code), "0");
        ASSERT_FALSE(screens->alerts.empty());
        EXPECT_EQ(screens->alerts.back(), (std::pair<std::string, std::string>{titles[i], c.text}));
        EXPECT_EQ(Medals(), medals);
        EXPECT_EQ(StoredMedals(), medals);
        EXPECT_DOUBLE_EQ(Diamonds(), yuanbao);
        EXPECT_EQ(StoredExploits(), exploits);
        if (c.wings > 0) {
            ASSERT_TRUE(SumSave::CrtAllWing);
            ASSERT_EQ(SumSave::CrtAllWing->size(), c.wings);
            EXPECT_EQ(SumSave::CrtAllWing->front()->name, "月神羽翼");
            EXPECT_EQ(Count("wing", "uid"), c.wings);
        }
        // Taken once: the same code again pays nothing.
        const auto alerts = screens->alerts.size();
        Send(NotiList::MySql_Exchange, code);
        EXPECT_EQ(screens->toasts.back(), "礼包已失效");
        EXPECT_EQ(screens->alerts.size(), alerts);
        EXPECT_EQ(Medals(), medals);
    }
    // The medals are stored pieces of the top quality, read back at the next sign-in.
    SignInAgain(tapid);
    // The bag is asked for again after the sign-in, before its pieces are counted and their
    // quality is read.
    Send(NotiList::Bag_Instance);
    EXPECT_EQ(Medals(), 3u);
    for (const auto& piece : *SumSave::CrtAllBag) {
        if (piece && piece->Name == "极速勋章") {
            EXPECT_EQ(piece->quality, 7);
        }
    }
    EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, yuanbao);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits);
}

// A package is paid whole or not at all. Package 9 also holds diamonds, which could be paid
// without the medal, yet the balance stays 0. Download gives "1" for a code still usable and "0"
// for a spent one, so the player can redeem it later.
TEST_F(GiftPackage, APackageThisClientCannotMakeKeepsItsCode) {
    // 13 and "x" are no packages; 9 holds a medal this catalogue has lost.
    std::erase_if(*SumSave::AllDbStditems, [](const auto& item) { return item && item->Name == "极速勋章"; });
    for (const char* number : {"13", "x", "9"}) {
        SCOPED_TRACE(number);
        const std::string code = Code(number);
        Send(NotiList::MySql_Exchange, code);
        EXPECT_EQ(screens->toasts.back(), "无效输入");
        EXPECT_EQ(Download(code), "1");
    }
    EXPECT_DOUBLE_EQ(Diamonds(), 0);
    EXPECT_EQ(Medals(), 0u);
    EXPECT_TRUE(screens->alerts.empty());
}

// Runs the payment once per table with writes to that table refused. Package 5 reaches the gem,
// treasure and consumable tables, package 11 the wing and equipment ones. As no case may leave
// anything behind, each can expect plain zeros although all share one account.
TEST_F(GiftPackage, ARefusedWriteOfAnyTableLandsNothingAndKeepsTheCode) {
    struct Case {
        const char* package;
        const char* table;
    };
    const Case cases[] = {{"5", "Exchange"},       {"5", "journal"},  {"5", "sumjournal"},
                          {"5", "User_Base"},      {"5", "loglist"},  {"5", "user_gem"},
                          {"5", "user_extract"},   {"5", "user_lib"}, {"5", "lao_bag_consumables"},
                          {"11", "wing"},          {"11", "lao_bag_equip"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.package) + " " + c.table);
        // The code is made before writes are refused, since it has to exist for the package to be
        // tried at all.
        const std::string code = Code(c.package);
        const auto alerts = screens->alerts.size();
        const auto gems = Gems();
        const auto treasures = Treasures();
        // Both kinds of write are refused, so the case does not depend on whether the package adds
        // a row to the table or changes one.
        cloudtest::RefuseWrites(c.table, {"INSERT", "UPDATE"});
        Send(NotiList::MySql_Exchange, code);
        // Lifted before the checks, so that the next case can make its code and refuse a different
        // table.
        cloudtest::AllowWrites({"INSERT", "UPDATE"});
        EXPECT_EQ(Download(code), "1");
        EXPECT_DOUBLE_EQ(Diamonds(), 0);
        EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, 0);
        EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 0);
        EXPECT_EQ(StoredExploits(), 0);
        EXPECT_EQ(Held("消费劵"), 0);
        // Memory is compared with the counts taken before the send, and the tables below with
        // zero: a failed write must not leave a gem or treasure on screen that has no row.
        EXPECT_EQ(Gems(), gems);
        EXPECT_EQ(Treasures(), treasures);
        EXPECT_EQ(Count("user_gem", "useruid"), 0u);
        EXPECT_EQ(Count("user_extract", "useuid"), 0u);
        EXPECT_EQ(Count("wing", "uid"), 0u);
        // No list and an empty list both mean that no wing was given.
        EXPECT_TRUE(!SumSave::CrtAllWing || SumSave::CrtAllWing->empty());
        EXPECT_EQ(Medals(), 0u);
        EXPECT_EQ(StoredMedals(), 0u);
        EXPECT_EQ(screens->alerts.size(), alerts);
    }
}

}  // namespace
