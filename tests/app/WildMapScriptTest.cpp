// The wild-map script run by the program against the test database, by two clients of zone 1 at
// the same time: each enters 封神四格 from the map hub, fights its boss with the zone's ranking
// refreshing, brings a shadow from the ranking and goes back; both damages are kept in the ranking.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"
#include "support/TestRows.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Query;

class WildMapScript : public programrun::ProgramFixture {
protected:
    WildMapScript() : ProgramFixture("guaji-wildmap-") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        testsupport::Database().LoadContent();
        // A boss a new hero can scratch and stand for the length of the script.
        testsupport::Database().RunSql(
            "UPDATE `DB_Monster` SET `Ac` = 0, `Mac` = 0, `Dc` = 1, `Dcmax` = 2, `MC` = 0, `HIT` = 0 WHERE `Name` = '四格魔尊';");
    }

    static fs::path Script(const char* name) { return testsupport::Database().SourceDir() / "tests" / "app" / name; }

    // A new player of zone 1 (the sign-in script's warrior-mage), then what the wild maps ask
    // for: the two titles and the fee; a hero of level 90 that stands the boss for a while.
    std::string NewPlayer(const fs::path& folder, const fs::path& data) {
        fs::create_directories(folder);
        const programrun::Outcome run = programrun::RunScript(Script("signin.script"), folder, data);
        EXPECT_EQ(run.status, 0) << run.output;
        const std::string tapid = programrun::LocalTapid(data);
        const auto links = Query("SELECT `Uid` FROM `user_tap` WHERE `Tapid` = ?", {tapid});
        if (links.size() != 1) return {};
        const std::string uid = links[0].at("Uid");
        auto& db = testsupport::Database();
        for (const char* title : {"风暴之力", "武神之力"}) {
            db.Connect()->ExecuteQuery(
                "INSERT INTO `user_title` (`uid`, `par`, `show_name`, `Name`, `StdMode`) VALUES (?, 1, ?, ?, '70')",
                {uid, title, title});
        }
        db.Connect()->ExecuteQuery("UPDATE `User_Base` SET `Money` = 500000 WHERE `uid` = ?", {uid});
        db.Connect()->ExecuteQuery("UPDATE `user_base_hero` SET `Lv` = 90 WHERE `useuid` = ?", {uid});
        return uid;
    }
};

TEST_F(WildMapScript, TwoClientsFightTheBossAndBothDamagesStayInTheRanking) {
    const fs::path one = folder / "one";
    const fs::path two = folder / "two";
    const std::string uidOne = NewPlayer(one, one / "data");
    const std::string uidTwo = NewPlayer(two, two / "data");
    ASSERT_FALSE(uidOne.empty());
    ASSERT_FALSE(uidTwo.empty());

    // A rival of the zone already ranks on the map; its row is no client's to write.
    testsupport::Database().RunSql(
        "INSERT INTO `user_base_risk_values` VALUES (0, 'rival', 1, 1, "
        "'对手|30|1|5000|100|10|20|5|10|5|10|0|0|60|5|150|10|0|0|200', 1000, 0);");

    programrun::Outcome runs[2];
    std::thread second([&] { runs[1] = programrun::RunScript(Script("wildmap.script"), two, two / "data"); });
    runs[0] = programrun::RunScript(Script("wildmap.script"), one, one / "data");
    second.join();
    for (const auto& run : runs) {
        ASSERT_EQ(run.status, 0) << run.output;
        // The ranking after two refreshes: the zone's players by damage, the rival among them.
        EXPECT_NE(run.output.find("1. "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("2. "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("测试法师 伤害 "), std::string::npos) << run.output;
    }
    for (const fs::path& f : {one, two}) {
        for (const char* shot : {"wildmap-rows.png", "wildmap-dialog.png", "wildmap-fight.png", "wildmap-ranking.png",
                                 "wildmap-shadow.png", "wildmap-back.png"}) {
            EXPECT_TRUE(fs::exists(f / shot)) << f / shot;
        }
    }
    EXPECT_EQ(Query("SELECT `risk_damage` FROM `user_base_risk_values` WHERE `risk_uid` = 'rival'")[0].at("risk_damage"),
              "1000");
    // Both entries hold their damage; the fee and the day's entry are stored.
    for (const std::string& uid : {uidOne, uidTwo}) {
        const auto rows = Query("SELECT `risk_damage`, `risk_value` FROM `user_base_risk_values` WHERE `risk_uid` = ? "
                                "AND `risk_type` = 1 AND `risk_par` = 1",
                                {uid});
        ASSERT_EQ(rows.size(), 1u) << uid;
        EXPECT_GT(std::stoll(rows[0].at("risk_damage")), 0) << uid;
        EXPECT_EQ(rows[0].at("risk_value").rfind("测试法师|90|2|", 0), 0u) << rows[0].at("risk_value");
        EXPECT_EQ(Query("SELECT `MapSet` FROM `user_mapsetting` WHERE `uid` = ?", {uid})[0].at("MapSet").substr(0, 2),
                  "1,");
    }
}

}  // namespace
