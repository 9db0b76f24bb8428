// The service hall's and the office hall's decisions as tables of cases: the guild's levels,
// skill levels and donations, the material shop's refusals, the limited-time titles' prices,
// skill training, the thrones' and the fate temple's texts, and the office hall's costs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/Condition_VO.h"
#include "game/model/GHVO.h"
#include "game/model/PetLvVO.h"
#include "game/model/SkillVO.h"
#include "game/model/mysdVO.h"
#include "game/service/rules/FateTempleRules.h"
#include "game/service/rules/GuildRules.h"
#include "game/service/rules/MaterialShopRules.h"
#include "game/service/rules/OfficeHallRules.h"
#include "game/service/rules/SkillTrainingRules.h"
#include "game/service/rules/ThroneRules.h"
#include "game/service/rules/TimeTitleRules.h"

namespace {

// Runs the hall rules as plain calls on hand-built rows and compares prices, refusals and texts
// with fixed answers. Row fills a Condition_VO by position, and each rule reads the fields in its
// own sense: the material shop takes Level as the daily limit and stone as the stage needed, while
// a donation takes BossPoint as the gain per unit. A swapped argument therefore compiles and
// changes the meaning. The tests share no state, but several of them change one object step by
// step, so the order of lines inside a test matters.
Condition_VO Row(int level, int stone, int money, int silver, int bossPoint, int maxCount) {
    Condition_VO r;
    r.Level = level;
    r.stone = stone;
    r.money = money;
    r.Silver = silver;
    r.BossPoint = bossPoint;
    r.MaxCount = maxCount;
    return r;
}

TEST(GuildRules, SkillLevelFollowsTheContributionUpToTheGuildLevelsCap) {
    struct Case {
        int lv;
        std::int64_t contribution;
        int skill;
    };
    // One skill level per 1000 contribution, rounded down and capped by guild level: 25000 gives
    // 25 at guild level 5 but stops at 15 at level 2. 999 gives 0, and a negative contribution
    // also ends at 0.
    for (const Case& c : {Case{2, 25000, 15}, Case{5, 25000, 25}, Case{1, 999, 0}, Case{7, 1000000, 40}, Case{1, -5000, 0}}) {
        GHVO g;
        g.lv = c.lv;
        service::rules::guild::SkillBuff(g, c.contribution, {500, 1, 10, 10, 10, 10, 20});
        EXPECT_EQ(g.skillbuff, c.skill) << c.lv << " " << c.contribution;
        EXPECT_EQ(g.hp, c.skill * 500);
        EXPECT_EQ(g.damage, c.skill * 20);
    }
    // A level outside 1-7 keeps the skill level it had.
    GHVO odd;
    odd.lv = 8;
    odd.skillbuff = 3;
    // The bonuses are still worked out from the kept level: hit is 3 times 1.
    service::rules::guild::SkillBuff(odd, 90000, {500, 1, 10, 10, 10, 10, 20});
    EXPECT_EQ(odd.skillbuff, 3);
    EXPECT_EQ(odd.hit, 3);
}

TEST(GuildRules, DonationsCostAndGainIn64BitsAndRefuseInOrder) {
    const Condition_VO row = Row(0, 1, 10000, 1, 10, 0);
    // 10000 gold a unit times 1'000'000'000 units is far beyond 32 bits, so a narrower product
    // would wrap and might let the donation through.
    const auto big = service::rules::guild::DonationOf(row, 1, 1'000'000'000);
    EXPECT_EQ(big.cost, 10'000'000'000'000LL);
    EXPECT_EQ(service::rules::guild::DonationRefusal(1'000'000'000, 1, big, 2'000'000'000, 0), "金币不足");
    EXPECT_EQ(service::rules::guild::DonationRefusal(-1, 1, service::rules::guild::DonationOf(row, 1, -1), 0, 0), "请输入正整数");
    // Kind 2 pays in silver: 3 units cost 3 times 1 and gain 3 times 10.
    const auto silver = service::rules::guild::DonationOf(row, 2, 3);
    EXPECT_EQ(silver.cost, 3);
    EXPECT_EQ(silver.gain, 30);
    EXPECT_EQ(service::rules::guild::DonationRefusal(3, 2, silver, 0, 2), "元宝不足");
    // Zero units pass, although the refusal text asks for a positive whole number; only the
    // negative count is turned away.
    EXPECT_EQ(service::rules::guild::DonationRefusal(0, 1, service::rules::guild::DonationOf(row, 1, 0), 0, 0), "");
    EXPECT_FALSE(service::rules::guild::Units("abc"));
    EXPECT_FALSE(service::rules::guild::Units(""));
    EXPECT_EQ(service::rules::guild::Units("12"), 12);
    // Text that is no number gives an empty optional, while -3 comes back as -1, so a caller can
    // tell the two apart.
    EXPECT_EQ(service::rules::guild::Units("-3"), -1);
}

TEST(GuildRules, EmptyPlacesWaitAndTheRankTextListsThree) {
    std::vector<std::shared_ptr<mysdVO>> members{std::make_shared<mysdVO>()};
    members[0]->name = "甲";
    members[0]->attack = 500;
    EXPECT_EQ(service::rules::guild::PlaceName(members, 1), "甲");
    // Places count from 1. A place on the board without a member shows the waiting text, but place
    // 4 lies off the board and gives an empty string.
    EXPECT_EQ(service::rules::guild::PlaceName(members, 2), "虚位以待");
    EXPECT_EQ(service::rules::guild::PlaceName(members, 4), "");
    const std::string text = service::rules::guild::RankText(500, members);
    EXPECT_NE(text.find("当前 自己 500"), std::string::npos);
    EXPECT_NE(text.find("\n第二 虚位以待  0 \n"), std::string::npos);
    EXPECT_EQ(service::rules::guild::ExpNeed(1), 3000);
    EXPECT_EQ(service::rules::guild::ExpNeed(7), 999999999);
    EXPECT_EQ(service::rules::guild::ExpNeed(0), 0);
}

TEST(MaterialShopRules, TheDailyLimitTheStageAndThePurseRefuseInTheirOrder) {
    namespace shop = service::rules::materialshop;
    const shop::Good& gu = *shop::Find("ItemGu");
    const Condition_VO row = Row(10, 3, 20000, 0, 0, 0);
    // The last two flags are the exemption of the top spender and the stage being reached; either
    // one lifts the stage refusal.
    const shop::Balance rich{1'000'000'000, 0, false, true};
    struct Case {
        int counter, number;
        shop::Balance balance;
        const char* why;
    };
    // The limit is 10: 7 bought plus 3 passes, 7 plus 4 is too many, and a counter already at 10
    // gets its own text. Two pieces cost 40000, so 39999 gold falls one short.
    for (const Case& c : {Case{7, 3, rich, ""}, Case{7, 4, rich, "超出最大购买次数"},
                          Case{10, 1, rich, "达到今日购买上限,或签到重置购买次数"},
                          Case{0, 1, {1'000'000'000, 0, false, false}, "未达到转生要求"},
                          Case{0, 1, {1'000'000'000, 0, true, false}, ""}, Case{0, 2, {39999, 0, false, true}, "金币不足,购买失败"}}) {
        EXPECT_EQ(shop::Refusal(gu, row, c.counter, c.number, c.balance), c.why) << c.counter << " " << c.number;
    }
    const shop::Good& bars = *shop::Find("MoneyItem");
    // These bars are paid in silver: 3 times 10 is 30 against a balance of 29. The row's zero
    // limit does not refuse them, nor does the missing gold.
    EXPECT_EQ(shop::Refusal(bars, Row(0, 0, 1000000, 10, 0, 0), 0, 3, {0, 29, false, false}), "元宝不足,购买失败");
    EXPECT_EQ(shop::SliderMax(*shop::Find("Itemhcjz"), Row(0, 0, 0, 0, 0, 0)), 10);
    EXPECT_EQ(shop::SliderMax(gu, Row(0, 0, 0, 0, 0, 0)), 999);
    EXPECT_EQ(shop::SureText(3, 20000, "金币"), "购买3个      60000金币");
    EXPECT_EQ(shop::Description(gu, row, 7), "战鼓碎片\n\n需要开启3次转生\n第一神豪无需转生\n今日已购7/10");
}

TEST(TimeTitleRules, SevenDaysHaveTheirOwnPriceAndCodeEightNeedsNoPermanentBigSpender) {
    namespace timed = service::rules::timetitles;
    EXPECT_EQ(timed::Total("2", 7, 30), 100);
    // Six days cost 6 times 30, more than the 100 for seven, so the total must not be taken as
    // days times price.
    EXPECT_EQ(timed::Total("2", 6, 30), 180);
    EXPECT_EQ(timed::Total("4", 7, 40), 300);
    EXPECT_EQ(timed::Total("8", 7, 100), 700);
    EXPECT_EQ(timed::Days(0.0f), 1);
    EXPECT_EQ(timed::Refusal("8", 100, 99, true), "元宝不足,购买失败");
    // The balance is checked first: with 99 the same buyer is told about the silver, and only with
    // enough does the permanent title count.
    EXPECT_EQ(timed::Refusal("8", 100, 100, true), "已拥有永久神豪,不需要浪费元宝");
    EXPECT_EQ(timed::Refusal("7", 0, 100, false), "-");
    // The class changes the factor: 20 becomes 400 for class 1 and 300 for class 2.
    EXPECT_EQ(timed::Bonus("4", "20", 1), "增加至400保底攻击");
    EXPECT_EQ(timed::Bonus("4", "20", 2), "增加至300保底攻击");
}

TEST(SkillTrainingRules, BreakthroughPricesBatchPointsAndCapRepair) {
    namespace training = service::rules::training;
    SkillVO s;
    s.L4Train = 50;
    s.L6Train = 95;
    s.expLv = 3;
    s.exp = 50;
    EXPECT_EQ(training::Tips(s), "突破");
    // At level 3 the next threshold is L4Train, and exp 50 has reached it, so a breakthrough is
    // due. This level has a fixed price, unlike level 5 below.
    const auto fixed = training::Breakthrough(s, Row(9, 20, 50000, 0, 100, 1));
    EXPECT_EQ(fixed.exploits, 2000);
    EXPECT_EQ(fixed.fragments, 1000);
    EXPECT_EQ(fixed.gold, 5000000);
    s.expLv = 5;
    const auto grown = training::Breakthrough(s, Row(9, 20, 50000, 0, 100, 1));
    EXPECT_EQ(grown.exploits, 600);
    EXPECT_EQ(grown.fragments, 120);
    EXPECT_EQ(grown.gold, 50000);
    s.exp = 90;
    // Level 5 is measured against L6Train: 95 minus 90 leaves room for 5 points. In the next call
    // 300 exploits at 100 each pay for only 3, and the smaller number wins.
    EXPECT_EQ(training::BatchPoints(s, 1'000'000, 100), 5);
    EXPECT_EQ(training::BatchPoints(s, 300, 100), 3);
    s.expLv = 9;
    EXPECT_EQ(training::Tips(s), "Max");
    SkillVO old;
    old.maxUpgradeLv = 3;
    old.expLv = 5;
    // A cap below the level reached is raised above it: level 5 gives 6 and level 8 gives 9.
    training::RepairCap(old);
    EXPECT_EQ(old.maxUpgradeLv, 6);
    old.maxUpgradeLv = 3;
    old.expLv = 8;
    training::RepairCap(old);
    EXPECT_EQ(old.maxUpgradeLv, 9);
}

TEST(OfficeHallRules, CapCostsRingNeedsPetCostsAndTransferPrices) {
    namespace office = service::rules::office;
    SkillVO s;
    s.Power = 40;
    s.MaxPower = 60;
    s.maxUpgradeLv = 3;
    EXPECT_EQ(office::CapCost(s), 50);
    s.maxUpgradeLv = 5;
    EXPECT_EQ(office::CapCost(s), 150);
    SkillVO high;
    high.L1Train = 5000;
    high.L10Train = 100000;
    high.expLv = 10;
    EXPECT_EQ(office::CapCost(high), 25000);
    EXPECT_EQ(office::RingInfo(8, "麻痹戒指"), "升级需要5130 麻痹碎片");
    EXPECT_EQ(office::RingInfo(9, "麻痹戒指"), "已满级");
    // An unknown ring still gets a price, but the fragment name stays empty.
    EXPECT_EQ(office::RingInfo(0, "别的"), "升级需要10 ");
    PetLvVO current;
    current.hp = 3;
    PetLvVO pending;
    pending.hp = 3;
    pending.healHp = 2;
    // Each point costs the value it starts from: three hp points from 3 cost 3, 4 and 5. Two
    // healHp points from 0 cost 0 and 1, doubled, for 14 in all.
    EXPECT_EQ(office::PetCost(current, pending), 3 + 4 + 5 + 2 * (0 + 1));
    EXPECT_EQ(office::PetLimit(4), 0);
    EXPECT_EQ(office::PetLimit(10), 200);
    // The price falls by 10 per vip level from 100 and stops at 0, so 12 does not go negative.
    // Level 7 is free although 8 pays 20, so the table is not a steady slope.
    for (const auto& [vip, price] : std::vector<std::pair<int, int>>{{0, 100}, {6, 40}, {7, 0}, {8, 20}, {10, 0}, {12, 0}}) {
        EXPECT_EQ(office::TransferPrice(vip), price) << vip;
    }
    EXPECT_EQ(office::ClassLabel(4), "物理近战");
    EXPECT_EQ(office::PetFragment(2), "白虎碎片");
}

TEST(ThroneAndFateRules, KeysRefusalsAndTexts) {
    EXPECT_EQ(service::rules::thrones::KeyOf(2), "第一法师");
    EXPECT_EQ(service::rules::thrones::KeyOf(4), "");
    EXPECT_EQ(service::rules::thrones::Shortfall(1), "攻击力不足");
    // The higher attack is passed before the lower one, but the text prints them low to high: 30,
    // 10 becomes 10 - 30.
    const std::string text = service::rules::thrones::Text({"甲", 30, 10}, {"乙", 0, 0}, {"丙", 5, 1});
    EXPECT_NE(text.find("<color=yellow>甲</color>\n\n <color=red>攻击 10 - 30</color>"), std::string::npos);
    EXPECT_EQ(service::rules::fate::SeatTitle(2), "命运二号");
    EXPECT_NE(service::rules::fate::Text({"a", "b", "c"}).find("三号宝座：c "), std::string::npos);
}

}  // namespace
