// The map hub script run by the program against the test database: a new player opens the hub
// from the main menu, moves the idle battle to a field map, saves the automatic-jump targets, has
// a stage text that is no number refused, enters stage 2, plays the escort, opens the battle slots
// and finds its settings again after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

class MapHubScript : public programrun::ProgramFixture {
protected:
    MapHubScript() : ProgramFixture("guaji-maphub-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
    }
};

TEST_F(MapHubScript, TheHubMovesTheIdleBattleAndEntersAStage) {
    const fs::path script = testsupport::Database().SourceDir() / "tests" / "app" / "maphub.script";
    const programrun::Outcome run = programrun::RunScript(script, folder, folder / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"abc\" is no stage number"), std::string::npos) << run.output;
    for (const char* shot : {"maphub-rows.png", "maphub-after.png", "maphub-auto.png", "maphub-stage-refused.png",
                             "maphub-stage.png", "maphub-settings.png", "maphub-teleport.png",
                             "maphub-teleport-dialog.png", "maphub-escort.png", "maphub-escort-running.png",
                             "maphub-escort-paid.png", "maphub-slots.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    EXPECT_NE(run.output.find("[押镖] 本次押镖结束,获得金钱"), std::string::npos) << run.output;

    // After a restart the settings chosen in the hub are still there.
    const programrun::Outcome again = programrun::RunScript(
        testsupport::Database().SourceDir() / "tests" / "app" / "maphub-returning.script", folder, folder / "data");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(fs::exists(folder / "maphub-returning.png"));
}

}  // namespace
