// The soul-ring scripts run by the program against the test database: a new warrior opens the
// screen with an empty bag; with four rings stored for the account, the next run wears one through
// the slot chooser, locks one and recycles the others, and the rows say so afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"
#include "support/TestRows.h"

namespace {

namespace fs = std::filesystem;

class RingsScript : public programrun::ProgramFixture {
protected:
    RingsScript() : ProgramFixture("guaji-rings-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so without this check
        // the content would still be loaded for a test that cannot run.
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
    }
    static fs::path Script(const char* name) { return testsupport::Database().SourceDir() / "tests" / "app" / name; }
};

TEST_F(RingsScript, WearLockAndRecycleAcrossARestart) {
    // Both runs get this data folder, so the second one signs in to the account that the first one
    // made.
    const fs::path data = folder / "data";
    const programrun::Outcome run = programrun::RunScript(Script("rings.script"), folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("击败困魔镜炼妖阁中的生肖兽必定掉落魂环"), std::string::npos) << run.output;

    // Heroes of earlier runs may carry the same name; the highest id is the one just created.
    const auto heroes = testsupport::Query(
        "SELECT `useuid` FROM `user_base_hero` WHERE `Name` = ? ORDER BY `id` DESC LIMIT 1", {"魂环战士"});
    ASSERT_EQ(heroes.size(), 1u);
    const std::string uid = heroes[0].at("useuid");
    // In order: the ring the next run wears, the one it locks, and the two it recycles.
    const struct { const char* ring; int type, lv, age; } rings[] = {
        {"a0000000000000000000000000000001", 3, 1, 50},
        {"a0000000000000000000000000000002", 4, 1, 400},
        {"a0000000000000000000000000000003", 7, 1, 90},
        {"a0000000000000000000000000000004", 6, 2, 700},
    };
    // The rows go in between the two runs, so the second one finds them when it starts. The
    // statement names no columns, so the values must follow the table's own order.
    for (const auto& r : rings) {
        testsupport::Query("INSERT INTO `Bag_Animal_Ring` VALUES (0, ?, ?, ?, ?, ?, 0, ?, 10, 15, 10, 0, '')",
                           {uid, uid, r.ring, std::to_string(r.type), std::to_string(r.lv), std::to_string(r.age)});
    }

    const programrun::Outcome again = programrun::RunScript(Script("rings-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    for (const char* text : {"锁定神环,不可回收", "回收获得魂灵 * 1", "收获 十年魂灵 * 1", "十年魂环 - 寅虎"}) {
        EXPECT_NE(again.output.find(text), std::string::npos) << text << "\n" << again.output;
    }
    const auto worn = testsupport::Query("SELECT `uid`, `Pos` FROM `Hero_Animal_Ring` WHERE `useuid` = ?", {uid});
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].at("uid"), rings[0].ring);
    EXPECT_EQ(worn[0].at("Pos"), "1");
    // Of the four rings stored, one has moved to the hero's table and two are recycled, which
    // leaves 4 - 1 - 2 = 1 row, the locked ring.
    const auto bag = testsupport::Query("SELECT `uid`, `OverLap` FROM `Bag_Animal_Ring` WHERE `useuid` = ?", {uid});
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0].at("uid"), rings[1].ring);
    EXPECT_EQ(bag[0].at("OverLap"), "1");
    // Both runs work in the same folder, so one pass can look for the pictures of either.
    for (const char* shot : {"rings-empty.png", "rings-bag.png", "rings-popup.png", "rings-chooser.png",
                             "rings-recycled.png", "rings-screen.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
}

}  // namespace
