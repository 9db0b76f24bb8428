/*
 * Covers the quota battle of a field map: how elapsed time turns into earned monsters, which kind
 * spawns next, what the row texts show, where a monster stands and which record it gets. A kind
 * earns its number once per full period, a period being its time plus one second, and kills and
 * monsters still standing use that up. Where a kind is drawn, a scripted source supplies the draw,
 * so it must be installed before the call under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/maps/rules/ScriptedDraws.h"
#include "game/maps/rules/MapQuota.h"
#include "game/model/MonsterVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"

namespace {

using namespace maps::rules;

using mapstest::Scripted;

// Names the kinds by position, so a text or answer can be matched to its index. In maps of several
// kinds the last entry plays the boss, and the three lists must have equal length.
user_map_setting_state_vo Map(std::vector<int> numbers, std::vector<int> times, std::vector<int> kills) {
    user_map_setting_state_vo s;
    for (std::size_t i = 0; i < numbers.size(); ++i) s.monster_names.push_back("kind" + std::to_string(i));
    s.monster_numbers = std::move(numbers);
    s.monster_times = std::move(times);
    s.crt_numbers = std::move(kills);
    return s;
}

// Without the tycoon flag the cap is the longest time plus one: 5000 s with times 600 and 900
// becomes 901, just enough for one period of the slowest kind. With the flag the cap is 28800 s,
// and a negative elapsed time passes through unchanged.
TEST(MapQuotaTest, ElapsedTimeIsCapped) {
    struct Case {
        int elapsed;
        std::vector<int> times;
        bool tycoon;
        int capped;
    };
    for (const Case& c : std::vector<Case>{{5000, {600, 900}, false, 901},
                                          {300, {600, 900}, false, 300},
                                          {40000, {600, 900}, true, 28800},
                                          {20000, {600}, true, 20000},
                                          {-1, {600}, false, -1}}) {
        EXPECT_EQ(CapElapsed(c.elapsed, c.times, c.tycoon), c.capped) << c.elapsed;
    }
    EXPECT_EQ(Earned(10, 600, 901), 10);  // 901 / 601: one period
    EXPECT_EQ(Earned(10, 900, 901), 10);
}

TEST(MapQuotaTest, QuotaRuleAsATable) {
    struct Case {
        const char* what;
        // onField has one entry per ordinary kind and none for the boss, so it is one shorter than
        // the other lists.
        std::vector<int> numbers, times, kills, onField;
        int elapsed;
        int drawn;  // the ordinary kind drawn
        int answer;
    };
    // With a time of 299 a period is 300 s. At 3600 s the first kind has earned 3 x 12 = 36, so 36
    // kills fill it, while the boss has earned 1 x (3600 / 3600) = 1 and is chosen. At 300 s the
    // boss has earned 1 x (300 / 3600) = 0, so a full ordinary kind leads to -1.
    const std::vector<Case> cases = {
        {"clock just restarted: nothing is open", {3, 1}, {299, 3599}, {0, 0}, {0}, 0, 0, -1},
        {"one period of 300 s: 3 earned, 2 killed, none on the field", {3, 1}, {299, 3599}, {2, 0}, {0}, 300, 0, 0},
        {"the one left stands on the field and the boss is not earned yet", {3, 1}, {299, 3599}, {2, 0}, {1}, 300, 0,
         -1},
        {"full, and the boss kind not earned yet", {3, 1}, {299, 3599}, {3, 0}, {0}, 300, 0, -1},
        {"full kind, boss earned once its period is over", {3, 1}, {299, 3599}, {36, 0}, {0}, 3600, 0, 1},
        {"the drawn kind is full, an earlier kind is open", {3, 3, 1}, {299, 299, 3599}, {0, 3, 0}, {0, 0}, 300, 1, 0},
        {"everything used up", {3, 3, 1}, {299, 299, 3599}, {3, 3, 1}, {0, 0}, 300, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Map(c.numbers, c.times, c.kills);
        // Lives for one pass of the loop only, so a draw left over from one row cannot reach the
        // next.
        Scripted draw{c.drawn};
        EXPECT_EQ(ObtainState(s, c.elapsed, true, c.onField), c.answer);
    }
}

TEST(MapQuotaTest, OneKindMapsAndFreeMode) {
    // A lone kind is not treated as the boss that must wait; it is chosen directly, in free mode
    // too as long as its number reaches 5.
    auto single = Map({5}, {299}, {0});
    EXPECT_EQ(ObtainState(single, 300, true, {}), 0);  // nothing drawn
    EXPECT_EQ(ObtainState(single, 0, false, {}), 0);
    auto small = Map({4}, {299}, {0});
    EXPECT_EQ(ObtainState(small, 0, false, {}), -1);
    auto mixed = Map({4, 6, 7, 1}, {1, 1, 1, 1}, {0, 0, 0, 0});
    // The draw is a position among the candidates and not a kind index: candidates are 1 and 2, so
    // position 1 means kind 2.
    Scripted draw{1};
    EXPECT_EQ(ObtainState(mixed, 0, false, {}), 2);  // candidates 1 and 2; the boss kind never
}

TEST(MapQuotaTest, MonsterLineTexts) {
    // At 3600 s kind 0 shows 10 x (3600 / 1800) - 4 = 16, and at 0 s it keeps its kills as -4. In
    // free mode the number alone decides: 4 shows 0 and 5 shows 99999.
    auto s = Map({10, 4, 5}, {1799, 60, 60}, {4, 0, 0});
    EXPECT_EQ(MonsterLineText(s, 0, 3600, true), "kind0 剩余 16");
    EXPECT_EQ(MonsterLineText(s, 0, 0, true), "kind0 剩余 -4");
    EXPECT_EQ(MonsterLineText(s, 1, 0, false), "kind1 剩余 0");
    EXPECT_EQ(MonsterLineText(s, 2, 0, false), "kind2 剩余 99999");
}

TEST(MapQuotaTest, AnchorsFillFirstWithFewest) {
    std::vector<int> counts(5, 0);
    std::vector<int> chosen;
    // SelectPos only picks; the caller has to raise the count. Ties go to the lowest index, so
    // after one round over five anchors the sixth pick is 0 again.
    for (int i = 0; i < 6; ++i) {
        const int a = SelectPos(counts);
        chosen.push_back(a);
        counts[static_cast<std::size_t>(a)] += 1;
    }
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    // Nine on every anchor counts as full, and callers must be ready for -1 before using the
    // result as an index.
    EXPECT_EQ(SelectPos({9, 9, 9, 9, 9}), -1);
}

TEST(MapQuotaTest, BossRecordsDoubleAndMultiply) {
    MonsterVO m;
    m.Name = "骷髅王";
    m.show_name = "骷髅精灵";
    m.Dc = 10;
    m.Dcmax = 20;
    m.Ac = 5;
    m.Mac = 6;
    m.HIT = 7;
    m.Exp = 100;
    m.HP = 500;
    m.ATTACK_SPD = 61;
    m.WalkStep = 3;
    // The record swaps Name and show_name. Attack speed and experience are multiplied by 1.5 with
    // the fraction dropped: 61 gives 91. The range is ten times WalkStep.
    const auto plain = MonsterRecord(m, false);
    EXPECT_EQ(plain->Name, "骷髅精灵");
    EXPECT_EQ(plain->show_name, "骷髅王");
    EXPECT_EQ(plain->AttackSpeed, 91);
    EXPECT_EQ(plain->Exp, 150);
    EXPECT_EQ(plain->MaxHP, 500);
    EXPECT_EQ(plain->attack_range, 30);
    EXPECT_EQ(plain->monsterTypes, MonsterTypes::Nothing);
    // A boss doubles damage, defence and hit, takes 20 times the health (500 to 10000) and 50
    // times the experience (100 to 5000), not the 1.5 of a plain monster.
    const auto boss = MonsterRecord(m, true);
    EXPECT_EQ(boss->Damage, 40);
    EXPECT_EQ(boss->Def, 10);
    EXPECT_EQ(boss->Hit, 14);
    EXPECT_EQ(boss->Exp, 5000);
    EXPECT_EQ(boss->MaxHP, 10000);
    EXPECT_EQ(boss->CritDamage, 300);
    EXPECT_EQ(boss->monsterTypes, MonsterTypes::Boss);
}

TEST(MapQuota, TheAutoMapSwitchOfAMapIsItsPlaceInTheMapList) {
    EXPECT_EQ(AutoMapKey(0), "AutoMapPlayer0");
    // The gap at 4 separates map number from list position: map 5 sits at position 3, and map 4
    // gives -1.
    const std::vector<int> indexes{1, 2, 3, 5};
    EXPECT_EQ(AutoMapPosition(indexes, 1), 0);  // the first map, numbered 1, is the first toggle
    EXPECT_EQ(AutoMapPosition(indexes, 5), 3);
    EXPECT_EQ(AutoMapPosition(indexes, 4), -1);
    EXPECT_EQ(AutoMapPosition({}, 1), -1);
}

}  // namespace
