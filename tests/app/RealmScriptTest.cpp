// The hidden-realm scripts run by the program against the test database: a new warrior sweeps,
// is refused the next floor, opens the refining panel, fights in the demon tower and opens the
// tower screen; signed in again, the day's count of the realm is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

class RealmScript : public programrun::ProgramFixture {
protected:
    RealmScript() : ProgramFixture("guaji-realm-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
    }
    static fs::path Script(const char* name) { return testsupport::Database().SourceDir() / "tests" / "app" / name; }
};

TEST_F(RealmScript, SweepFightAndTheDaysCountAcrossARestart) {
    const fs::path data = folder / "data";
    const programrun::Outcome run = programrun::RunScript(Script("realm.script"), folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("扫荡收益"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("提升失败,条件不足"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("请选择洗炼神环"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("剩余时间 00:0"), std::string::npos) << "the tower fight's five minutes run";
    for (const char* shot : {"realm-hub.png", "realm-entry.png", "realm-sweep.png", "realm-floor.png", "realm-refine.png",
                             "realm-fight.png", "realm-tower.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    const programrun::Outcome again = programrun::RunScript(Script("realm-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
}

}  // namespace
