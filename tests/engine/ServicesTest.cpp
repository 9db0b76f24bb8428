/*
 * Tests the process-wide services: preferences on disk, the data folder, the quit flag, GUID texts
 * and the device clock. They are reached through static functions, so what one test changes is
 * seen by the next, and the tests that redirect a path, a script or a clock set it back at the
 * end. The preference tests write a value, call Reload and read again, which shows that the value
 * came from the file and not from memory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "TempDir.h"
#include "engine/Application.h"
#include "engine/DeviceClock.h"
#include "engine/Engine.h"
#include "engine/Guid.h"
#include "engine/Preferences.h"

namespace {

using engine::Application;
using engine::Preferences;

// Gives each test an empty data folder. The path is set before Reload, so that Preferences drops
// what it held and works on the new folder. TearDown runs before dir is destroyed, so the override
// is gone before the folder is.
class DataDirTest : public testing::Test {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(dir.path());
        Preferences::Reload();
    }
    void TearDown() override {
        // An empty path lifts the override, so that the environment can choose the folder again,
        // as DataFolderTest expects.
        Application::SetPersistentDataPath({});
        Preferences::Reload();
    }
    TempDir dir;
};

TEST_F(DataDirTest, PreferencesAreReadableByTheirOwnerOnly) {
    // A file an earlier version wrote with wider rights narrows at the next write.
    std::ofstream(dir.path() / "preferences.json") << "{}";
    // Opens the file to everyone, so the narrow rights found later must come from the write in
    // SetString.
    std::filesystem::permissions(dir.path() / "preferences.json", std::filesystem::perms::all);
    Preferences::Reload();
    Preferences::SetString("默认登陆id", "0123456789abcdef0123456789abcdef");
    const auto perms = std::filesystem::status(Preferences::FilePath()).permissions();
    // The mask keeps the nine read, write and execute bits and drops special ones such as setuid.
    // What remains must be read and write for the owner, 0600 in octal.
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("默认登陆id"), "0123456789abcdef0123456789abcdef");
}

TEST_F(DataDirTest, PreferencesPersistAcrossAReload) {
    EXPECT_FALSE(Preferences::HasKey("默认登陆id"));
    EXPECT_EQ(Preferences::GetInt("AutoMapPlayer3", 1), 1);
    Preferences::SetString("默认登陆id", "0123456789abcdef0123456789abcdef");
    // Stored as 0 while the reads pass 1 as default, so a lost value would show.
    Preferences::SetInt("AutoMapPlayer3", 0);
    Preferences::SetInt("1开启2关闭", 2);
    Preferences::SetFloat("volume", 0.75f);
    // Deleted before the reload, so the deletion has to reach the file too.
    Preferences::DeleteKey("1开启2关闭");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("默认登陆id"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Preferences::GetInt("AutoMapPlayer3", 1), 0);
    EXPECT_FALSE(Preferences::HasKey("1开启2关闭"));
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.75f);
    // A key read as another kind gives the default.
    EXPECT_EQ(Preferences::GetInt("默认登陆id", 7), 7);
    EXPECT_EQ(Preferences::GetString("AutoMapPlayer3", "none"), "none");
    EXPECT_EQ(Preferences::FilePath(), dir.path() / "preferences.json");
    Preferences::DeleteAll();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("默认登陆id"));
}

TEST_F(DataDirTest, DamagedPreferencesFileStartsEmpty) {
    std::ofstream(dir.path() / "preferences.json") << "{not json";
    EXPECT_EQ(Preferences::GetString("k", "d"), "d");
    // A write after the failed read replaces the broken text with a valid file, which the reload
    // then proves.
    Preferences::SetString("k", "v");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("k"), "v");
}

TEST_F(DataDirTest, DataFolderFileHelpers) {
    EXPECT_EQ(Application::persistentDataPath(), dir.path());
    EXPECT_FALSE(Application::FileExists("data.db"));
    std::ofstream(dir.path() / "data.db") << "x";
    EXPECT_TRUE(Application::FileExists("data.db"));
    // An absolute path is accepted as well as a name relative to the data folder.
    EXPECT_TRUE(Application::FileExists(dir.path() / "data.db"));
    EXPECT_TRUE(Application::DeleteFile("data.db"));
    EXPECT_FALSE(Application::FileExists("data.db"));
    // Deleting a file that is not there returns false and does not throw.
    EXPECT_FALSE(Application::DeleteFile("data.db"));
}

TEST(DataFolderTest, EnvironmentChoosesTheFolder) {
    TempDir a;
    ::setenv("GUAJI_DATA_DIR", (a.path() / "own").c_str(), 1);
    // This variable names the folder itself, whereas XDG_DATA_HOME further down names a parent to
    // which "guaji" is added.
    EXPECT_EQ(Application::persistentDataPath(), a.path() / "own");
    ::unsetenv("GUAJI_DATA_DIR");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. From here on oldXdg
    // only tells whether the variable was set.
    const std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", a.path().c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), a.path() / "guaji");
    if (oldXdg) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(ApplicationTest, QuitIsAFlagTheLoopReads) {
    engine::Engine e;
    // The flag belongs to the process, not to the engine, so it is cleared before the test and
    // again after it.
    Application::ClearQuitRequest();
    EXPECT_FALSE(e.quitRequested());
    Application::Quit();
    EXPECT_TRUE(e.quitRequested());
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
}

TEST(GuidTest, ThirtyTwoLowercaseHexDigitsSeededAndScripted) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string g = engine::Guid::NewText();
        EXPECT_TRUE(engine::Guid::IsGuidText(g)) << g;
        // Written without dashes, a UUID has its version digit after the first 8 + 4 digits, at
        // index 12; 4 marks a random one.
        EXPECT_EQ(g[12], '4');
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 200u);
    engine::Guid::Seed(42);
    const std::string first = engine::Guid::NewText();
    // The same seed has to give the same first text again.
    engine::Guid::Seed(42);
    EXPECT_EQ(engine::Guid::NewText(), first);
    engine::Guid::SetScript([] { return std::string(32, 'a'); });
    EXPECT_EQ(engine::Guid::NewText(), std::string(32, 'a'));
    // Removes the script; otherwise later calls in this process would go on getting the scripted
    // text.
    engine::Guid::SetScript(nullptr);
    EXPECT_FALSE(engine::Guid::IsGuidText("0123456789ABCDEF0123456789abcdef"));
}

TEST(DeviceClockTest, InjectedClock) {
    auto fixed = std::make_shared<engine::FixedDeviceClock>(engine::DateTime{2022, 12, 31, 23, 59, 30});
    engine::DeviceClock::Set(fixed);
    // 23:59:30 plus 45 s is 00:00:15 on the next day, which carries through minute, hour, day,
    // month and year.
    fixed->AdvanceSeconds(45);
    EXPECT_EQ(engine::DeviceClock::LocalNow().ToString(), "2023-01-01 00:00:15");
    EXPECT_EQ(engine::DeviceClock::Current().UnixMilliseconds(),
              engine::DateTime::ParseOrThrow("2023-01-01 00:00:15").ToUnixSeconds() * 1000);
    // Null brings the system clock back, so the next check depends on the machine's date being
    // 2024 or later.
    engine::DeviceClock::Set(nullptr);
    EXPECT_GE(engine::DeviceClock::LocalNow().year, 2024);
}

} // namespace
