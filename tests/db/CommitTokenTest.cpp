// A connection lost during COMMIT: whether the transaction landed is known on a new connection
// from the token it wrote, so its caller neither repeats a commit that landed nor takes one for
// landed that did not. The cut is a relay in front of the server (on a cluster, its first node).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/CommitToken.h"
#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "db/Transaction.h"
#include "support/TcpRelay.h"
#include "support/TestDatabase.h"
#include "support/TestRows.h"

namespace {

using testsupport::TcpRelay;

class CommitToken : public testing::Test {
protected:
    void SetUp() override {
        testsupport::Database().RunSql(R"(
            DROP TABLE IF EXISTS `t_commit`;
            CREATE TABLE `t_commit` (`id` int NOT NULL, `v` varchar(16) NOT NULL, PRIMARY KEY (`id`)) ENGINE=InnoDB;
            DELETE FROM `commit_token`;)");
        const db::DbConnectionSetting& direct = testsupport::Database().Connection();
        const std::string host = direct.nodes.empty() ? direct.host : direct.nodes.front().host;
        const unsigned port = direct.nodes.empty() ? direct.port : static_cast<unsigned>(direct.nodes.front().port);
        relay = std::make_unique<TcpRelay>(host, port);
        through = direct;
        through.unixSocket.clear();
        through.nodes.clear();
        through.host = "127.0.0.1";
        through.port = relay->Port();
        access = std::make_unique<db::MysqlDbAccess>(through);
        ASSERT_TRUE(access->IsOpen()) << access->LastOpenError();
    }

    static std::size_t Rows(const char* table) { return testsupport::Query(std::string("SELECT 1 FROM `") + table + "`").size(); }

    std::unique_ptr<TcpRelay> relay;
    db::DbConnectionSetting through;
    std::unique_ptr<db::MysqlDbAccess> access;
};

TEST_F(CommitToken, ACommitWhoseAnswerIsLostTellsWhetherItLanded) {
    struct Case {
        const char* name;
        TcpRelay::CommitCut cut;
        bool lands;
    };
    const Case cases[] = {
        {"the server committed, its answer never came", TcpRelay::CommitCut::AfterItLands, true},
        {"the COMMIT never reached the server", TcpRelay::CommitCut::BeforeIt, false},
        {"no cut", TcpRelay::CommitCut::None, true},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = Rows("t_commit");
        const int cutsBefore = relay->Cuts();
        {
            db::Transaction rows(*access);
            access->InsertInto("t_commit", {std::to_string(++id), "a"});
            access->InsertInto("t_commit", {std::to_string(++id), "b"});
            relay->CutAtCommit(c.cut);
            if (c.lands) {
                EXPECT_NO_THROW(rows.Commit());
            } else {
                try {
                    rows.Commit();
                    ADD_FAILURE() << "a commit that did not land returned";
                } catch (const db::DbError& e) {
                    EXPECT_TRUE(e.ConnectionLost()) << e.what();
                }
            }
        }
        relay->CutAtCommit(TcpRelay::CommitCut::None);
        EXPECT_EQ(relay->Cuts() - cutsBefore, c.cut == TcpRelay::CommitCut::None ? 0 : 1);
        EXPECT_EQ(Rows("t_commit"), before + (c.lands ? 2 : 0)) << "both rows or neither";
        // The object goes on over a new connection after a commit that landed; after one that did
        // not, its caller replaces it as after any loss.
        if (!c.lands) {
            ASSERT_TRUE(access->Reconnect());
        }
        EXPECT_TRUE(access->Select("t_commit", "id", "1")->HasRows());
    }
    // One token per outermost commit, the claimed one of the cut commit included.
    EXPECT_EQ(Rows("commit_token"), 3u);
}

TEST_F(CommitToken, AClaimedTokenMakesTheFirstAttemptsCommitFail) {
    // The first attempt is still open (its node slow, its answer not yet sent) when the client,
    // its connection lost, claims the token elsewhere: once the claim landed, the first attempt
    // cannot commit any more (one server: it meets the key; a cluster: certification).
    auto first = testsupport::Database().Connect();
    const std::string token = db::commit_token::Draw();
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    auto claimer = testsupport::Database().ConnectAsAnotherClient();
    EXPECT_EQ(claimer->ExecuteQuery(db::commit_token::kClaim, {token})->RecordsAffected(), 1);
    first->Begin();
    first->InsertInto("t_commit", {"7", "late"});
    EXPECT_THROW(
        {
            first->ExecuteQuery(db::commit_token::kMark, {token});
            first->Commit();
        },
        db::DbError);
    first->Rollback();
    EXPECT_EQ(Rows("t_commit"), 0u);
}

TEST_F(CommitToken, TheSweepDropsOnlyTokensOlderThanADay) {
    testsupport::Database().RunSql(R"(
        INSERT INTO `commit_token` (`token`, `made`) VALUES
          ('old1', NOW() - INTERVAL 2 DAY), ('old2', NOW() - INTERVAL 25 HOUR),
          ('recent', NOW() - INTERVAL 23 HOUR), ('now', NOW());)");
    db::commit_token::Sweep(*access);
    const auto left = testsupport::Query("SELECT `token` FROM `commit_token` ORDER BY `token`");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].at("token"), "now");
    EXPECT_EQ(left[1].at("token"), "recent");
}

} // namespace
