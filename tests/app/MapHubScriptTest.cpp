// The map hub script run by the program against the test database: a new player opens the hub
// from the main menu, moves the idle battle to a field map, saves the automatic-jump targets, has
// a stage text that is no number refused and enters stage 2.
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
                             "maphub-teleport-dialog.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
}

}  // namespace
