// The sign-in scripts the README shows, run by the program against the test database: a new
// player from the sign-in screen to the main menu, then the same device straight back to it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

fs::path Program() {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path() / "bin" / "guaji";
}

fs::path Script(const char* name) { return testsupport::Database().SourceDir() / "tests" / "app" / name; }

struct Outcome {
    int status = -1;
    std::string output;
};

// The program on a script in `folder`, with the data folder `data`; the database settings come
// from the environment the test database set.
Outcome RunScript(const fs::path& script, const fs::path& folder, const fs::path& data) {
    const std::string command = "cd '" + folder.string() + "' && GUAJI_DATA_DIR='" + data.string() +
                                "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + Program().string() +
                                "' --headless --script '" + script.string() + "' 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

class SignInScript : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Program())) << "build the program first: " << Program();
        testsupport::Database().LoadContent();
        std::random_device seed;
        folder = fs::temp_directory_path() / ("guaji-signin-" + std::to_string(seed()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST_F(SignInScript, ANewPlayerReachesTheMainMenuAndComesBackStraightToIt) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("signin.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* text : {"请先阅读并勾选同意协议", "即将开放", "请选择职业", "10w"}) {
        EXPECT_NE(first.output.find(text), std::string::npos) << text << "\n" << first.output;
    }
    for (const char* shot : {"signin-zones.png", "signin-hero.png", "signin-menu.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }

    const Outcome again = RunScript(Script("signin-returning.script"), folder, data);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(fs::exists(folder / "signin-returning.png"));

    // One account on the device, one account row, one hero: the second run created nothing.
    std::ifstream file(data / "taptap_account.json");
    const std::string tapid = nlohmann::json::parse(file).at("objectId").get<std::string>();
    const auto access = testsupport::Database().Connect();
    auto links = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {tapid});
    ASSERT_TRUE(links->Read());
    const std::string uid = links->GetValueText(0);
    EXPECT_FALSE(links->Read());
    auto heroes = access->ExecuteQuery("SELECT `Name` FROM `user_base_hero` WHERE `useuid` = ?", {uid});
    ASSERT_TRUE(heroes->Read());
    EXPECT_EQ(heroes->GetValueText(0), "测试法师");
    EXPECT_FALSE(heroes->Read());
    // Entering with a hero stored the uid: the next start shows it under the sign-in screen.
    const Outcome third = RunScript(Script("signin-returning.script"), folder, data);
    EXPECT_EQ(third.status, 0) << third.output;
    EXPECT_NE(third.output.find(uid), std::string::npos) << third.output;
}

}  // namespace
