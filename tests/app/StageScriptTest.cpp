// The stage script the README shows, run by the program against the test database: a new player
// enters region 1 through the debug entry, sees its floor line and arrow counter, and goes back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

class StageScript : public programrun::ProgramFixture {
protected:
    StageScript() : ProgramFixture("guaji-stage-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
        setenv("GUAJI_DEBUG_STAGE", "1", 1);
    }
    void TearDown() override {
        unsetenv("GUAJI_DEBUG_STAGE");
        ProgramFixture::TearDown();
    }
};

TEST_F(StageScript, TheDebugEntryOpensRegionOneAndTheWayBackLeavesIt) {
    const fs::path script = testsupport::Database().SourceDir() / "tests" / "app" / "stage.script";
    const programrun::Outcome run = programrun::RunScript(script, folder, folder / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* text : {"新手村(1/1) (", "下一波刷新 ", "弹\n/1发/次"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    }
    for (const char* shot : {"stage-region1.png", "stage-back.png"}) EXPECT_TRUE(fs::exists(folder / shot)) << shot;
}

}  // namespace
