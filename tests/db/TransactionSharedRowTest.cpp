// Rows that land together (a transaction on one connection) and rows that several clients write
// (the shared-row helper), against the real server with two connections.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>
#include <string>

#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "db/SharedRow.h"
#include "db/StatementObserver.h"
#include "db/Transaction.h"
#include "support/TestDatabase.h"

namespace {

using db::DbError;
using db::MysqlDbAccess;
using db::SharedRow;
using db::Transaction;

class TransactionTest : public testing::Test {
protected:
    void SetUp() override {
        testsupport::Database().RunSql(R"(
            DROP TABLE IF EXISTS `t_rows`;
            CREATE TABLE `t_rows` (
              `id` int NOT NULL AUTO_INCREMENT,
              `k` varchar(16) NOT NULL,
              `v` mediumtext NOT NULL,
              `n` int NOT NULL DEFAULT 0,
              PRIMARY KEY (`id`),
              UNIQUE KEY `uq_t_rows_k` (`k`)
            ) ENGINE=InnoDB;)");
        one = testsupport::Database().Connect();
        other = testsupport::Database().Connect();
    }
    void TearDown() override { db::StatementObserver::Set(nullptr); }

    std::string Value(const std::string& key) {
        auto reader = other->Select("t_rows", "k", key);
        std::string v = "(none)";
        while (reader->Read()) v = reader->GetString("v");
        return v;
    }

    std::unique_ptr<MysqlDbAccess> one;
    std::unique_ptr<MysqlDbAccess> other;
};

TEST_F(TransactionTest, RowsLandTogetherOrNotAtAll) {
    {
        Transaction both(*one);
        one->InsertInto("t_rows", {"0", "a", "1", "0"});
        one->InsertInto("t_rows", {"0", "b", "2", "0"});
        EXPECT_EQ(Value("a"), "(none)");  // not seen by another client before the commit
        both.Commit();
    }
    EXPECT_EQ(Value("a"), "1");
    EXPECT_EQ(Value("b"), "2");

    // A failure half-way undoes the rows written before it.
    EXPECT_THROW(
        {
            Transaction both(*one);
            one->UpdateInto("t_rows", {"v"}, {"changed"}, "k", "a");
            one->InsertInto("t_rows", {"0", "b", "dup", "0"});  // the key is taken
            both.Commit();
        },
        DbError);
    EXPECT_EQ(Value("a"), "1");
    EXPECT_FALSE(one->InTransaction());
    // The connection goes on working afterwards, outside any transaction.
    one->UpdateInto("t_rows", {"v"}, {"3"}, "k", "a");
    EXPECT_EQ(Value("a"), "3");
}

// Two objects over one shared connection (two proxies of a client): the inner transaction nests in
// the outer one; undone, it takes only its own rows back; the outer commit makes the rest durable.
TEST_F(TransactionTest, OnASharedConnectionAnInnerTransactionNestsInTheOuterOne) {
    const auto& setting = testsupport::Database().Connection();
    auto bag = MysqlDbAccess::Shared(setting);
    auto hero = MysqlDbAccess::Shared(setting);
    ASSERT_TRUE(hero->SharesConnection());
    {
        Transaction outer(*bag);
        bag->InsertInto("t_rows", {"0", "a", "1", "0"});
        {
            Transaction kept(*hero);
            hero->InsertInto("t_rows", {"0", "b", "2", "0"});
            kept.Commit();
        }
        {
            Transaction undone(*hero);
            hero->InsertInto("t_rows", {"0", "c", "3", "0"});
        }
        EXPECT_EQ(Value("b"), "(none)");  // durable only with the outer commit
        outer.Commit();
    }
    EXPECT_EQ(Value("a"), "1");
    EXPECT_EQ(Value("b"), "2");
    EXPECT_EQ(Value("c"), "(none)");
    // An object that goes with its transaction open undoes it; the connection goes on.
    {
        auto gone = MysqlDbAccess::Shared(setting);
        gone->Begin();
        gone->InsertInto("t_rows", {"0", "d", "4", "0"});
    }
    EXPECT_FALSE(bag->InTransaction());
    bag->InsertInto("t_rows", {"0", "e", "5", "0"});
    EXPECT_EQ(Value("d"), "(none)");
    EXPECT_EQ(Value("e"), "5");
}

TEST_F(TransactionTest, ASecondTransactionOnTheSameConnectionIsRefused) {
    Transaction outer(*one);
    try {
        Transaction inner(*one);
        FAIL() << "a nested transaction was opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Code(), DbError::kCallerError);
    }
    one->InsertInto("t_rows", {"0", "a", "1", "0"});
    outer.Commit();  // the refusal left the outer one as it was
    EXPECT_EQ(Value("a"), "1");
}

TEST_F(TransactionTest, TheSharedRowHelperLosesNoChangeOfAnotherClient) {
    const SharedRow::Row row{"t_rows", "k", "zone", "v", {"0", "zone", "", "0"}};
    // Made once, whoever comes first.
    EXPECT_EQ(SharedRow::Read(*one, row), std::optional<std::string>(""));
    EXPECT_EQ(SharedRow::Read(*other, row), std::optional<std::string>(""));
    auto count = other->SelectCount("t_rows");
    ASSERT_TRUE(count->Read());
    EXPECT_EQ(count->GetInt32(0), 1);

    // The other client appends between this client's read and its write, three times over.
    int interleaved = 0;
    bool inside = false;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (inside || interleaved >= 3 || sql.find("UPDATE") == std::string_view::npos) return;
        inside = true;
        SharedRow::Update(*other, row, [&](const std::string& s) { return s + "o" + std::to_string(interleaved); });
        inside = false;
        ++interleaved;
    });
    int rounds = 0;
    const auto stored = SharedRow::Update(*one, row, [&](const std::string& s) {
        ++rounds;
        return s + "m";
    });
    db::StatementObserver::Set(nullptr);
    EXPECT_EQ(interleaved, 3);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(stored, std::optional<std::string>("o0o1o2m"));
    EXPECT_EQ(Value("zone"), "o0o1o2m");

    // Nothing to write: no statement, the stored value comes back.
    EXPECT_EQ(SharedRow::Update(*one, row, [](const std::string&) { return std::nullopt; }),
              std::optional<std::string>("o0o1o2m"));
    // A missing row that is not to be made.
    EXPECT_EQ(SharedRow::Update(*one, {"t_rows", "k", "nowhere", "v", {}}, [](const std::string& s) { return s; }),
              std::nullopt);
}

// Players arriving together on a zone without its row, each on its own connection and thread, each
// adding entries: one row is made and every entry lands in it.
TEST_F(TransactionTest, ClientsRacingOnAMissingRowMakeOneRowWithEveryEntry) {
    constexpr int kClients = 16;
    constexpr int kEntries = 3;
    const SharedRow::Row row{"t_rows", "k", "race", "v", {"0", "race", "", "0"}};
    std::vector<std::unique_ptr<MysqlDbAccess>> clients;
    for (int c = 0; c < kClients; ++c) clients.push_back(testsupport::Database().Connect());
    std::vector<std::thread> threads;
    std::atomic<int> stored{0};
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            for (int e = 0; e < kEntries; ++e) {
                const std::string entry = "<" + std::to_string(c) + "." + std::to_string(e) + ">";
                if (SharedRow::Update(*clients[c], row, [&](const std::string& s) { return s + entry; })) ++stored;
            }
        });
    }
    for (auto& t : threads) t.join();
    auto count = other->ExecuteQuery("SELECT COUNT(*) FROM `t_rows` WHERE `k` = 'race'");
    ASSERT_TRUE(count->Read());
    const int rows = count->GetInt32(0);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(stored.load(), kClients * kEntries);
    const std::string value = Value("race");
    for (int c = 0; c < kClients; ++c) {
        for (int e = 0; e < kEntries; ++e) {
            const std::string entry = "<" + std::to_string(c) + "." + std::to_string(e) + ">";
            EXPECT_NE(value.find(entry), std::string::npos) << entry;
        }
    }
    std::printf("race: %d clients, %d entries stored, %d row(s)\n", kClients, stored.load(), rows);
}

TEST_F(TransactionTest, AnAdditiveUpdateKeepsBothClientsChanges) {
    one->InsertInto("t_rows", {"0", "hp", "", "100"});
    one->UpdateAdd("t_rows", "n", "-30", "k", "hp");
    other->UpdateAdd("t_rows", "n", "-20", "k", "hp");
    auto reader = one->Select("t_rows", "k", "hp");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetInt32("n"), 50);
}

} // namespace
