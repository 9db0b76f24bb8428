/*
 * Pins down how settings come together: built-in defaults, then the values of a TOML file, then
 * environment variables over both. Further tests cover the search for the file, the errors for bad
 * values, the server list of a cluster, the masking of secrets and the --config argument. Env
 * turns a map into the lookup function that ApplyEnvironment, FindFile and Load take, so these
 * tests need not change the variables of the process. Files needed on disk go into a TempDir that
 * lives as long as its test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/Settings.h"

namespace {

using engine::Secret;
using engine::Settings;
using engine::SettingsError;

namespace fs = std::filesystem;

Settings::Environment Env(std::map<std::string, std::string> vars) {
    // The map is moved into the lambda, so the returned function owns its variables and can
    // outlive this call.
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        // An absent name gives nullopt, which is not the same as a variable set to an empty text;
        // the tests below use both.
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

class TempDir {
public:
    TempDir() {
        // The object's address is part of the name, so two instances alive in one process get
        // different folders.
        path_ = fs::temp_directory_path() / fmt::format("guaji-settings-{}-{}", ::testing::UnitTest::GetInstance()->random_seed(),
                                                        reinterpret_cast<std::uintptr_t>(this));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // With an error_code, remove_all reports a failed removal there; a filesystem_error thrown
        // from a destructor would end the process.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path Write(const fs::path& relative, const std::string& text) const {
        const fs::path file = path_ / relative;
        // An ofstream does not create folders, so nested paths such as work/guaji.toml need their
        // parents first.
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(file) << text;
        return file;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The database and game values differ from the defaults, so a key that was not read would show up
// in a test. The secrets carry distinct texts that can be searched for in output.
const char* kFullFile = R"(
[database]
host = "db.example"
port = 3310
name = "game"
user = "player"
password = "file-pass"

[taptap]
client_id = "cid"
client_token = "file-token"
server_url = "https://accounts.example"

[chat]
app_id = "wx1"
app_secret = "file-secret"
api_host = "https://chat.example"

[game]
login_mode = "tester"
dev_screens = true
font_path = "/fonts/cjk.ttc"
assets_dir = "/opt/assets"
)";

TEST(Settings, DefaultsReachThePrivateServer) {
    const Settings s;
    EXPECT_EQ(s.database.host, "127.0.0.1");
    EXPECT_EQ(s.database.port, 3306);
    EXPECT_EQ(s.database.name, "guaji");
    EXPECT_EQ(s.database.user, "guaji");
    // Reveal is needed to compare the text, because streaming or formatting a Secret gives a mask.
    EXPECT_EQ(s.database.password.Reveal(), "guaji-local");
    EXPECT_EQ(s.loginMode, engine::LoginMode::TapTap);
    EXPECT_FALSE(s.fontPath);
    EXPECT_FALSE(s.assetsDir);
    EXPECT_FALSE(s.devScreens);
    EXPECT_TRUE(s.chat.apiHost.empty());
}

TEST(Settings, TheExampleFileHoldsExactlyTheDefaults) {
    const char* source = std::getenv("GUAJI_SOURCE_DIR");
    // Without the variable, the root is found from this source path: three parent steps lead from
    // tests/engine/SettingsTest.cpp to tests/engine, tests and the root. A change of folder depth
    // has to be followed here.
    const fs::path root = source != nullptr ? fs::path(source) : fs::path(__FILE__).parent_path().parent_path().parent_path();
    const Settings example = Settings::FromFile(root / "config" / "guaji.example.toml");
    const Settings defaults;
    EXPECT_EQ(example.database.host, defaults.database.host);
    EXPECT_EQ(example.database.port, defaults.database.port);
    EXPECT_EQ(example.database.name, defaults.database.name);
    EXPECT_EQ(example.database.user, defaults.database.user);
    // Two Secrets compare directly, with no Reveal.
    EXPECT_EQ(example.database.password, defaults.database.password);
    EXPECT_EQ(example.loginMode, defaults.loginMode);
    EXPECT_FALSE(example.fontPath);
    EXPECT_FALSE(example.assetsDir);
    EXPECT_EQ(example.devScreens, defaults.devScreens);
    EXPECT_EQ(example.chat.apiHost, defaults.chat.apiHost);
}

TEST(Settings, FileValuesReplaceDefaultsAndTheEnvironmentReplacesFileValues) {
    Settings s = Settings::FromToml(kFullFile, "test.toml");
    EXPECT_EQ(s.database.host, "db.example");
    EXPECT_EQ(s.database.port, 3310);
    EXPECT_EQ(s.taptap.clientToken.Reveal(), "file-token");
    EXPECT_EQ(s.loginMode, engine::LoginMode::Tester);
    EXPECT_EQ(s.fontPath, fs::path("/fonts/cjk.ttc"));
    EXPECT_EQ(s.chat.apiHost, "https://chat.example");
    EXPECT_TRUE(s.devScreens);

    // Works on the settings just read from the file, so whatever is left unset here keeps its file
    // value: the user stays "player" and the assets folder stays as it was.
    s.ApplyEnvironment(Env({
        {"GUAJI_DB_HOST", "env-host"},
        {"GUAJI_DB_PORT", "4000"},
        {"GUAJI_DB_NAME", "envdb"},
        {"GUAJI_DB_USER", ""},  // empty counts as unset
        {"GUAJI_DB_PASSWORD", "env-pass"},
        {"GUAJI_TAPTAP_CLIENT_ID", "env-cid"},
        {"GUAJI_TAPTAP_CLIENT_TOKEN", "env-token"},
        {"GUAJI_TAPTAP_SERVER_URL", "https://env.example"},
        {"GUAJI_CHAT_APP_ID", "env-app"},
        {"GUAJI_CHAT_APP_SECRET", "env-secret"},
        {"GUAJI_CHAT_API_HOST", "https://env-chat.example"},
        {"GUAJI_DEV_SCREENS", "0"},
        {"GUAJI_LOGIN_MODE", "TapTap"},
    }));
    EXPECT_EQ(s.chat.apiHost, "https://env-chat.example");
    EXPECT_FALSE(s.devScreens);
    // The variable accepts "0" above but not "yes"; a wrong word is an error and does not count as
    // off.
    EXPECT_THROW(Settings().ApplyEnvironment(Env({{"GUAJI_DEV_SCREENS", "yes"}})), engine::SettingsError);
    // In the file the value has to be a TOML boolean, so a quoted text is refused.
    EXPECT_THROW(Settings::FromToml("[game]\ndev_screens = \"yes\"\n"), engine::SettingsError);
    EXPECT_EQ(s.database.host, "env-host");
    EXPECT_EQ(s.database.port, 4000);
    EXPECT_EQ(s.database.name, "envdb");
    EXPECT_EQ(s.database.user, "player");
    EXPECT_EQ(s.database.password.Reveal(), "env-pass");
    EXPECT_EQ(s.taptap.clientId, "env-cid");
    EXPECT_EQ(s.taptap.clientToken.Reveal(), "env-token");
    EXPECT_EQ(s.taptap.serverUrl, "https://env.example");
    EXPECT_EQ(s.chat.appId, "env-app");
    EXPECT_EQ(s.chat.appSecret.Reveal(), "env-secret");
    EXPECT_EQ(s.loginMode, engine::LoginMode::TapTap);
    EXPECT_EQ(s.assetsDir, fs::path("/opt/assets"));  // not overridable, kept from the file
}

TEST(Settings, TheFileIsFoundByOptionThenVariableThenWorkingFolderThenUserConfig) {
    TempDir dir;
    // The files differ in their port, so the number read later tells which one was loaded.
    const fs::path option = dir.Write("option.toml", "[database]\nport = 1001\n");
    const fs::path variable = dir.Write("variable.toml", "[database]\nport = 1002\n");
    const fs::path work = dir.Path() / "work";
    const fs::path local = dir.Write("work/guaji.toml", "[database]\nport = 1003\n");
    const fs::path xdg = dir.Path() / "xdg";
    const fs::path user = dir.Write("xdg/guaji/guaji.toml", "[database]\nport = 1004\n");
    const fs::path home = dir.Path() / "home";
    const fs::path homeFile = dir.Write("home/.config/guaji/guaji.toml", "[database]\nport = 1005\n");

    struct Case {
        std::optional<fs::path> option;
        std::map<std::string, std::string> env;
        fs::path workingDir;
        std::optional<fs::path> expected;
    };
    // An existing folder without a guaji.toml, used to let the search go past the working folder.
    const fs::path empty = dir.Path() / "empty";
    fs::create_directories(empty);
    // Each case drops the winner of the one before while the next candidates are still there. With
    // the option gone GUAJI_CONFIG wins, then the working folder, then XDG_CONFIG_HOME, then
    // .config under HOME. The last case has no file anywhere and expects nullopt, which is not an
    // error.
    const std::vector<Case> cases = {
        {option, {{"GUAJI_CONFIG", variable.string()}, {"XDG_CONFIG_HOME", xdg.string()}}, work, option},
        {std::nullopt, {{"GUAJI_CONFIG", variable.string()}, {"XDG_CONFIG_HOME", xdg.string()}}, work, variable},
        {std::nullopt, {{"XDG_CONFIG_HOME", xdg.string()}}, work, local},
        {std::nullopt, {{"XDG_CONFIG_HOME", xdg.string()}, {"HOME", home.string()}}, empty, user},
        {std::nullopt, {{"HOME", home.string()}}, empty, homeFile},
        {std::nullopt, {{"HOME", empty.string()}}, empty, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected->string() : "none");
        EXPECT_EQ(Settings::FindFile(c.option, Env(c.env), c.workingDir), c.expected);
    }
    // A file asked for by name must exist. The search does not fall back, although the working
    // folder passed here does hold a guaji.toml.
    EXPECT_THROW(Settings::FindFile(dir.Path() / "missing.toml", Env({}), work), SettingsError);
    EXPECT_THROW(Settings::FindFile(std::nullopt, Env({{"GUAJI_CONFIG", (dir.Path() / "missing.toml").string()}}), work),
                 SettingsError);

    // Load: file, then environment over it.
    const Settings loaded = Settings::Load(option, Env({{"GUAJI_DB_NAME", "x"}}));
    // The port comes from the file, while the name was set by the variable.
    EXPECT_EQ(loaded.database.port, 1001);
    EXPECT_EQ(loaded.database.name, "x");
    EXPECT_EQ(loaded.sourceFile, option);
}

TEST(Settings, BadValuesAreErrorsThatNameTheKeyButNotTheSecret) {
    // Pairs of a TOML text and a fragment the error must contain. They cover a wrong type, a port
    // out of range, a misspelt key, an unknown login mode, an unknown section, broken syntax,
    // where the source name is what gets reported, and a plain value in place of a section.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[database]\nport = \"3306\"\n", "database.port"},
        {"[database]\nport = 70000\n", "port"},
        {"[database]\nprot = 3306\n", "database.prot"},
        {"[database]\npassword = 12345\n", "database.password"},
        {"[game]\nlogin_mode = \"guest\"\n", "login_mode"},
        {"[sound]\nvolume = 3\n", "sound"},
        {"[database]\npassword = \"unterminated\n", "test.toml"},
        {"database = 5\n", "database"},
    };
    for (const auto& [text, mention] : cases) {
        SCOPED_TRACE(text);
        try {
            Settings::FromToml(text, "test.toml");
            // Reached when nothing was thrown. ADD_FAILURE records the failure and the loop goes
            // on to the next case.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
            // 12345 is the password of the wrongly typed case; the message may name its key but
            // must not quote the value.
            EXPECT_EQ(std::string(e.what()).find("12345"), std::string::npos) << e.what();
        }
    }
    // 0 and 65536 lie just outside the valid ports 1 to 65535, and "33 06" would pass a parser
    // that stops at the first character it can't use.
    for (const std::string port : {"abc", "0", "65536", "33 06", "-1"}) {
        SCOPED_TRACE(port);
        Settings s;
        EXPECT_THROW(s.ApplyEnvironment(Env({{"GUAJI_DB_PORT", port}})), SettingsError);
    }
    Settings s;
    EXPECT_THROW(s.ApplyEnvironment(Env({{"GUAJI_LOGIN_MODE", "guest"}})), SettingsError);
}

// The servers of a cluster: from the file or the environment (which wins), in the order given.
TEST(Settings, TheClusterServersAreReadInOrderAndABadListNamesItsSource) {
    // A blank after a comma is allowed, and n3 has no port, so it gets 3306.
    Settings s = Settings::FromToml("[database]\nhosts = \"n1:3316, n2:3317,n3\"\n", "test.toml");
    const std::vector<engine::DatabaseNode> fromFile{{"n1", 3316}, {"n2", 3317}, {"n3", 3306}};
    EXPECT_EQ(s.database.hosts, fromFile);
    // Describe prints the parsed list, not the text as typed: the blanks are gone and the default
    // port is filled in.
    EXPECT_NE(s.Describe().find("database.hosts = n1:3316,n2:3317,n3:3306"), std::string::npos);
    // The variable replaces the list as a whole; none of the three servers from the file remain.
    s.ApplyEnvironment(Env({{"GUAJI_DB_HOSTS", "127.0.0.1:4001,127.0.0.1:4002"}}));
    EXPECT_EQ(s.database.hosts, (std::vector<engine::DatabaseNode>{{"127.0.0.1", 4001}, {"127.0.0.1", 4002}}));
    EXPECT_TRUE(Settings{}.database.hosts.empty());

    // Covers an empty entry, a missing port, a missing host, ports below and above the range, and
    // trailing letters after a number.
    for (const std::string bad : {"a:1,,b", "a:", ":1", "a:0", "a:65536", "a:1x", ""}) {
        SCOPED_TRACE(bad);
        Settings e;
        try {
            // The suffix is there for the last case: an empty variable would count as unset and
            // raise no error, but ",z" is a list with an empty first entry. The file check below
            // needs no suffix, since an empty list text in the file is itself an error.
            e.ApplyEnvironment(Env({{"GUAJI_DB_HOSTS", bad + ",z"}}));
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find("GUAJI_DB_HOSTS"), std::string::npos) << error.what();
        }
        EXPECT_THROW(Settings::FromToml("[database]\nhosts = \"" + bad + "\"\n", "test.toml"), SettingsError);
    }
}

TEST(Settings, SecretsNeverAppearInDescriptionsStreamsOrFormatting) {
    Settings s = Settings::FromToml(kFullFile, "test.toml");
    const std::string description = s.Describe();
    for (const std::string secret : {"file-pass", "file-token", "file-secret"}) {
        EXPECT_EQ(description.find(secret), std::string::npos) << description;
    }
    // The mask has a fixed length, so it does not give away how long the secret is.
    EXPECT_NE(description.find("database.password = ***"), std::string::npos) << description;
    EXPECT_NE(description.find("database.host = db.example"), std::string::npos) << description;
    EXPECT_NE(description.find("taptap.client_id = cid"), std::string::npos) << description;

    std::ostringstream streamed;
    streamed << s.database.password << s.taptap.clientToken;
    // Two masks of three asterisks, one for each secret streamed.
    EXPECT_EQ(streamed.str(), "******");
    EXPECT_EQ(fmt::format("{}", s.chat.appSecret), "***");
    // Width and alignment apply to the mask: three asterisks set to the right in five columns
    // leave two blanks in front.
    EXPECT_EQ(fmt::format("[{:>5}]", s.chat.appSecret), "[  ***]");

    // A secret that is not set says so, still without a value.
    EXPECT_NE(Settings{}.Describe().find("chat.app_secret = (empty)"), std::string::npos);
}

TEST(Settings, ConfigOptionIsReadFromTheArguments) {
    const char* spaced[] = {"guaji", "--headless", "--config", "a.toml"};
    const char* joined[] = {"guaji", "--config=b.toml", "--frames", "3"};
    // Begins with the same letters as --config but is another option; a mere prefix test would
    // take it by mistake.
    const char* none[] = {"guaji", "--configure"};
    // The option stands last with no value after it, which is an error and not the same as leaving
    // it out.
    const char* missing[] = {"guaji", "--config"};
    EXPECT_EQ(Settings::ConfigOption(4, spaced), fs::path("a.toml"));
    EXPECT_EQ(Settings::ConfigOption(4, joined), fs::path("b.toml"));
    EXPECT_EQ(Settings::ConfigOption(2, none), std::nullopt);
    EXPECT_THROW(Settings::ConfigOption(2, missing), SettingsError);
}

} // namespace
