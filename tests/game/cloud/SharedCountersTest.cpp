// Counters that two processes of one account change: another process's change that lands between
// this one's read and its write stays counted (the write adds to the row, never stores a count
// computed in memory).
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "db/StatementObserver.h"
#include "game/cloud/core/Statements.h"
#include "game/model/Advertising_VO.h"
#include "game/model/HeroVO.h"
#include "support/Balances.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class SharedCounters : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        Bootstrap();
        EnterZone(FreshTapid(), 1);
        uid = SumSave::AccountUid();
        SumSave::crtHero = std::make_shared<HeroVO>();
        SumSave::crtHero->Name = "双开者";
    }
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        CloudTest::TearDown();
    }

    // The other process of the account: a process of its own with a connection of its own, making
    // its change while this one is between its read and its write.
    static void OtherProcess(const cloud::Statement& statement, const std::vector<std::string>& values) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Nothing of the parent is touched (_exit runs no destructors).
            auto access = testsupport::Database().Connect();
            const auto changed = access->ExecuteQuery(statement, values)->RecordsAffected();
            _exit(changed == 1 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the other process's change did not land";
    }

    std::string uid;
};

TEST_F(SharedCounters, AnotherProcessChangeBetweenTheReadAndTheWriteStaysCounted) {
    struct Case {
        const char* what;
        std::function<void()> setUp;       // the rows and what this process read of them
        const char* write;                 // this process's write of the counter starts so
        const cloud::Statement& other;     // the other process's change
        std::function<std::vector<std::string>()> otherValues;
        std::function<void()> change;      // this process's change
        const char* stored;                // the counter afterwards
        std::function<std::string()> read;
        std::function<int()> inMemory;
    };
    const auto zoneOne = [] { return std::string("1"); };
    const Case cases[] = {
        {"silver points: 100 spent elsewhere, 50 here",
         [&] {
             testsupport::HoldSilver(1000);
             testsupport::HoldSilverPoints(0);
             SumSave::DBSilverCount = 0;
         },
         "UPDATE `user_silvercoin`", cloud::statements::kSilverPointsAdd,
         [&] { return std::vector<std::string>{"100", "100", uid, zoneOne()}; },
         [&] { Send(NotiList::silverCoin, -50); }, "150",
         [&] { return Query("SELECT `SilverCount` FROM `user_silvercoin` WHERE `uid` = ?", {uid}).at(0).at("SilverCount"); },
         [] { return SumSave::UserSilverCount; }},
        {"fate rolls: one roll elsewhere, one here",
         [&] {
             Query("INSERT INTO `mysd_count` (`name`, `uid`, `par`, `count`) VALUES ('x', ?, 1, 5)", {uid});
             称号中心::Instance().ReadUsermysdCount(uid);
         },
         "UPDATE `mysd_count`", cloud::statements::kFateRollsAdd,
         [&] { return std::vector<std::string>{"1", uid, zoneOne()}; },
         [&] { 称号中心::Instance().CheckMysdCount(); }, "7",
         [&] { return Query("SELECT `count` FROM `mysd_count` WHERE `uid` = ?", {uid}).at(0).at("count"); },
         [] { return SumSave::mysdCount; }},
        {"advertisement rewards: one taken elsewhere, one here",
         [&] {
             Send(NotiList::advertising_Read);
             ASSERT_EQ(SumSave::advertising->advertisingCount, 10);
         },
         "UPDATE `advertising`", cloud::statements::kAdvertisementTake,
         [&] { return std::vector<std::string>{uid}; },
         [&] { Send(NotiList::advertising_Update); }, "8",
         [&] {
             return Query("SELECT `advertisingCount` FROM `advertising` WHERE `useruid` = ?", {uid}).at(0).at(
                 "advertisingCount");
         },
         [] { return SumSave::advertising->advertisingCount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        bool fired = false;
        const std::string write = c.write;
        db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
            if (fired || !sql.starts_with(write)) return;
            fired = true;
            OtherProcess(c.other, c.otherValues());
        });
        c.change();
        db::StatementObserver::Set(nullptr);
        ASSERT_TRUE(fired);
        EXPECT_EQ(c.read(), c.stored) << "the other process's change is kept";
        EXPECT_EQ(std::to_string(c.inMemory()), c.stored) << "memory holds the stored count";
    }
}

// None left in the row (another process took the last one): the reward is refused and the
// count stays at 0.
TEST_F(SharedCounters, TheLastAdvertisementRewardIsTakenOnce) {
    Send(NotiList::advertising_Read);
    Query("UPDATE `advertising` SET `advertisingCount` = 0 WHERE `useruid` = ?", {uid});
    ASSERT_EQ(SumSave::advertising->advertisingCount, 10);  // this process's stale copy
    Send(NotiList::advertising_Update);
    EXPECT_EQ(Query("SELECT `advertisingCount` FROM `advertising` WHERE `useruid` = ?", {uid}).at(0).at("advertisingCount"),
              "0");
    ASSERT_FALSE(screens->toasts.empty());
    EXPECT_EQ(screens->toasts.back(), "今日剩余次数不足,通过签到获取次数!");
}

} // namespace
