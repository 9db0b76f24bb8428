// The bag scripts run by the program against the test database: a new warrior wears the starter
// sword and stores the belt, then after a restart finds both where they were and takes the belt
// back out on the warehouse screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"
#include "support/TestDatabase.h"

namespace {

namespace fs = std::filesystem;

using programrun::Outcome;
using programrun::RunScript;

// The names before the first "," of the records of the list column of the player's rows, row by row.
std::vector<std::string> StoredNames(const std::string& table, const std::string& uid) {
    const auto access = testsupport::Database().Connect();
    auto rows = access->ExecuteQuery("SELECT `value` FROM `" + table + "` WHERE `userid` = ?", {uid});
    std::vector<std::string> names;
    while (rows->Read()) {
        const std::string value = rows->GetValueText(0);
        std::size_t start = 0;
        while (start < value.size()) {
            const std::size_t end = value.find(';', start);
            const std::string piece = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!piece.empty()) names.push_back(piece.substr(0, piece.find(',')));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return names;
}

class BagScript : public programrun::ScriptFixture {
protected:
    BagScript() : ScriptFixture("guaji-bag-") {}
};

TEST_F(BagScript, TheSwordStaysWornAndTheBeltStoredAcrossARestart) {
    const fs::path data = folder / "data";
    const Outcome first = RunScript(Script("bag.script"), folder, data);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* shot : {"bag-kit.png", "bag-sword.png", "bag-hero-after.png", "bag-house.png"}) {
        EXPECT_TRUE(fs::exists(folder / shot)) << shot;
    }

    const std::string uid = LocalUid(data);
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(StoredNames("lao_hero_equip", uid), std::vector<std::string>{"新手剑"});
    EXPECT_TRUE(StoredNames("lao_bag_equip", uid).empty());
    EXPECT_EQ(StoredNames("lao_house_equip", uid), std::vector<std::string>{"Tarvesh腰牌"});

    const Outcome again = RunScript(Script("bag-returning.script"), folder, data);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("取出物品"), std::string::npos) << again.output;
    EXPECT_EQ(StoredNames("lao_hero_equip", uid), std::vector<std::string>{"新手剑"});
    EXPECT_EQ(StoredNames("lao_bag_equip", uid), std::vector<std::string>{"Tarvesh腰牌"});
    EXPECT_TRUE(StoredNames("lao_house_equip", uid).empty());
}

}  // namespace
