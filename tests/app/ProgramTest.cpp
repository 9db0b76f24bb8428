// The program itself, run as a player or a bug report would run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::Program;

// Runs the program with the arguments in `folder`, with a data folder of its own.
Outcome Guaji(const std::string& arguments, const fs::path& folder) {
    // The program starts inside `folder`, so tests can name files relatively. Runs within one test
    // share the data folder, and the next test gets a fresh one.
    return programrun::Run(folder, folder / "data", arguments);
}

class ProgramTest : public programrun::ProgramFixture {
protected:
    ProgramTest() : ProgramFixture("guaji-program-") {}
};

TEST_F(ProgramTest, HeadlessFramesWriteAScreenshotOfTheSignInScreen) {
    const Outcome run = Guaji("--headless --frames 5 --screenshot shot.png --seed 7 --verbose", folder);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("启动MVC框架"), std::string::npos) << run.output;
    // Without --verbose the log starts at info lines.
    const Outcome plain = Guaji("--headless --frames 5", folder);
    EXPECT_EQ(plain.status, 0) << plain.output;
    // An empty log would pass this check too, so the next one asks for an info line.
    EXPECT_EQ(plain.output.find("[debug]"), std::string::npos) << plain.output;
    EXPECT_NE(plain.output.find("[info]"), std::string::npos) << plain.output;
    const fs::path shot = folder / "shot.png";
    ASSERT_TRUE(fs::exists(shot)) << run.output;
    std::ifstream in(shot, std::ios::binary);
    // A PNG opens with an 8-byte signature, then the header chunk's length and type at 4 bytes
    // each, so the width sits at byte 16 and the height at byte 20; 24 bytes reach the end of
    // both.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the high byte first: 00 00 02 D0 gives 2 * 256 + 208 = 720. The
    // bytes have to be unsigned, since a signed D0 would be negative and set every higher bit.
    const auto be = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(be(16), 720);
    EXPECT_EQ(be(20), 1280);
    // A picture of one flat colour normally packs into a few kilobytes at this size, so the floor
    // tells a drawn screen from a blank one.
    EXPECT_GT(fs::file_size(shot), 10000u);
}

TEST_F(ProgramTest, AScriptTapsPrintsAndExpects) {
    {
        // The inner block closes the stream, which writes the buffered text out before the program
        // opens the script.
        std::ofstream script(folder / "run.txt");
        script << "# the agreement first\n"
                  "print MainCanvas/LoginPanels/window/title\n"
                  "tap MainCanvas/LoginPanels/window/user\n"
                  "expect MainCanvas/LoginPanels/Toggle/Label 我已阅读并同意用户协议和隐私政策\n"
                  "frames 3\n"
                  "toasts\n"
                  "dialog\n"
                  "screenshot after.png\n";
    }
    const Outcome run = Guaji("--headless --script run.txt", folder);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("隐私政策"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(no toasts)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(no dialog)"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(folder / "after.png"));
}

TEST_F(ProgramTest, AFailedExpectOrAMissingPathEndsTheScriptWithAnError) {
    {
        std::ofstream script(folder / "bad.txt");
        script << "expect MainCanvas/LoginPanels/Toggle/Label 别的文字\n";
    }
    Outcome run = Guaji("--headless --script bad.txt", folder);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("bad.txt:1:"), std::string::npos) << run.output;

    {
        std::ofstream script(folder / "missing.txt");
        script << "tap MainCanvas/NoSuchScreen/Button\n";
    }
    run = Guaji("--headless --script missing.txt", folder);
    EXPECT_EQ(run.status, 1) << run.output;
}

TEST_F(ProgramTest, HelpAndBadOptions) {
    Outcome run = Guaji("--help", folder);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("--screenshot FILE"), std::string::npos);
    run = Guaji("--frames many", folder);
    // Status 2 marks a command line that cannot be used, apart from the 1 of a script that fails.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: guaji"), std::string::npos);
}

TEST_F(ProgramTest, WithoutADisplayTheWindowedProgramSaysSoAndStops) {
    // Run() can't serve here because it sets the dummy video driver, which needs no display. This
    // command drops both display variables and asks for x11, so opening the window has to fail.
    const std::string command = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY GUAJI_DATA_DIR='" +
                                (folder / "data").string() + "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 timeout --kill-after=5 " +
                                std::to_string(programrun::kRunSeconds) + " '" + Program().string() + "' --frames 1 2>&1";
    const Outcome run = programrun::RunCommand(command);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;

    // With no display and no driver asked for, it refuses before SDL can pick a console driver
    // and run where nobody sees it.
    const Outcome refused = programrun::RunCommand(
        "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER GUAJI_DATA_DIR='" +
        (folder / "data").string() + "' SDL_AUDIODRIVER=dummy timeout 20 '" + Program().string() + "' --frames 1 2>&1");
    // The refusal is status 2, unlike the failed x11 start above with 1; a hang would end as 124
    // from timeout.
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("--headless"), std::string::npos) << refused.output;
}

}  // namespace
