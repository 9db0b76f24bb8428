// The experience curves of heroes and pets.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/heroes/rules/AddLv.h"

namespace {

class LevelTables : public testing::Test {
protected:
    void SetUp() override { AddLv::ResetTables(); }
    void TearDown() override { AddLv::ResetTables(); }
};

TEST_F(LevelTables, HeroLookups) {
    const std::pair<int, std::int64_t> cases[] = {
        {0, 100},           {1, 200},          {5, 900},           {9, 6000},
        {45, 240000000},    {47, 240000000},   {51, 4600000000LL}, {59, 24500000000LL},
        {60, 8000000000LL}, {69, 836500000000LL}, {89, 33836500000000LL}, {90, 39500000000LL},
        {91, 39500000000LL}, {500, 39500000000LL},
    };
    for (const auto& [level, need] : cases) EXPECT_EQ(AddLv::LV(level), need) << "level " << level;
}

TEST_F(LevelTables, PetLookups) {
    const std::pair<int, std::int32_t> cases[] = {
        {0, 2}, {1, 5}, {9, 130}, {10, 8000}, {49, 430000000}, {50, 440000000}, {60, 440000000},
    };
    for (const auto& [level, need] : cases) EXPECT_EQ(AddLv::Pet_Lv(level), need) << "level " << level;
    // From level 10 on the pet curve repeats the hero curve.
    for (int level = 10; level <= 50; ++level) EXPECT_EQ(AddLv::Pet_Lv(level), AddLv::LV(level)) << level;
}

// The callers' level-up: while the experience reaches the need of the current level, the need is
// paid and the level rises; the top level keeps rising on the last entry.
TEST_F(LevelTables, LevelUpsFollowTheCurve) {
    auto levelUp = [](int& level, std::int64_t& exp) {
        while (exp >= AddLv::LV(level)) {
            exp -= AddLv::LV(level);
            ++level;
        }
    };
    int level = 1;
    std::int64_t exp = 200 + 300 + 399;
    levelUp(level, exp);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(exp, 399);

    level = 90;
    exp = 3 * 39500000000LL + 5;
    levelUp(level, exp);
    EXPECT_EQ(level, 93);
    EXPECT_EQ(exp, 5);
}

TEST_F(LevelTables, OverwrittenEntriesLastUntilReset) {
    AddLv::NeedLvExp[3] = 7;
    AddLv::Need_Pet_Lv[3] = 8;
    EXPECT_EQ(AddLv::LV(3), 7);
    EXPECT_EQ(AddLv::Pet_Lv(3), 8);
    AddLv::ResetTables();
    EXPECT_EQ(AddLv::LV(3), 400);
    EXPECT_EQ(AddLv::Pet_Lv(3), 20);
}

} // namespace
