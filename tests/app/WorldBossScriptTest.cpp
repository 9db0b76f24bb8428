// The world-boss script run by the program against the test database: a new player enters the
// world boss from the main menu, the battle scene "Battle" fights in mode 77 with its countdown,
// the player leaves, and the entry screen opened again from the map hub counts the booked fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

class WorldBossScript : public programrun::ProgramFixture {
protected:
    WorldBossScript() : ProgramFixture("guaji-worldboss-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
        testsupport::Database().RunSql(
            "UPDATE `boss_copy1` SET `type` = 3, `HP` = 500000000, `time` = DATE_FORMAT(NOW(), '%Y-%m-%d'), "
            "`life` = `life` + 1 WHERE `id` = 1;");
    }
};

TEST_F(WorldBossScript, ANewPlayerEntersTheWorldBossLeavesAndTheFightCounts) {
    const fs::path script = testsupport::Database().SourceDir() / "tests" / "app" / "worldboss.script";
    const programrun::Outcome run = programrun::RunScript(script, folder, folder / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* text : {"世界[boss] 青龙 1阶\nHP ", "今日可进入0/3", "世界Boss 青龙 1阶 (0/50)", "00:05:00",
                             "今日可进入1/3"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
    for (const char* shot : {"worldboss-entry.png", "worldboss-scene.png", "worldboss-left.png", "worldboss-hub.png",
                             "worldboss-entry-after.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
}

// The battle scene's potion slot and log from the shop to a heal: the slot counts its cool-down
// down and the battle log shows the line of the heal.
TEST_F(WorldBossScript, APotionBoughtInTheShopHealsFromTheBattleScenesSlotAndTheLogShowsIt) {
    const fs::path script = testsupport::Database().SourceDir() / "tests" / "app" / "scene-potions.script";
    const programrun::Outcome run = programrun::RunScript(script, folder, folder / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* text : {"\n2.5s\n", "\n药瓶战士使用小瓶血药回复45\n"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
    EXPECT_TRUE(fs::exists(folder / "scene-potions.png"));
}

// The hub's sweep of a fight that dealt no damage has nothing to repeat: a toast, no price asked.
TEST_F(WorldBossScript, TheHubsSweepOfAFightWithoutDamageIsRefused) {
    const fs::path script = testsupport::Database().SourceDir() / "tests" / "app" / "worldboss-sweep.script";
    const programrun::Outcome run = programrun::RunScript(script, folder, folder / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t tapped = run.output.find("当前无boss伤害记录");
    ASSERT_NE(tapped, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(no dialog)", tapped), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(folder / "sweep-refused.png"));
}

}  // namespace
