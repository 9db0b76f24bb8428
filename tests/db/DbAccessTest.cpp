/*
 * Runs db::DbAccess over a real SQLite file in a temporary folder and reads back what its
 * statements left there. The fixture creates an empty skills table before each test, so the tests
 * share no rows. Statements go through access_ and hand back a reader, which Column drains into
 * text for comparison. Failures arrive as DbError, whose code tells a call refused by DbAccess
 * itself from an error in SQLite.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/DbAccess.h"
#include "db/DbError.h"
#include "engine/TempDir.h"

namespace {

using db::DbAccess;
using db::DbError;

class DbAccessTest : public testing::Test {
protected:
    void SetUp() override {
        access_ = std::make_unique<DbAccess>("URI=file:" + (dir_.path() / "data.db").string());
        ASSERT_TRUE(access_->IsOpen());
        access_->CreateTable("skills", {"Maguid", "name", "ExpLv", "Exp"}, {"varchar(64)", "text", "int", "int"});
    }

    // Reads from wherever the reader stands to its last row, so the reader is used up afterwards.
    // NULL comes out as an empty string.
    std::vector<std::string> Column(const std::shared_ptr<db::DbReader>& reader, const char* column) {
        std::vector<std::string> values;
        while (reader->Read()) values.push_back(reader->GetValueText(column));
        return values;
    }

    // Members are destroyed in reverse order, so the connection goes before the folder object that
    // its file lives in.
    TempDir dir_;
    std::unique_ptr<DbAccess> access_;
};

TEST_F(DbAccessTest, StatementShapesWriteAndReadTheFile) {
    EXPECT_EQ(access_->InsertInto("skills", {"a", "火球", "1", "5"})->RecordsAffected(), 1);
    // ExpLv and Exp stay NULL for b, hence the empty text read below. It also keeps b out of the >
    // and >= results, since a comparison with NULL is not true.
    access_->InsertIntoSpecific("skills", {"Maguid", "name"}, {"b", "冰咆哮"});
    access_->InsertInto("skills", {"c", "it's", "3", "0"});  // a quote is a value, not a statement

    EXPECT_EQ(Column(access_->ReadFullTable("skills"), "name"), (std::vector<std::string>{"火球", "冰咆哮", "it's"}));
    EXPECT_EQ(Column(access_->Select("skills", "Maguid", "b"), "ExpLv"), (std::vector<std::string>{""}));
    EXPECT_EQ(Column(access_->Select("skills", "ExpLv", ">", "1"), "Maguid"), (std::vector<std::string>{"c"}));
    EXPECT_EQ(Column(access_->SelectOrderDESC("skills", "Maguid"), "Maguid"),
              (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(Column(access_->SelectOrderASC("skills", "Maguid"), "Maguid"),
              (std::vector<std::string>{"a", "b", "c"}));
    // Conditions pair up by index and must hold together: a (1, 5) passes both, while c (3, 0)
    // meets just ExpLv >= 1 and would appear if they were joined with OR.
    EXPECT_EQ(Column(access_->SelectWhere("skills", {"name"}, {"ExpLv", "Exp"}, {">=", "="}, {"1", "5"}), "name"),
              (std::vector<std::string>{"火球"}));

    EXPECT_EQ(access_->UpdateInto("skills", {"ExpLv", "Exp"}, {"9", "99"}, "Maguid", "b")->RecordsAffected(), 1);
    EXPECT_EQ(Column(access_->Select("skills", "Maguid", "b"), "Exp"), (std::vector<std::string>{"99"}));

    // The conditions hit different rows, a by Maguid and c by name; joined with AND they would
    // match none. Row b remains, which gives the count of 1 below.
    EXPECT_EQ(access_->Delete("skills", {"Maguid", "name"}, {"a", "it's"})->RecordsAffected(), 2);  // OR
    const auto count = access_->SelectCount("skills");
    ASSERT_TRUE(count->Read());
    EXPECT_EQ(count->GetInt32(0), 1);
    access_->DeleteContents("skills");
    EXPECT_TRUE(Column(access_->ReadFullTable("skills"), "name").empty());
}

TEST_F(DbAccessTest, ReadersStayReadableAfterLaterStatements) {
    access_->InsertInto("skills", {"a", "火球", "1", "5"});
    // Taken while the table holds one row and drained after the second insert, this reader still
    // gives just a. CurrentReader by then belongs to the insert.
    const auto first = access_->ReadFullTable("skills");
    access_->InsertInto("skills", {"b", "雷电", "1", "5"});
    EXPECT_EQ(Column(first, "Maguid"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(access_->CurrentReader()->RecordsAffected(), 1);
}

TEST_F(DbAccessTest, RowsSurviveClosingAndOpeningTheFileAgain) {
    access_->InsertIntos({{"skills", {{1, {"a", "火球", "1", "5"}}, {2, {"b", "雷电", "2", "0"}}}}});
    EXPECT_TRUE(access_->OpenTran());
    // The values are ExpLv, Exp and last the Maguid that picks the row, so b gets 7 and 70.
    access_->UpdateIntos({{"skills", {{1, {"7", "70", "b"}}}}});
    access_->CloseTrans();
    EXPECT_FALSE(access_->OpenTran());
    // Closed first, so that the checks below read what reached the file, through a second object.
    access_->CloseSqlConnection();
    EXPECT_FALSE(access_->IsOpen());

    DbAccess again("Data Source=" + (dir_.path() / "data.db").string());
    const auto reader = again.Select("skills", "Maguid", "b");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetInt32("ExpLv"), 7);
    EXPECT_EQ(reader->GetInt32("Exp"), 70);
    EXPECT_EQ(Column(again.ReadFullTable("skills"), "Maguid").size(), 2u);
}

TEST_F(DbAccessTest, RefusalsNameTheirCauseBeforeAnythingIsSent) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // An empty message means that just the code is compared. The last three cases put SQL where a
    // name, operator or type belongs; those cannot be bound as values, so they have to be refused.
    const std::vector<Case> cases = {
        {"insert lengths", [&] { access_->InsertIntoSpecific("skills", {"Maguid", "name"}, {"x"}); },
         "columns.Length != values.Length"},
        {"create lengths", [&] { access_->CreateTable("t2", {"a", "b"}, {"int"}); }, "columns.Length != colType.Length"},
        {"where lengths", [&] { access_->SelectWhere("skills", {"name"}, {"ExpLv"}, {"=", "="}, {"1"}); },
         "col.Length != operation.Length != values.Length"},
        {"table name", [&] { access_->ReadFullTable("skills; DROP TABLE skills"); }, ""},
        {"operator", [&] { access_->Select("skills", "ExpLv", "= 1 OR 1 =", "1"); }, ""},
        {"column type", [&] { access_->CreateTable("t3", {"a"}, {"int); DROP TABLE skills; --"}); }, ""},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const DbError& error) {
            EXPECT_EQ(error.Code(), DbError::kCallerError) << c.what;
            if (!c.message.empty()) {
                EXPECT_EQ(std::string(error.what()), c.message) << c.what;
            }
        }
    }
    EXPECT_TRUE(Column(access_->ReadFullTable("skills"), "name").empty());  // the table is still there
}

TEST_F(DbAccessTest, SqliteErrorsCarryItsCodeAndMessage) {
    try {
        access_->ReadFullTable("missing");
        FAIL() << "no error";
    } catch (const DbError& error) {
        EXPECT_NE(error.Code(), DbError::kCallerError);
        EXPECT_NE(std::string(error.what()).find("no such table: missing"), std::string::npos) << error.what();
    }
}

TEST(DbAccessOpen, AFileThatCannotBeOpenedIsLoggedOrRaised) {
    DbAccess none;
    EXPECT_FALSE(none.IsOpen());
    EXPECT_THROW(none.ReadFullTable("skills"), DbError);
    // SQLite creates a missing file but not a missing folder, so this open fails. The constructor
    // raises that, while OpenDBPassWord with the same arguments returns normally.
    EXPECT_THROW(DbAccess("URI=file:/nonexistent-folder/x/data.db", "pwd"), DbError);
    DbAccess::OpenDBPassWord("URI=file:/nonexistent-folder/x/data.db", "pwd");  // swallowed
    EXPECT_EQ(DbAccess::PathOf("Data Source=/tmp/a.db;Version=3"), "/tmp/a.db");
    EXPECT_EQ(DbAccess::PathOf("URI=file:data.db"), "data.db");
}

}  // namespace
