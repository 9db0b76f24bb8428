#include "stand_in/TapTapSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/TempDir.h"

using stand_in::TapAccount;
using stand_in::TapConfig;
using stand_in::TapError;
using stand_in::TapTapSdk;

namespace {

// googletest builds a new fixture for each test, so the folder and the engine are fresh every
// time; only the static SDK state and the process-wide data path need the hooks below.
class TapTapSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir_.path());
        TapTapSdk::Reset();
        engine::AccountServiceSettings settings;
        settings.clientId = "abcdefghij01234567";
        settings.clientToken = engine::Secret(std::string(40, 'T'));
        settings.serverUrl = "https://account.example";
        TapTapSdk::Init(TapConfig::FromSettings(settings));
    }
    void TearDown() override {
        TapTapSdk::Reset();
        // dir_ ends with the fixture right after this hook, so the process-wide path must not go
        // on naming it.
        engine::Application::SetPersistentDataPath({});
    }

    // The callback writes to locals by reference, so the answer has to come within the one Step
    // made here. A login error is rethrown from the callback, not turned into a null result.
    std::shared_ptr<TapAccount> LoginAndWait() {
        std::shared_ptr<TapAccount> result;
        bool answered = false;
        TapTapSdk::Login([&](std::shared_ptr<TapAccount> a, std::exception_ptr e) {
            answered = true;
            if (e) std::rethrow_exception(e);
            result = a;
        });
        EXPECT_FALSE(answered) << "the answer waits for the next frame";
        engine_.Step();
        EXPECT_TRUE(answered);
        return result;
    }

    // Null is a proper answer here (nobody is signed in), so `answered` is what tells it from a
    // callback that never ran.
    std::shared_ptr<TapAccount> CurrentUser() {
        std::shared_ptr<TapAccount> result;
        bool answered = false;
        TapTapSdk::GetCurrentUser([&](std::shared_ptr<TapAccount> a) {
            answered = true;
            result = a;
        });
        engine_.Step();
        EXPECT_TRUE(answered);
        return result;
    }

    TempDir dir_;
    engine::Engine engine_;
};

TEST_F(TapTapSdkTest, FirstLoginMakesAnAccountWhoseIdSurvivesLogOutAndLogIn) {
    EXPECT_EQ(CurrentUser(), nullptr);

    auto first = LoginAndWait();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->objectId.size(), 24u);
    // Eight zeros pad the 24 characters to 32, the length of a Guid written without hyphens, so
    // the Guid check can judge the id's digits.
    EXPECT_TRUE(engine::Guid::IsGuidText(first->objectId + "00000000"));
    EXPECT_TRUE(std::filesystem::exists(TapTapSdk::AccountFile()));

    auto current = CurrentUser();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->objectId, first->objectId);

    bool loggedOut = false;
    TapTapSdk::Logout([&] { loggedOut = true; });
    engine_.Step();
    EXPECT_TRUE(loggedOut);
    EXPECT_EQ(CurrentUser(), nullptr);

    auto again = LoginAndWait();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->objectId, first->objectId);
    // The id is kept over the log-out while the session token is new for each login. The count
    // runs from the Reset in SetUp, and logging out does not lower it: two logins give 2.
    EXPECT_NE(again->sessionToken, first->sessionToken);
    EXPECT_EQ(TapTapSdk::loginCount(), 2);
}

TEST_F(TapTapSdkTest, AScriptedFailureReachesTheCallerOnceWithItsCode) {
    TapTapSdk::FailNextLogin(TapError::kLoginCancelled, "用户取消");
    std::exception_ptr error;
    TapTapSdk::Login([&](std::shared_ptr<TapAccount> a, std::exception_ptr e) {
        EXPECT_EQ(a, nullptr);
        error = e;
    });
    engine_.Step();
    // Rethrowing a null exception_ptr is undefined, so the test has to stop here when no error
    // came.
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const TapError& e) {
        // The number is written out instead of the constant, so a changed value of kLoginCancelled
        // shows up here.
        EXPECT_EQ(e.code(), 80002);
        EXPECT_EQ(e.message(), "用户取消");
    }
    EXPECT_EQ(CurrentUser(), nullptr) << "a failed login signs nobody in";
    EXPECT_NE(LoginAndWait(), nullptr) << "the failure is used up";
}

TEST_F(TapTapSdkTest, LoginBeforeInitFails) {
    // Undoes the Init of SetUp, so Login runs without a configuration; the failure still comes
    // through the callback.
    TapTapSdk::Reset();
    std::exception_ptr error;
    TapTapSdk::Login([&](std::shared_ptr<TapAccount>, std::exception_ptr e) { error = e; });
    engine_.Step();
    EXPECT_TRUE(error);
}

TEST_F(TapTapSdkTest, LogLinesAndPrintedAccountsNeverShowTokens) {
    engine::LogCapture capture;
    // A second Init puts a recognisable token in place of the one from SetUp, also 40 characters
    // long, so that the search below can find it in a log line.
    TapTapSdk::Init(TapConfig::FromSettings({"abcdefghij01234567", engine::Secret("S3cretTokenS3cretTokenS3cretTokenS3cret0"),
                                             "https://account.example"}));
    auto account = LoginAndWait();
    ASSERT_NE(account, nullptr);
    CurrentUser();
    TapTapSdk::Logout([] {});
    engine_.Step();

    EXPECT_EQ(fmt::format("{}", *account), account->objectId);
    std::ostringstream streamed;
    streamed << *account;
    EXPECT_EQ(streamed.str(), account->objectId);

    // With no lines captured the loop below would check nothing.
    ASSERT_FALSE(capture.Lines().empty());
    bool idShown = false;
    for (const auto& line : capture.Texts()) {
        // The token repeats this piece, so a line that shows just a part of it, cut short for
        // instance, is found too.
        EXPECT_EQ(line.find("S3cretToken"), std::string::npos) << line;
        EXPECT_EQ(line.find(account->sessionToken.Reveal()), std::string::npos) << line;
        // At least one line has to name the account by its id: leaving accounts out of the log
        // altogether does not pass.
        idShown = idShown || line.find(account->objectId) != std::string::npos;
    }
    EXPECT_TRUE(idShown);
}

TEST_F(TapTapSdkTest, ADamagedAccountFileIsKeptAsideAndANewAccountIsMade) {
    // Some texts are not JSON at all, others parse but have the wrong shape. The rows with a bad
    // name or flag carry a good 24-digit id, so a single wrong field is enough to reject the whole
    // file.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"truncated", "{\"objectId\": \"abc"},
        {"not json", "{ not json"},
        {"id of the wrong type", R"({"objectId": 42, "name": "x"})"},
        {"name of the wrong type", R"({"objectId": "0123456789abcdef01234567", "name": 5})"},
        {"flag of the wrong type", R"({"objectId": "0123456789abcdef01234567", "signedIn": "yes"})"},
        {"empty id", R"({"objectId": ""})"},
        {"an array", "[1, 2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty folder: an aside file left by the case before would make the
        // next one end in ".damaged-2", and the account made there would still be around.
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directories(dir_.path());
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before the SDK reads it.
        std::ofstream(TapTapSdk::AccountFile()) << c.text;
        engine::LogCapture capture;
        EXPECT_EQ(CurrentUser(), nullptr);
        auto account = LoginAndWait();
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->objectId.size(), 24u);
        EXPECT_TRUE(TapTapSdk::TakeDamagedAccountNotice());
        EXPECT_FALSE(TapTapSdk::TakeDamagedAccountNotice()) << "the player is told once";

        // concat adds to the file name itself, where the / operator would make a path below it.
        const auto aside = std::filesystem::path(TapTapSdk::AccountFile()).concat(".damaged-1");
        std::ifstream kept(aside);
        std::stringstream text;
        text << kept.rdbuf();
        EXPECT_EQ(text.str(), c.text) << "the damaged file is kept as it was";
        bool logged = false;
        for (const auto& line : capture.Texts(engine::LogLevel::Warning)) {
            logged = logged || line.find(aside.string()) != std::string::npos;
        }
        EXPECT_TRUE(logged) << "the warning says where the damaged file is";
    }
}

TEST_F(TapTapSdkTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    std::ofstream(TapTapSdk::AccountFile()) << "first";
    ASSERT_NE(LoginAndWait(), nullptr);
    // The login above left a good account in this file; overwriting it whole makes the next login
    // meet a damaged file again.
    std::ofstream(TapTapSdk::AccountFile(), std::ios::trunc) << "second";
    ASSERT_NE(LoginAndWait(), nullptr);
    const auto base = TapTapSdk::AccountFile();
    std::stringstream first, second;
    // concat changes the path it is called on, hence the copy of base. The unnamed stream lives
    // until the end of the statement, long enough for its buffer to be copied.
    first << std::ifstream(std::filesystem::path(base).concat(".damaged-1")).rdbuf();
    second << std::ifstream(std::filesystem::path(base).concat(".damaged-2")).rdbuf();
    EXPECT_EQ(first.str(), "first");
    EXPECT_EQ(second.str(), "second");
}

TEST_F(TapTapSdkTest, TheAccountFileIsReadableByItsOwnerOnly) {
    ASSERT_NE(LoginAndWait(), nullptr);
    const auto perms = std::filesystem::status(TapTapSdk::AccountFile()).permissions();
    // The mask keeps the nine read, write and execute bits, so set-id and sticky bits do not
    // matter; what remains must be 0600.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Has no fixture, so it resets the SDK itself at both ends. The capture starts after the first
// Reset, so only lines logged from Init onwards are counted.
TEST(TapTapSdkSettings, EmptyIdsLogOneInfoLineAndNoWarning) {
    TapTapSdk::Reset();
    engine::LogCapture capture;
    TapTapSdk::Init(TapConfig::FromSettings(engine::AccountServiceSettings{}));
    EXPECT_TRUE(capture.Texts(engine::LogLevel::Warning).empty());
    EXPECT_EQ(capture.Texts(engine::LogLevel::Info).size(), 1u);
    TapTapSdk::Reset();
}

} // namespace
