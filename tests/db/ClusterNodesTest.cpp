#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "db/SqlScript.h"
#include "support/TcpRelay.h"
#include "support/TestDatabase.h"

namespace {

using db::DbConnectionSetting;
using db::DbError;
using db::MysqlDbAccess;

// Two "nodes" of a cluster: two relays in front of the one test server, each of which the test can
// stop without touching the server the other test binaries share.
class ClusterNodesTest : public testing::Test {
protected:
    void SetUp() override {
        const DbConnectionSetting& server = testsupport::Database().Connection();
        a_ = std::make_unique<testsupport::TcpRelay>(server.host, server.port);
        b_ = std::make_unique<testsupport::TcpRelay>(server.host, server.port);
        setting_ = server;
        // New relays, new ports: each test has a list of its own, so no node choice carries over.
        setting_.nodes = {{"127.0.0.1", static_cast<int>(a_->Port())}, {"127.0.0.1", static_cast<int>(b_->Port())}};
    }

    static std::string Session(MysqlDbAccess& access) {
        auto r = access.ExecuteQuery("SELECT CONNECTION_ID()");
        r->Read();
        return r->GetValueText(0);
    }

    std::unique_ptr<testsupport::TcpRelay> a_;
    std::unique_ptr<testsupport::TcpRelay> b_;
    DbConnectionSetting setting_;
};

TEST_F(ClusterNodesTest, AConnectionGoesToTheFirstNodeThatAnswersAndLaterOnesFollowIt) {
    auto first = std::make_unique<MysqlDbAccess>(setting_);
    ASSERT_TRUE(first->IsOpen()) << first->LastOpenError();
    EXPECT_EQ(first->Node(), 0u);

    a_->Down(true);
    auto moved = std::make_unique<MysqlDbAccess>(setting_);
    ASSERT_TRUE(moved->IsOpen()) << moved->LastOpenError();
    EXPECT_EQ(moved->Node(), 1u);

    // The node that answered stays the process's node after the first one is back.
    a_->Down(false);
    auto later = std::make_unique<MysqlDbAccess>(setting_);
    ASSERT_TRUE(later->IsOpen());
    EXPECT_EQ(later->Node(), 1u);
}

TEST_F(ClusterNodesTest, ANodeLostUnderAConnectionSendsTheNextConnectionToTheOtherNode) {
    auto shared = MysqlDbAccess::Shared(setting_);
    ASSERT_TRUE(shared->IsOpen());
    ASSERT_EQ(shared->Node(), 0u);
    Session(*shared);

    a_->Down(true);  // the node stops: its open connections are dropped
    try {
        Session(*shared);
        FAIL() << "a statement on a node that stopped must raise";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.ConnectionLost()) << e.what();
    }
    a_->Down(false);  // even back at once, the client has moved on

    auto again = MysqlDbAccess::Shared(setting_);
    ASSERT_TRUE(again->IsOpen()) << again->LastOpenError();
    EXPECT_EQ(again->Node(), 1u);
    EXPECT_FALSE(Session(*again).empty());
}

TEST_F(ClusterNodesTest, WithEveryNodeDownTheOpenFailsAndTheFirstStatementSaysSo) {
    a_->Down(true);
    b_->Down(true);
    MysqlDbAccess access(setting_);
    EXPECT_FALSE(access.IsOpen());
    EXPECT_FALSE(access.Node().has_value());
    EXPECT_THROW(access.ExecuteQuery("SELECT 1"), DbError);
}

TEST(ClusterNodes, TheConnectionTextNamesTheNodesAndRefusesABadList) {
    const DbConnectionSetting s = DbConnectionSetting::Parse("hosts=10.0.0.1:3316, db2:3317 ,db3;database=g;user=u;password=p");
    ASSERT_EQ(s.nodes.size(), 3u);
    EXPECT_EQ(s.nodes[0], (engine::DatabaseNode{"10.0.0.1", 3316}));
    EXPECT_EQ(s.nodes[1], (engine::DatabaseNode{"db2", 3317}));
    EXPECT_EQ(s.nodes[2], (engine::DatabaseNode{"db3", 3306}));
    const std::string described = s.Describe();
    EXPECT_NE(described.find("hosts=10.0.0.1:3316,db2:3317,db3:3306"), std::string::npos) << described;
    EXPECT_EQ(described.find("password=p"), std::string::npos) << described;
    for (const char* bad : {"hosts=a:1,,b:2", "hosts=a:x", "hosts=:3306", "hosts=a:70000", "hosts="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DbConnectionSetting::Parse(bad), DbError);
    }
}

} // namespace
