// The skill scripts run by the program against the test database: a new warrior puts a starter
// skill into a battle slot and walks the skill screen, the book store and the service hall; after
// a restart the skill is still in its slot, stored with its hero.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class SkillScript : public programrun::ScriptFixture {
protected:
    SkillScript() : ScriptFixture("guaji-skills-") {}
};

TEST_F(SkillScript, ASlottedSkillStaysInItsSlotWithItsHeroAcrossARestart) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("skills.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* text : {"战斗技能 基础战技 已完成装备", "缺少 基础战技", "材料不足", "突破等级上限"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    for (const char* shot : {"skills-list.png", "skills-slotted.png", "skills-detail.png", "skills-hero-tab.png",
                             "skills-bookstore.png", "skills-hall.png", "skills-hall-page.png", "skills-menu.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }

    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    const auto access = testsupport::Database().Connect();
    auto hero = access->ExecuteQuery("SELECT `HeroId` FROM `user_base_hero` WHERE `useuid` = ?", {uid});
    ASSERT_TRUE(hero->Read());
    const std::string heroId = hero->GetValueText(0);
    auto skills = access->ExecuteQuery("SELECT `value` FROM `lao_hero_skill` WHERE `userid` = ?", {uid});
    ASSERT_TRUE(skills->Read());
    EXPECT_EQ(skills->GetValueText(0).substr(0, std::string("基础战技,0,0,1,3,").size() + heroId.size() + 1),
              "基础战技,0,0,1,3," + heroId + ";");

    const Outcome again = RunScript(Script("skills-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(fs::exists(folder / "skills-returning.png"));
}

}  // namespace
