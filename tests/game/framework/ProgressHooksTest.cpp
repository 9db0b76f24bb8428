// Reports made before a tracker has loaded wait and are applied in order once it has; reports of
// another account, or beyond the waiting limit, are dropped; nothing counts without a tracker.
#include "game/framework/ProgressHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

namespace {

using Common::SumSave;
using framework::GuideReport;
using framework::ProgressHooks;

class ProgressHooksTest : public testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        ProgressHooks::Reset();
        SignIn("player-one");
        ProgressHooks::Get().welfare = [this](int taskid) {
            // Returning false means the report was not taken, so it stays in the queue; true means
            // it was applied.
            if (!loaded) return false;
            applied.push_back(taskid);
            return true;
        };
        ProgressHooks::Get().guide = [this](const GuideReport& report) {
            if (!loaded) return false;
            applied.push_back(report.taskid);
            return true;
        };
    }
    void TearDown() override {
        // The hooks capture this fixture by pointer, so they must be cleared before it is
        // destroyed.
        ProgressHooks::Reset();
        SumSave::ResetForTests();
    }
    // Replaces the whole account record; waiting reports are told apart by the uid set here.
    static void SignIn(const std::string& uid) {
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::UserBase->uid = uid;
    }

    bool loaded = false;
    std::vector<int> applied;
};

TEST_F(ProgressHooksTest, ReportsBeforeTheTrackerLoadsAreAppliedInOrderOnceItHas) {
    ProgressHooks::Welfare(2010);
    ProgressHooks::Welfare(2002);
    // Arrives at the guide hook as a GuideReport carrying this taskid, and waits in a queue
    // separate from the welfare one.
    ProgressHooks::GuideTask(1015);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), 2u);
    EXPECT_EQ(ProgressHooks::WaitingGuide(), 1u);

    ProgressHooks::FlushWelfare();  // still not loaded: nothing is lost
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), 2u);

    loaded = true;
    // The tracker could take this report now, but applying it at once would put 2005 ahead of 2010
    // and 2002, so it joins the queue until the flush.
    ProgressHooks::Welfare(2005);  // behind the waiting ones
    EXPECT_TRUE(applied.empty());
    ProgressHooks::FlushWelfare();
    ProgressHooks::FlushGuide();
    EXPECT_EQ(applied, (std::vector<int>{2010, 2002, 2005, 1015}));
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), 0u);

    // With nothing waiting, a report is applied directly and needs no flush.
    ProgressHooks::Welfare(2011);
    EXPECT_EQ(applied.back(), 2011);
}

TEST_F(ProgressHooksTest, ReportsOfAnotherAccountAndBeyondTheLimitAreDropped) {
    ProgressHooks::Welfare(2010);
    // 2010 was reported for player-one, so after the switch only player-two's 2002 may be applied.
    SignIn("player-two");
    ProgressHooks::Welfare(2002);
    loaded = true;
    ProgressHooks::FlushWelfare();
    EXPECT_EQ(applied, (std::vector<int>{2002}));

    loaded = false;
    applied.clear();
    SumSave::UserBase.reset();  // before sign-in a report counts for nobody
    ProgressHooks::Welfare(2010);
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), 0u);
    SignIn("player-two");
    for (std::size_t i = 0; i < ProgressHooks::kMaxWaiting + 10; ++i) ProgressHooks::Welfare(2007);
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), ProgressHooks::kMaxWaiting);
}

TEST_F(ProgressHooksTest, WithoutATrackerNothingCountsOrWaits) {
    // Removes the hooks installed by SetUp, which is different from a hook that is present but
    // answers false.
    ProgressHooks::Reset();
    ProgressHooks::Welfare(2010);
    GuideReport kill;
    kill.kind = GuideReport::Kind::Kill;
    kill.name = "鸡";
    ProgressHooks::Guide(kill);
    EXPECT_EQ(ProgressHooks::WaitingWelfare(), 0u);
    EXPECT_EQ(ProgressHooks::WaitingGuide(), 0u);
}

} // namespace
