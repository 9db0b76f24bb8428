/*
 * Checks the numbers behind a stage battle: which races a mode uses, the records built from base
 * monsters, the climb from floor to floor, the waits and texts, the world boss rewards and the
 * cells where monsters may appear. Most rules map inputs straight to a result. Counting kills is
 * the exception: it changes the floor passed in, and its returned step tells the caller whether to
 * change floor or bring the boss. The spawn rules work in two steps, first building a grid and
 * then removing the cells that standing units cover.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "game/maps/rules/StageRules.h"
#include "game/model/MonsterVO.h"
#include "game/model/crtMaxHeroVO.h"

namespace {

namespace rules = maps::rules;

TEST(StageRules, RacesByMode) {
    struct Case {
        int mode, ordinary, boss;
    };
    // The ordinary race is not always the mode number: 10, 13 and 14 map to 13, 14 and 10. For
    // most rows the boss race is the ordinary one times 100 plus 99, as 13 gives 1399. Mode 77 has
    // boss race 0 and 88 has 8888, and modes such as 0 or 178 use the races of mode 1.
    for (const Case& c : std::vector<Case>{{1, 1, 199},
                                           {9, 9, 999},
                                           {10, 13, 1399},
                                           {13, 14, 1499},
                                           {14, 10, 1099},
                                           {16, 16, 1699},
                                           {77, 77, 0},
                                           {88, 88, 8888},
                                           {0, 1, 199},
                                           {178, 1, 199},
                                           {179, 1, 199}}) {
        const auto r = rules::RacesOf(c.mode);
        EXPECT_EQ(r.ordinary, c.ordinary) << c.mode;
        EXPECT_EQ(r.boss, c.boss) << c.mode;
    }
}

TEST(StageRules, BossRecordsDoubleAndMultiply) {
    MonsterVO m;
    m.Name = "骷髅精灵";
    m.show_name = "骷髅精灵王";
    m.HP = 152;
    m.Exp = 224;
    m.Dc = 7;
    m.Dcmax = 14;
    m.Ac = 5;
    m.HIT = 3;
    m.WalkStep = 2;
    // Health is 152 x 20 = 3040 and experience 224 x 10 = 2240; the upper damage, defence and hit
    // are doubled. Name and show_name change places.
    const auto boss = rules::StageMonsterRecord(m, true, 2);
    EXPECT_EQ(boss->MaxHP, 3040);
    EXPECT_EQ(boss->Exp, 2240);
    EXPECT_EQ(boss->Damage, 28);
    EXPECT_EQ(boss->DefMin, 10);
    EXPECT_EQ(boss->Hit, 6);
    EXPECT_EQ(boss->CritRate, 30);
    EXPECT_EQ(boss->Name, "骷髅精灵王");
    EXPECT_EQ(boss->show_name, "骷髅精灵");
    EXPECT_EQ(boss->attack_range, 20);
    EXPECT_EQ(boss->monsterTypes, MonsterTypes::Boss);
    // The mode changes only the type checked here: the boss of mode 88 is a Zodiac.
    EXPECT_EQ(rules::StageMonsterRecord(m, true, 88)->monsterTypes, MonsterTypes::Zodiac);
    const auto plain = rules::StageMonsterRecord(m, false, 2);
    EXPECT_EQ(plain->MaxHP, 152);
    EXPECT_EQ(plain->CritDamage, 200);
    EXPECT_EQ(plain->monsterTypes, MonsterTypes::Nothing);
}

// A region of three floors, 50 kills a floor from a start of 0: floors 1 and 2 pass on, the last
// asks for the boss at every kill from its 50th on.
TEST(StageRules, KillsClimbTheFloorsToTheBoss) {
    rules::StageFloor f;
    int changes = 0;
    int bossCalls = 0;
    for (int kill = 1; kill <= 160; ++kill) {
        // The arguments after the floor are the quota, the start number, the number of floors and
        // the mode. mapCount counts from 0, so with three floors 2 is the last.
        const auto step = rules::CountKill(f, 50, 0, 3, 2);
        changes += step.floorChanged ? 1 : 0;
        bossCalls += step.spawnBoss ? 1 : 0;
        if (kill == 50) {
            EXPECT_EQ(f.mapCount, 1);
        }
        if (kill == 100) {
            EXPECT_EQ(f.mapCount, 2);
        }
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(bossCalls, 11);  // kills 150 to 160
    // The last floor does not reset its count: kills 101 to 160 leave 60, which is why each kill
    // from the 50th on asks for the boss again.
    EXPECT_EQ(f.killNumber, 60);
    // A start number of 5 keeps the surplus: the next floor starts at 5.
    rules::StageFloor g{0, 49};
    // The 50th kill reaches the quota and moves on, and the new floor begins at the start number
    // instead of 0.
    EXPECT_TRUE(rules::CountKill(g, 50, 5, 6, 3).floorChanged);
    EXPECT_EQ(g.killNumber, 5);
    // The timed modes ask for a boss at every quota and stay on their floor.
    rules::StageFloor t{3, 49};
    // This is already the last of four floors, yet the count returns to 0 instead of running on,
    // so the next boss takes another full 50 kills.
    const auto timed = rules::CountKill(t, 50, 0, 4, 77);
    EXPECT_TRUE(timed.spawnBoss);
    EXPECT_FALSE(timed.floorChanged);
    EXPECT_EQ(t.killNumber, 0);
    EXPECT_EQ(t.mapCount, 3);
}

TEST(StageRules, WaveWaitAndTexts) {
    // The wait is the number plus one second but at least 2: 0 and 1 both give 2, and 4 gives 5.
    EXPECT_FLOAT_EQ(rules::WaveWait(0), 2.0f);
    EXPECT_FLOAT_EQ(rules::WaveWait(1), 2.0f);
    EXPECT_FLOAT_EQ(rules::WaveWait(4), 5.0f);
    // The floor index counts from 0 and is shown plus one, so 1 reads 2/9. Kills above the quota
    // are shown as they are.
    EXPECT_EQ(rules::FloorLine("猪洞一层", 1, 9, 57, 50), "猪洞一层(2/9) (57/50)");
    EXPECT_EQ(rules::CountdownText(300), "剩余时间 00:05:00");
    EXPECT_EQ(rules::CountdownText(1), "剩余时间 00:00:01");
    EXPECT_EQ(rules::CountdownText(3725), "剩余时间 01:02:05");
    EXPECT_EQ(rules::WaveText(1.94f), "下一波刷新 1.9s");
}

TEST(StageRules, WorldBossNumbers) {
    struct Case {
        long long d;
        int exploits;
    };
    // One exploit for each started 20000 damage, at most 20: 379999 / 20000 + 1 = 19, and 380000
    // reaches the limit.
    for (const Case& c : std::vector<Case>{{99999, 5}, {1000000, 20}, {379999, 19}, {380000, 20}, {1, 1}}) {
        EXPECT_EQ(rules::WorldBossExploits(c.d), c.exploits) << c.d;
    }
    // The fraction is dropped and the result kept between 1 and 10, so 0.7 still counts as one and
    // 20 as ten.
    EXPECT_EQ(rules::DamageCount(0.7f), 1);
    EXPECT_EQ(rules::DamageCount(3.9f), 3);
    EXPECT_EQ(rules::DamageCount(20.0f), 10);
    EXPECT_EQ(rules::WorldBossSilver(19), 50);
    EXPECT_EQ(rules::WorldBossSilver(109), 54);
    struct Ore {
        long long d;
        int count;
    };
    // The first nine ores cost 100 damage each, and a started hundred counts: 100 gives 1 and 101
    // gives 2. After that an ore costs more, as going from 901 to 5900 adds only nine. The rows
    // sit on both sides of such steps.
    for (const Ore& o : std::vector<Ore>{{0, 0},
                                         {1, 1},
                                         {100, 1},
                                         {101, 2},
                                         {900, 9},
                                         {901, 10},
                                         {5900, 19},
                                         {665900, 59},
                                         {665901, 60},
                                         {765901, 63},
                                         {1000000, 69},
                                         {10000000, 129}}) {
        EXPECT_EQ(rules::OreCount(o.d), o.count) << o.d;
    }
    // Silver is labelled as silver.
    EXPECT_EQ(rules::WorldBossSummaryHead(99999, 50), "本次对世界boss造成 99999 伤害\n攻击奖励 \n\n收益银币50");
}

// The spawn grid spreads card-sized cells evenly between the corners (either order); a cell a
// standing unit covers is not free, a unit a card or more away in one direction leaves it free.
TEST(StageRules, SpawnCellsAreCardSizedAndTakenCellsAreNotOffered) {
    // The corners are given with x swapped, yet the grid starts at the smallest x and y. Five
    // columns over 390 stand 97.5 apart, and three rows over 250 stand 125 apart.
    const auto grid = rules::SpawnGrid({290, -150}, {-100, 100});
    // Must stop the test on failure, since front and back of an empty grid are undefined.
    ASSERT_EQ(grid.size(), 15u);  // five columns of three rows
    EXPECT_FLOAT_EQ(grid.front().x, -100.0f);
    EXPECT_FLOAT_EQ(grid.front().y, -150.0f);
    EXPECT_FLOAT_EQ(grid.back().x, 290.0f);
    EXPECT_FLOAT_EQ(grid.back().y, 100.0f);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Two cells are apart when either direction alone reaches a full card, so cells of one
        // column may share their x.
        for (std::size_t j = i + 1; j < grid.size(); ++j) {
            EXPECT_TRUE(std::fabs(grid[i].x - grid[j].x) >= rules::kCardWidth ||
                        std::fabs(grid[i].y - grid[j].y) >= rules::kCardHeight)
                << i << " and " << j << " overlap";
        }
    }
    // An area without any extent still offers one cell.
    EXPECT_EQ(rules::SpawnGrid({5, 5}, {5, 5}).size(), 1u);
    struct Case {
        rules::Spot unit;
        std::size_t free;
    };
    // A unit at x -90 is 10 from the first column and 87.5 from the next at -2.5, both less than a
    // card, and the same holds for two rows, so four cells go. A distance of exactly one card
    // width leaves the cell free, which is why the third row loses only one.
    for (const Case& c : std::vector<Case>{{{-100, -150}, 14},
                                           {{-90, -140}, 11},  // near a corner of four cells
                                           {{-100 + rules::kCardWidth, -150}, 14},  // on the next cell's edge
                                           {{-50, -150}, 13},                       // between two cells
                                           {{1000, 1000}, 15}}) {
        EXPECT_EQ(rules::FreeSpots(grid, {c.unit}).size(), c.free) << c.unit.x << "," << c.unit.y;
    }
    // With a unit on every cell the list is empty, so a caller cannot count on getting a spot.
    EXPECT_TRUE(rules::FreeSpots(grid, grid).empty());
}

}  // namespace
