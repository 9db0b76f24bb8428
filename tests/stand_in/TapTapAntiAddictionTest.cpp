/*
 * Tests a scripted anti-addiction service that answers each Startup with a result code through the
 * callback given to Init. Answers are not immediate: they arrive when the engine steps to the next
 * frame. Queued results are used up in order, then the default code repeats. The service's state
 * is static, so the fixture resets it around each test.
 */
#include "stand_in/TapTapAntiAddiction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

using stand_in::AntiAddictionConfig;
using stand_in::TapTapAntiAddiction;

namespace {

class TapTapAntiAddictionTest : public ::testing::Test {
protected:
    void SetUp() override {
        TapTapAntiAddiction::Reset();
        TapTapAntiAddiction::Init(AntiAddictionConfig{"abcdefghij01234567", false},
                                  [this](int code, const std::string& msg) { results_.emplace_back(code, msg); });
    }
    void TearDown() override { TapTapAntiAddiction::Reset(); }

    engine::Engine engine_;
    std::vector<std::pair<int, std::string>> results_;
};

TEST_F(TapTapAntiAddictionTest, ScriptedCodesComeInOrderThenTheDefault) {
    struct Case {
        std::vector<std::pair<int, std::string>> scripted;
        int defaultCode;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {{}, 500, {500, 500}},
        {{{9002, "switch"}}, 500, {9002, 500}},
        {{{1030, "refused"}, {1030, "refused"}}, 500, {1030, 1030, 500}},
        {{}, 1050, {1050}},
    };
    for (const auto& c : cases) {
        // Run again for each row, so that no queued result or default code carries over from the
        // row before.
        SetUp();
        results_.clear();
        TapTapAntiAddiction::QueueResults(c.scripted);
        TapTapAntiAddiction::SetDefaultResult(c.defaultCode);
        std::vector<int> codes;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            TapTapAntiAddiction::Startup("5f1c2d3e4a5b6c7d8e9f0a1b", true);
            EXPECT_TRUE(results_.empty()) << "the result waits for the next frame";
            engine_.Step();
            // Fatal, because front() on an empty vector is undefined.
            ASSERT_EQ(results_.size(), 1u);
            codes.push_back(results_.front().first);
            results_.clear();
        }
        EXPECT_EQ(codes, c.expected);
    }
}

TEST_F(TapTapAntiAddictionTest, StartupBeforeInitAnswersNothing) {
    // Undoes the Init from SetUp, which leaves the service without a callback.
    TapTapAntiAddiction::Reset();
    engine::LogCapture capture;
    TapTapAntiAddiction::Startup("5f1c2d3e4a5b6c7d8e9f0a1b", true);
    // Several frames, so that an answer that merely came late would show up too.
    engine_.Step(3);
    EXPECT_TRUE(results_.empty());
    EXPECT_FALSE(capture.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(TapTapAntiAddictionTest, TheGameSessionCallsAreRecorded) {
    TapTapAntiAddiction::SetSharedGameId("abcdefghij01234567");
    TapTapAntiAddiction::Startup("id1", true);
    engine_.Step();
    TapTapAntiAddiction::EnterGame();
    EXPECT_TRUE(TapTapAntiAddiction::inGame());
    TapTapAntiAddiction::LeaveGame();
    TapTapAntiAddiction::Exit();
    EXPECT_FALSE(TapTapAntiAddiction::inGame());
    // The log starts with the "init" made by SetUp; setting the shared game id adds no entry.
    EXPECT_EQ(TapTapAntiAddiction::Calls(), (std::vector<std::string>{"init", "startup id1", "enter", "leave", "exit"}));
    EXPECT_EQ(TapTapAntiAddiction::sharedGameId(), "abcdefghij01234567");
    EXPECT_FALSE(TapTapAntiAddiction::config().showSwitchAccount);
}

} // namespace
