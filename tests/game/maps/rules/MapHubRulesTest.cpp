/*
 * Checks the texts, prices and refusals behind the map hub: the rows for field maps, the stage
 * entry and its teleports, the side maps and the return button. The rules are called as plain
 * functions on values, so no scene or player is needed and the tests can run in any order. The row
 * tests share one sample map. The remaining tests mostly walk tables whose rows sit on both sides
 * of a limit, so moving a limit by one breaks a row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/maps/rules/MapHubRules.h"
#include "game/model/user_map_setting_state_vo.h"

namespace {

using namespace maps::rules;

// The per-kind lists run parallel: index 1 means the second name, time, number and kill count
// together. The numbers 3, 5 and 1 lie around the free-mode minimum of 5, so one map serves both
// row tests.
user_map_setting_state_vo Map() {
    user_map_setting_state_vo s;
    s.map_name = "僵尸洞";
    s.map_time = "2026-12-27 12:00:00";
    s.monster_names = {"僵尸", "腐蚀人鬼", "尸王"};
    s.monster_times = {59, 299, 1799};
    s.monster_numbers = {3, 5, 1};
    s.crt_numbers = {2, 7, 0};
    // The row prints these in another order than they are stored: index 1 comes first as 2转, then
    // index 0 as 60级, then the gold.
    s.crt_needs = {60, 2, 30000};
    return s;
}

TEST(MapHubRows, QuotaRowShowsWhatRemainsPerKindAndTheRequirements) {
    // 130 s: 3 x (130 / 60) - 2 = 4; 5 x (130 / 300) - 7 = -7 (more killed than earned shows so).
    EXPECT_EQ(FieldMapRowText(Map(), true, 130),
              "僵尸洞\n上次刷新 2026-12-27 12:00:00"
              "\n僵尸 剩余 4 刷新 59s\n腐蚀人鬼 剩余 -7 刷新 299s\n尸王 剩余 0 刷新 1799s"
              "\n 要求 2转 60级 30000金币");
}

TEST(MapHubRows, FreeRowListsOnlyKindsOfFiveOrMoreWithoutLimit) {
    // Kinds numbered 3 and 1 fall out and the 5 stays. The 7 kills already counted do not lower
    // the 99999, as free mode applies no quota.
    EXPECT_EQ(FieldMapRowText(Map(), false, 0),
              "僵尸洞\n上次刷新 2026-12-27 12:00:00\n腐蚀人鬼 剩余 99999\n挂机模式无限刷怪"
              "\n 要求 2转 60级 30000金币");
}

TEST(MapHubStage, StageNumberRefusesTextsThatAreNoStage) {
    // Blanks around the digits are accepted, but trailing letters, zero, negatives and a number
    // too large for an int give no stage at all rather than a partial value such as 3.
    const struct {
        const char* text;
        std::optional<int> stage;
    } cases[] = {{"1", 1},          {"12", 12},         {" 7 ", 7},         {"", std::nullopt},
                 {"abc", std::nullopt}, {"3a", std::nullopt}, {"0", std::nullopt}, {"-2", std::nullopt},
                 {"99999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(StageNumber(c.text), c.stage) << c.text;
}

TEST(MapHubStage, StageCostIsFiveHundredPerStageAfterTheFirst) {
    EXPECT_EQ(StageCost(1), 0);
    EXPECT_EQ(StageCost(2), 500);
    EXPECT_EQ(StageCost(12), 5500);
}

TEST(MapHubStage, TeleportTable) {
    // Stages 7, 8 and 16 appear twice, one level below the limit and on it: 24 and 25, 26 and 27,
    // 42 and 43. The limit itself is enough to open the map.
    const struct {
        int stage;
        int level;
        bool open;
        const char* name;
    } cases[] = {{1, 1, true, "新手村"},    {6, 1, true, "土镇外"},     {7, 24, false, "蜈蚣洞"},
                 {7, 25, true, "蜈蚣洞"},   {8, 26, false, "猪洞"},      {8, 27, true, "猪洞"},
                 {11, 40, true, "世外桃园"}, {16, 42, false, "火龙洞"},   {16, 43, true, "火龙洞"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TeleportOpen(c.stage, c.level), c.open) << c.stage << " at " << c.level;
        EXPECT_EQ(StageMapName(c.stage), c.name) << c.stage;
    }
    // Stages 0 and 17 lie just outside the named range and must not read past its ends.
    EXPECT_EQ(StageMapName(0), "");
    EXPECT_EQ(StageMapName(17), "");
}

}  // namespace

namespace {

using namespace maps::rules;

TEST(MapHubSideMaps, TheTitleComesFirstThenTheGoldWhichIsNotTaken) {
    // The first row has plenty of gold and the Card row without the title has none, yet both name
    // the title, which fixes the order of the two checks. Gold equal to the price is enough.
    const struct {
        SideMap map;
        bool storm;
        long long gold;
        std::optional<std::string> refusal;
    } cases[] = {
        {SideMap::Four, false, 1000000, "请先开启风暴之力"},
        {SideMap::Four, true, 999, "金币不足"},
        {SideMap::Four, true, 1000, std::nullopt},
        {SideMap::Pet, true, 1999, "金币不足"},
        {SideMap::Pet, true, 2000, std::nullopt},
        {SideMap::Card, false, 0, "请先开启风暴之力"},
        {SideMap::Card, true, 2999, "金币不足"},
        {SideMap::Card, true, 3000, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SideMapRefusal(c.storm, c.gold, c.map), c.refusal) << static_cast<int>(c.map) << " " << c.gold;
    }
    EXPECT_EQ(SideMapOf(SideMap::Four).mode, 177);
    EXPECT_EQ(SideMapOf(SideMap::Pet).mode, 178);
    EXPECT_EQ(SideMapOf(SideMap::Card).mode, 179);
    EXPECT_STREQ(SideMapOf(SideMap::Card).dialog, "开启龙牌地图需要 风暴之力 + 3000金币 \n是否开启？");
    // Each dialog is titled with the map it opens.
    EXPECT_STREQ(SideMapOf(SideMap::Four).title, "开启四格地图");
    EXPECT_STREQ(SideMapOf(SideMap::Pet).title, "开启宠物地图");
    EXPECT_STREQ(SideMapOf(SideMap::Card).title, "开启龙牌地图");
}

TEST(MapHubSideMaps, ReturningNeedsAMode) {
    // Mode numbers from 1 up count as a running battle; zero and below do not.
    EXPECT_EQ(ReturnRefusal(0), "当前无战斗");
    EXPECT_EQ(ReturnRefusal(-1), "当前无战斗");
    EXPECT_EQ(ReturnRefusal(1), std::nullopt);
    EXPECT_EQ(ReturnRefusal(177), std::nullopt);
}

}  // namespace
