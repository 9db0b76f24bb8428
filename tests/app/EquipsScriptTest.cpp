// The worn-equipment list scripts run by the program against the test database: a new warrior
// wears the kit's sword and waist tag, finds them in their slots of the menu's list and opens
// their popups from there, and after a restart finds them there again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

class EquipsScript : public programrun::ScriptFixture {
protected:
    EquipsScript() : ScriptFixture("guaji-equips-") {}
};

TEST_F(EquipsScript, WornPiecesShowInTheirSlotsAndComeBackAfterARestart) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("equips.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* shot : {"equips-empty.png", "equips-list.png", "equips-popup.png", "equips-back.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }
    const Outcome again = RunScript(Script("equips-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(fs::exists(folder / "equips-returning.png"));
}

}  // namespace
