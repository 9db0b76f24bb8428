// A game on a cluster whose node stops in the middle of a bag move: the move lands whole or not at
// all, and the next one goes to another node and lands. The two "nodes" are relays in front of the
// first two servers of GUAJI_DB_HOSTS (on one server, both in front of it), so a test can stop one
// without stopping a server that other tests share.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "BagTestSupport.h"
#include "db/StatementObserver.h"
#include "game/model/ValueText.h"
#include "support/TcpRelay.h"
#include "support/TestDatabase.h"

namespace {

using namespace bagtest;

class NodeFailover : public BagTest {
protected:
    void SetUp() override {
        direct = testsupport::Database().Connection();
        std::vector<engine::DatabaseNode> servers = direct.nodes;
        if (servers.empty()) servers.push_back({direct.host, static_cast<int>(direct.port)});
        for (std::size_t i = 0; i < 2; ++i) {
            const engine::DatabaseNode& server = servers[i % servers.size()];
            relays[i] = std::make_unique<testsupport::TcpRelay>(server.host, static_cast<unsigned>(server.port));
        }
        db::DbConnectionSetting through = direct;
        through.unixSocket.clear();
        through.nodes = {{"127.0.0.1", static_cast<int>(relays[0]->Port())}, {"127.0.0.1", static_cast<int>(relays[1]->Port())}};
        db::MysqlDbAccess::SetDefaultSetting(through);
        BagTest::SetUp();
    }
    void TearDown() override {
        db::StatementObserver::Set(nullptr);
        BagTest::TearDown();
        db::MysqlDbAccess::SetDefaultSetting(direct);
    }

    // Before the n-th statement from now, the node the game talks to stops (its connections drop).
    void StopNodeBefore(int n, int node) {
        db::StatementObserver::Set([this, n, node, seen = 0](std::string_view, const std::string_view*, std::size_t) mutable {
            if (stopped || ++seen != n) return;
            relays[static_cast<std::size_t>(node)]->Down(true);
            stopped = true;
        });
    }

    std::multiset<std::string> StoredPieces() {
        std::multiset<std::string> pieces;
        for (const char* table : {"lao_bag_equip", "lao_house_equip", "lao_hero_equip"}) {
            for (const auto& row : Query(std::string("SELECT `value` FROM `") + table + "` WHERE `userid` = ?", {uid})) {
                for (const std::string& piece : model::Split(row.at("value"), ';')) {
                    if (!piece.empty()) pieces.insert(piece);
                }
            }
        }
        return pieces;
    }
    std::multiset<std::string> HeldPieces() {
        std::multiset<std::string> pieces;
        for (const Pieces* list : {&*SumSave::CrtAllBag, &*SumSave::CrtAllHouse, &SumSave::CrtAllEquip}) {
            for (const auto& p : *list) pieces.insert(p->GetPropertyValue());
        }
        return pieces;
    }

    db::DbConnectionSetting direct;
    std::unique_ptr<testsupport::TcpRelay> relays[2];
    bool stopped = false;
};

TEST_F(NodeFailover, ABagMoveCutByAStoppedNodeMovesNothingAndTheNextLandsOnTheOtherNode) {
    SignedInWithHero();
    for (int i = 1; i <= 4; ++i) {
        auto piece = Piece("木剑", 3);
        piece->ac = i;  // tells the pieces apart in the stored texts
        Send(NotiList::CrateEquip, piece);
    }
    const std::multiset<std::string> owned = StoredPieces();
    ASSERT_EQ(HeldPieces(), owned);

    std::mt19937 rng(7);
    int node = 0;  // the node the game talks to: the first listed, then the one it moved to
    int cut = 0;
    int landed = 0;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        // Every other move loses its node at one of its first statements; the node comes back
        // afterwards, but the game has moved on to the other one.
        stopped = false;
        if (i % 2 == 0) StopNodeBefore(static_cast<int>(rng() % 4) + 1, node);
        const std::string houseBefore = Stored("lao_house_equip");
        SumSave::HouseIndex = 0;
        if (!SumSave::CrtAllBag->empty()) {
            Send(NotiList::EquipWareHouse, SumSave::CrtAllBag->front());
        } else {
            Send(NotiList::EquipUseHouse, SumSave::CrtAllHouse->front());
        }
        db::StatementObserver::Set(nullptr);
        if (stopped) {
            ++cut;
            relays[static_cast<std::size_t>(node)]->Down(false);
            node = 1 - node;
        }
        if (Stored("lao_house_equip") != houseBefore) ++landed;
        ASSERT_EQ(StoredPieces(), owned) << "each piece stored once";
        ASSERT_EQ(HeldPieces(), owned) << "memory follows the rows";
    }
    EXPECT_GE(cut, 3) << "nodes stopped under moves";
    EXPECT_GE(landed, 6) << "every move after a stop lands on the other node";
    Restart();
    EXPECT_EQ(HeldPieces(), owned);
    std::printf("node failover: 12 moves, %d cut by a stopped node, %d landed, %zu pieces before and %zu after\n", cut,
                landed, owned.size(), StoredPieces().size());
}

// The node goes away during the move's COMMIT: before the COMMIT reached it (the move did not
// land) or after it committed, its answer lost (the move landed and the game cannot tell from the
// error). The commit's token tells which on the other node: the piece is moved once or not at all,
// memory shows the rows, and only a move that did not land says "网络链接失败".
TEST_F(NodeFailover, ABagMoveWhoseNodeGoesDuringItsCommitLandsOnceOrNotAtAll) {
    SignedInWithHero();
    for (int i = 1; i <= 2; ++i) {
        auto piece = Piece("木剑", 3);
        piece->ac = i;
        Send(NotiList::CrateEquip, piece);
    }
    const std::multiset<std::string> owned = StoredPieces();
    struct Case {
        const char* name;
        testsupport::TcpRelay::CommitCut cut;
        bool lands;
    };
    const Case cases[] = {
        {"the node committed, its answer lost", testsupport::TcpRelay::CommitCut::AfterItLands, true},
        {"the COMMIT never reached the node", testsupport::TcpRelay::CommitCut::BeforeIt, false},
    };
    int node = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens->toasts.clear();
        const auto piece = SumSave::CrtAllBag->front();
        const std::string text = piece->GetPropertyValue();
        const std::string houseBefore = Stored("lao_house_equip");
        SumSave::HouseIndex = 0;
        relays[static_cast<std::size_t>(node)]->CutAtCommit(c.cut);
        Send(NotiList::EquipWareHouse, piece);
        relays[static_cast<std::size_t>(node)]->CutAtCommit(testsupport::TcpRelay::CommitCut::None);
        EXPECT_EQ(relays[static_cast<std::size_t>(node)]->Cuts(), 1);
        node = 1 - node;  // the loss sent the game to the other node
        const bool inHouse = Stored("lao_house_equip").find(text) != std::string::npos;
        EXPECT_EQ(inHouse, c.lands);
        EXPECT_EQ(Stored("lao_house_equip") != houseBefore, c.lands);
        ASSERT_EQ(StoredPieces(), owned) << "each piece stored once";
        ASSERT_EQ(HeldPieces(), owned) << "memory follows the rows";
        EXPECT_EQ(std::find(SumSave::CrtAllHouse->begin(), SumSave::CrtAllHouse->end(), piece) != SumSave::CrtAllHouse->end(),
                  c.lands);
        EXPECT_EQ(std::find(screens->toasts.begin(), screens->toasts.end(), "网络链接失败") != screens->toasts.end(), !c.lands);
    }
    Restart();
    EXPECT_EQ(HeldPieces(), owned);
}

} // namespace
