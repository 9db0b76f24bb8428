// The workshops script run by the program against the test database: a new warrior opens the
// older smithy, the jeweller's and the tailor's windows, the gem page's three pages, the
// handbook and the cloud archive from the main menu, and each leads back; the archive's upload
// lands its rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class WorkshopsScript : public programrun::ScriptFixture {
protected:
    WorkshopsScript() : ScriptFixture("guaji-workshops-") {}
};

TEST_F(WorkshopsScript, EveryWorkshopAndBookOpensAndLeadsBack) {
    const fs::path data = folder / "data";
    const Outcome run = RunScript(Script("workshops.script"), folder, data);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("存档完成"), std::string::npos) << run.output;
    for (const char* shot : {"workshops-smithy.png", "workshops-jewelry.png", "workshops-couture.png",
                             "workshops-gem-refine.png", "workshops-gem-feed.png", "workshops-handbook.png",
                             "workshops-archive.png", "workshops-back.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    // The kit's two pieces in the bag, as the upload stored them.
    const auto access = testsupport::Database().Connect();
    auto pieces = access->ExecuteQuery(
        "SELECT COUNT(*) FROM `Bag_Base` WHERE `useuid` = ?", {uid});
    ASSERT_TRUE(pieces->Read());
    EXPECT_EQ(pieces->GetValueText(0), "2");
}

}  // namespace
