#pragma once

// Running the built program from a test: where it is, a scratch folder per test, and a run that
// collects its exit status and everything it prints.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "support/TestDatabase.h"

namespace programrun {

namespace fs = std::filesystem;

// The program sits in bin/ next to the folder of the test binaries.
inline fs::path Program() {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path() / "bin" / "guaji";
}

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

// A shell command's exit status (-1 when it did not exit normally or could not start) and output.
inline Outcome RunCommand(const std::string& command) {
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Seconds a run of the program may take before it is stopped (status 124): a program that hangs
// fails its test instead of holding the whole run.
inline constexpr int kRunSeconds = 120;

// The program with `arguments` in `folder`, with the data folder `data` and no sound or video
// device; everything else (the database settings) comes from this process's environment.
inline Outcome Run(const fs::path& folder, const fs::path& data, const std::string& arguments) {
    return RunCommand("cd '" + folder.string() + "' && GUAJI_DATA_DIR='" + data.string() +
                      "' SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy timeout --kill-after=5 " +
                      std::to_string(kRunSeconds) + " '" + Program().string() + "' " + arguments + " 2>&1");
}

// The program on a script, without a window.
inline Outcome RunScript(const fs::path& script, const fs::path& folder, const fs::path& data) {
    return Run(folder, data, "--headless --script '" + script.string() + "'");
}

// The TapTap id of the account the local account service made in a run's data folder.
inline std::string LocalTapid(const fs::path& data) {
    std::ifstream file(data / "taptap_account.json");
    return nlohmann::json::parse(file).at("objectId").get<std::string>();
}

// A test with a fresh folder of its own (named `prefix` and a random number), removed afterwards.
class ProgramFixture : public testing::Test {
protected:
    explicit ProgramFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        ASSERT_TRUE(fs::exists(Program())) << "build the program first: " << Program();
        std::random_device seed;
        folder = fs::temp_directory_path() / (prefix_ + std::to_string(seed()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;

private:
    std::string prefix_;
};

// A test that runs the program on the scripts of tests/app against the test database with its
// base content.
class ScriptFixture : public ProgramFixture {
protected:
    using ProgramFixture::ProgramFixture;

    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
    }
    static fs::path Script(const char* name) { return testsupport::Database().SourceDir() / "tests" / "app" / name; }
    // The player uid of the account the local account service made in a run's data folder.
    static std::string LocalUid(const fs::path& data) {
        const auto access = testsupport::Database().Connect();
        auto link = access->ExecuteQuery("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {LocalTapid(data)});
        EXPECT_TRUE(link->Read()) << "no account for the run in " << data;
        return link->HasRows() ? link->GetValueText(0) : std::string();
    }
};

} // namespace programrun
