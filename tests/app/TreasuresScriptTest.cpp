// The treasure bag scripts run by the program against the test database: a new warrior is made,
// the test puts a grade-2 treasure and 95 fragments in its rows, and after a restart the warrior
// feeds the treasure (80 fragments for 4 experience), raises it to level 2 and wears it; the rows
// hold what the screen showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class TreasuresScript : public programrun::ScriptFixture {
protected:
    TreasuresScript() : ScriptFixture("guaji-treasures-") {}
};

TEST_F(TreasuresScript, FeedingLevellingAndWearingLandInTheRows) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("treasures.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    const auto access = testsupport::Database().Connect();
    access->ExecuteQuery(
        "INSERT INTO `user_extract` (`useuid`, `herouid`, `uid`, `extractname`, `extractlv`, `extractExp`) "
        "VALUES (?, ?, REPLACE(UUID(), '-', ''), '破军符', 1, 4)",
        {uid, uid});
    access->ExecuteQuery(
        "UPDATE `lao_bag_consumables` SET `value` = CONCAT(`value`, '秘宝碎片,Mineral,95,1;') WHERE `userid` = ?", {uid});

    const Outcome again = RunScript(Script("treasures-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    for (const char* text : {"提升秘宝经验成功,消耗秘宝碎片 * 80", "升级秘宝成功", "装备秘宝成功", "卸下秘宝成功"}) {
        EXPECT_NE(again.output.find(text), std::string::npos) << text << "\n" << again.output;
    }
    for (const char* shot : {"treasures-bag.png", "treasures-popup.png", "treasures-level.png", "treasures-heroes.png",
                             "treasures-worn.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    auto hero = access->ExecuteQuery("SELECT `HeroId` FROM `user_base_hero` WHERE `useuid` = ?", {uid});
    ASSERT_TRUE(hero->Read());
    const std::string heroId = hero->GetValueText(0);
    hero.reset();
    auto row = access->ExecuteQuery(
        "SELECT `herouid`, `extractlv`, `extractExp` FROM `user_extract` WHERE `useuid` = ?", {uid});
    ASSERT_TRUE(row->Read());
    EXPECT_EQ(row->GetValueText(0), heroId);
    EXPECT_EQ(row->GetValueText(1), "2");
    EXPECT_EQ(row->GetValueText(2), "3");
    row.reset();
    auto stacks = access->ExecuteQuery("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {uid});
    ASSERT_TRUE(stacks->Read());
    EXPECT_NE(stacks->GetValueText(0).find("秘宝碎片,Mineral,15,"), std::string::npos) << stacks->GetValueText(0);
}

}  // namespace
