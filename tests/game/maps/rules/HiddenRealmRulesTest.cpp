// The hidden realm's decisions as tables: the day check, the allowance and price of entries and
// sweeps, the sweep's reward rounds, the floor moves and the panels' texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/maps/rules/HiddenRealmRules.h"
#include "game/model/Animal_Ring_VO.h"

namespace {

namespace rules = maps::rules;
using rules::FloorMove;
using rules::RealmEntry;

TEST(HiddenRealmRules, DayCheck) {
    // The argument is a code, not a yes or no: 0 means there is no time to judge by, 1 means the
    // same day, and 2 or more as well as -1 count as a new day.
    EXPECT_EQ(rules::DayCheck(0), rules::RealmDay::NoTime);
    EXPECT_EQ(rules::DayCheck(-1), rules::RealmDay::NewDay);  // never reset
    EXPECT_EQ(rules::DayCheck(1), rules::RealmDay::SameDay);
    EXPECT_EQ(rules::DayCheck(2), rules::RealmDay::NewDay);
    EXPECT_EQ(rules::DayCheck(40), rules::RealmDay::NewDay);
}

TEST(HiddenRealmRules, AllowanceAndPriceByMonthCardAndVip) {
    struct Case {
        int card, vip, allowance, price;
    };
    // The allowance is 5, plus the VIP level up to 7, plus 3 for a month card with any of the
    // positive values tried: 30 and 3 give 5 + 3 + 3 = 11. VIP 8 and 10 get no level bonus, and
    // the price is 0 at VIP 7 alone.
    for (const Case& c : std::vector<Case>{{0, 0, 5, 50},
                                           {0, 3, 8, 50},
                                           {30, 3, 11, 50},
                                           {0, 7, 12, 0},
                                           {999, 7, 15, 0},
                                           {0, 8, 5, 50},
                                           {5, 8, 8, 50},
                                           {0, 10, 5, 50}}) {
        EXPECT_EQ(rules::DailyAllowance(c.card, c.vip), c.allowance) << c.card << " " << c.vip;
        EXPECT_EQ(rules::PaidPrice(c.vip), c.price) << c.vip;
    }
}

TEST(HiddenRealmRules, EntriesFreeThenPaidThenFull) {
    // VIP 3 without a month card: 8 free, entries 9 to 13 paid, the 14th refused.
    const int allowance = rules::DailyAllowance(0, 3);
    // One row drives both rules, entry being the result of EntryKind and sweep that of SweepKind
    // for the same count.
    struct Case {
        bool time, checked;
        int used;
        RealmEntry entry, sweep;
    };
    // Paid entries run for five past the allowance, so with 8 free the counts 8 to 12 are paid and
    // 13 is full. Missing time outranks everything else, even a count of 0.
    for (const Case& c : std::vector<Case>{{true, true, 0, RealmEntry::Free, RealmEntry::Free},
                                           {true, true, 7, RealmEntry::Free, RealmEntry::Free},
                                           {true, true, 8, RealmEntry::Paid, RealmEntry::Paid},
                                           {true, true, 12, RealmEntry::Paid, RealmEntry::Paid},
                                           {true, true, 13, RealmEntry::Full, RealmEntry::Full},
                                           // A failed day check leaves only paid entries; a sweep is still free.
                                           {true, false, 0, RealmEntry::Paid, RealmEntry::Free},
                                           {true, false, 13, RealmEntry::Full, RealmEntry::Full},
                                           {false, true, 0, RealmEntry::NoTime, RealmEntry::NoTime}}) {
        EXPECT_EQ(rules::EntryKind(c.time, c.checked, c.used, allowance), c.entry) << c.used;
        // SweepKind takes no day-check flag, which is why the row with a failed check still
        // expects a free sweep.
        EXPECT_EQ(rules::SweepKind(c.time, c.used, allowance), c.sweep) << c.used;
    }
}

TEST(HiddenRealmRules, SilverAndYuanbaoTogetherPay) {
    EXPECT_TRUE(rules::CanPay(0.0f, 0, 0));  // VIP 7 pays nothing with an empty purse
    // The two balances are added and must reach the price: 20 + 30 = 50 is just enough, 19 + 30 =
    // 49 is not.
    EXPECT_TRUE(rules::CanPay(20.0f, 30, 50));
    EXPECT_FALSE(rules::CanPay(19.0f, 30, 50));
    EXPECT_TRUE(rules::CanPay(50.0f, 0, 50));
}

TEST(HiddenRealmRules, SweepRoundsAndOffer) {
    // One round for each full 50 points, the remainder dropped: 99 gives 1, and the full score of
    // 600 gives 12.
    for (const auto& [score, rounds] : std::vector<std::pair<int, int>>{{0, 0}, {49, 0}, {50, 1}, {99, 1}, {600, 12}}) {
        EXPECT_EQ(rules::SweepRounds(score), rounds) << score;
    }
    // A price of 0 leaves out the line about the charge; any change to the wording has to keep
    // both forms.
    EXPECT_EQ(rules::SweepOfferText(120, 0), "当前难度扫荡标准为120/600\n确认是否进行扫荡？");
    EXPECT_EQ(rules::SweepOfferText(120, 50), "当前难度扫荡标准为120/600\n免费次数已用完 消耗50元宝\n确认是否进行扫荡？");
}

TEST(HiddenRealmRules, FloorMovesByLevelAndWornAge) {
    struct Case {
        int floor, level, age;
        FloorMove move;
    };
    // Both conditions must hold: a level of at least 10 x floor and the age of that floor. An age
    // of 5000 does not help at level 9, nor level 50 at age 0. Floor 8 is the top, so the move is
    // ignored there whatever the level and age.
    for (const Case& c : std::vector<Case>{{1, 10, 380, FloorMove::Refused},  // 380 < 380.7
                                           {1, 10, 381, FloorMove::Moved},
                                           {1, 9, 5000, FloorMove::Refused},
                                           {1, 50, 0, FloorMove::Refused},  // no ring worn
                                           {2, 20, 688, FloorMove::Moved},
                                           {2, 20, 687, FloorMove::Refused},
                                           {3, 30, 1584, FloorMove::Moved},
                                           {3, 29, 1584, FloorMove::Refused},
                                           {7, 70, 45000, FloorMove::Moved},
                                           {8, 99, 999999, FloorMove::Ignored}}) {
        EXPECT_EQ(rules::MoveUp(c.floor, c.level, c.age), c.move) << c.floor << " " << c.level << " " << c.age;
    }
    // Going down has no level or age condition; floor 1 alone reports the bottom.
    EXPECT_EQ(rules::MoveDown(1), FloorMove::AtBottom);
    EXPECT_EQ(rules::MoveDown(2), FloorMove::Moved);
    EXPECT_EQ(rules::MoveDown(8), FloorMove::Moved);
}

TEST(HiddenRealmRules, FloorTexts) {
    struct Case {
        int floor;
        const char* need;
    };
    // The text shows the age without its fraction: floor 1 needs 380.7 and prints 380, so MoveUp
    // refuses 380 and accepts 381. Floor 2 likewise prints 687 but first lets 688 through.
    for (const Case& c : std::vector<Case>{{1, "开启下一层需求:Lv >= 10 单体魂龄 >= 380"},
                                           {2, "开启下一层需求:Lv >= 20 单体魂龄 >= 687"},
                                           {3, "开启下一层需求:Lv >= 30 单体魂龄 >= 1584"},
                                           {7, "开启下一层需求:Lv >= 70 单体魂龄 >= 45000"}}) {
        EXPECT_EQ(rules::FloorNeedText(c.floor), c.need);
    }
    EXPECT_EQ(rules::FloorInfoText(4), "当前困魔境层级 4 层");
}

TEST(HiddenRealmRules, WornMaximumAge) {
    Animal_Ring_VO a;
    a.InitialGrow = 300;
    Animal_Ring_VO b;
    b.InitialGrow = 1200;
    // No rings gives 0, the age with which MoveUp refuses to leave floor 1.
    EXPECT_EQ(rules::MaxWornAge({}), 0);
    // Null entries are skipped, and the largest InitialGrow wins rather than the sum, which would
    // be 1500.
    EXPECT_EQ(rules::MaxWornAge({&a, nullptr, &b}), 1200);
}

TEST(HiddenRealmRules, DropAndEntryTexts) {
    const std::string head = "生肖boss掉落\n<color=red>1级 </color><color=yellow>鼠 神环</color>\n";
    // Floor 1 has the lowest material as its main drop, so only the next better one follows as a
    // small chance.
    EXPECT_EQ(rules::RealmDropText(1, 1), head + "可获得 魂料\n小概率获得 十年魂料");
    // From here on the small chances name the material one step below the main drop and then the
    // one above it.
    EXPECT_NE(rules::RealmDropText(3, 2).find("可获得 十年魂料\n小概率获得 魂料\n小概率获得 百年魂料"), std::string::npos);
    EXPECT_NE(rules::RealmDropText(5, 12).find("可获得 百年魂料\n小概率获得 十年魂料\n小概率获得 千年魂料"),
              std::string::npos);
    // The second argument is the zodiac position counted from 1: 1 is the rat and 3 the tiger.
    const std::string info = rules::RealmInfoText(2, 3);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(info.rfind("困魔境2层之<color=red>寅虎</color>\n基础掉落\n黑铁矿石、书页、兽皮、银矿等各种材料\n\n生肖boss掉落", 0), 0u);
    // Compares the ending by byte length, which suits the multi-byte text. The info must be at
    // least as long as the ending, or the subtraction wraps round and substr throws.
    EXPECT_EQ(info.substr(info.size() - std::string("\n进入时常:5分钟").size()), "\n进入时常:5分钟");

    struct Case {
        int used, allowance;
        const char* text;
    };
    // The same bounds as EntryKind: with 5 free, counts 5 to 9 offer a paid entry, and at 10 the
    // total replaces the fraction.
    for (const Case& c : std::vector<Case>{{0, 5, "今日进入0/5"},
                                           {4, 5, "今日进入4/5"},
                                           {5, 5, "今日进入5/5\n再次进入付费50元宝"},
                                           {9, 5, "今日进入9/5\n再次进入付费50元宝"},
                                           {10, 5, "今日进入总次数已满(10)"}}) {
        EXPECT_EQ(rules::EntryCountText(c.used, c.allowance), c.text) << c.used;
    }
}

}  // namespace
