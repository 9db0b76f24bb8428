// The bootstrap's base-table loaders: every list replaced by each run, the zone filters, and one
// malformed base row skipped with a log line instead of ending the bootstrap for every player.
#include <string>

#include "engine/Log.h"
#include "game/model/GHVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SignInVO.h"
#include "game/model/TitleVO.h"
#include "game/model/db_map_lists.h"
#include "game/model/mysdVO.h"
#include "game/cloud/records/MySqlProxy.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class BaseTables : public CloudTest {};

TEST_F(BaseTables, MalformedBaseRowsAreSkippedAndTheRestLoads) {
    Send(NotiList::MySql_Base_Db);
    const std::size_t titles = SumSave::AllDbTitles->size();
    const std::size_t maps = SumSave::db_map_lists->size();
    const auto firstRegen = 称号中心::Instance().TimeTitle("Buff-回血");
    ASSERT_TRUE(firstRegen);
    const std::int64_t level5 = AddLv::LV(5);

    Sql("INSERT INTO `db_base_chenghao` (`id`, `Name`, `StdMode`, `Quality`) VALUES (9001, 'Buff-回血', '20', '9');"
        "INSERT INTO `db_map_base_list` VALUES (9001, '坏地图', '');"
        "INSERT INTO `db_lv` VALUES (0, '100', '1'), (200, '5', '5'), (95, 'x', '1'), (96, '5,40', '1');"
        "UPDATE `db_lv` SET `heroEXP` = '7' WHERE `lv` = 6;");
    // The base tables changed without a new `versions` row: the kept catalogue no longer holds.
    MySqlProxy::ForgetCatalogue();
    engine::LogCapture log;
    Send(NotiList::MySql_Base_Db);
    EnterZone(FreshTapid());
    Sql("DELETE FROM `db_base_chenghao` WHERE `id` = 9001;"
        "DELETE FROM `db_map_base_list` WHERE `map_index` = 9001;"
        "DELETE FROM `db_lv` WHERE `lv` IN (0, 200, 95, 96);"
        "UPDATE `db_lv` SET `heroEXP` = '900' WHERE `lv` = 6;");

    // The duplicate timed title and the map without needs are left out; everything after them
    // still loaded, up to the feature switches at the end of the bootstrap.
    EXPECT_EQ(SumSave::AllDbTitles->size(), titles);
    EXPECT_EQ(SumSave::db_map_lists->size(), maps);
    ASSERT_TRUE(称号中心::Instance().TimeTitle("Buff-回血"));
    EXPECT_EQ(称号中心::Instance().TimeTitle("Buff-回血")->Quality, firstRegen->Quality);
    ASSERT_TRUE(SumSave::OpenBoolData);
    EXPECT_EQ(SumSave::OpenBoolData->cw, 1);
    ASSERT_TRUE(SumSave::GHData);

    // Levels outside the table and unreadable level rows are left out; the rows after them count.
    EXPECT_EQ(AddLv::LV(5), 7);
    EXPECT_NE(level5, 7);
    EXPECT_EQ(AddLv::LV(0), 100);
    ASSERT_TRUE(SumSave::UserSignIn);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "db_base_chenghao: a second timed title \"Buff-回血\" is skipped"));
    int skipped = 0;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        if (line.find("db_map_base_list: a malformed row is skipped") == 0) ++skipped;
        if (line.find("db_lv: ") == 0) ++skipped;
    }
    EXPECT_EQ(skipped, 5);  // the map, and the levels 0, 200, 95 (not a number) and 96 (beyond 64 bits)
}

TEST_F(BaseTables, ZoneRowsAreFilteredAndTheGuildModelIsMadeOnce) {
    const int zone = 907;
    Sql("DELETE FROM `txdy_db` WHERE `par` = 907; DELETE FROM `user_gh` WHERE `par` IN (907, 908);"
        "DELETE FROM `db_gh` WHERE `par` = 907;"
        "INSERT INTO `txdy_db` (`name`, `uid`, `par`, `check`) VALUES "
        "('a', 'u1', 907, '第一战士'), ('b', 'u2', 908, '第一法师'), ('c', 'u3', 907, '第一战士'),"
        "('d', 'u4', 907, '第一法师'), ('e', 'u5', 907, '第一道士'), ('f', 'u6', 907, '第一神豪');"
        "INSERT INTO `user_gh` (`uid`, `name`, `par`, `attack`) VALUES "
        "('g1', 'x', 907, 5), ('g2', 'y', 908, 99), ('g3', 'z', 907, 40), ('g4', 'w', 907, 12);");
    SumSave::Tap_server = zone;
    engine::LogCapture log;
    Send(NotiList::MySql_Base_Db);

    // The first three holders of the zone; a second holder of one title is left out.
    ASSERT_TRUE(SumSave::txdyDic);
    ASSERT_EQ(SumSave::txdyDic->size(), 3u);
    EXPECT_EQ(SumSave::txdyDic->at("第一战士")->name, "a");
    EXPECT_EQ(SumSave::txdyDic->at("第一法师")->name, "d");
    EXPECT_EQ(SumSave::txdyDic->at("第一道士")->name, "e");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "txdy_db: a second holder of \"第一战士\" in zone 907 is skipped"));

    ASSERT_TRUE(SumSave::GHUserList);
    ASSERT_EQ(SumSave::GHUserList->size(), 3u);
    EXPECT_EQ((*SumSave::GHUserList)[0]->uid, "g3");
    EXPECT_EQ((*SumSave::GHUserList)[1]->uid, "g4");
    EXPECT_EQ((*SumSave::GHUserList)[2]->uid, "g1");

    EXPECT_EQ(SumSave::GHData->name, "Quorvane公会907区");
    EXPECT_EQ(Query("SELECT * FROM `db_gh` WHERE `par` = 907").size(), 1u);
    Send(NotiList::MySql_Base_Db);
    EXPECT_EQ(Query("SELECT * FROM `db_gh` WHERE `par` = 907").size(), 1u);
    EXPECT_EQ(SumSave::GHData->lv, 1);

    // Before sign-in the player's own loaders change nothing and raise nothing.
    EXPECT_EQ(SumSave::SDSettingList, std::vector<int>(9, 0));
    EXPECT_EQ(SumSave::mysdCount, 0);
    Sql("DELETE FROM `txdy_db` WHERE `par` IN (907, 908); DELETE FROM `user_gh` WHERE `par` IN (907, 908);"
        "DELETE FROM `db_gh` WHERE `par` = 907;");
}

TEST_F(BaseTables, AfterRegainedFocusThePlayerRowsAreRead) {
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string uid = SumSave::AccountUid();
    Query("INSERT INTO `user_setting` VALUES (0, ?, 'n', 1, '3,0,0,0,0,0,0,0,10,77')", {uid});
    Query("INSERT INTO `user_silvercoin` VALUES (0, ?, 1, 'n', 12, 34)", {uid});
    Query("INSERT INTO `mysd_count` VALUES (0, 'n', ?, 1, 6)", {uid});

    // The scheduler's reconnect: every proxy that listens drops its connections, then the
    // bootstrap runs again.
    Send(NotiList::close_ApplicationFocus);
    for (const char* name : {"UserProxy", "BagProxy", "HeroProxy", "SkillProxy", "MySqlProxy"}) {
        auto proxy = Proxy<BaseProxy>(name);
        EXPECT_FALSE(proxy->MysqlDb) << name;
        EXPECT_FALSE(proxy->db) << name;
    }
    Send(NotiList::MySql_Base_Db);

    // Extra values of the stored counters are ignored.
    EXPECT_EQ(SumSave::SDSettingList, (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 10}));
    EXPECT_EQ(SumSave::UserSilverCount, 12);
    EXPECT_EQ(SumSave::DBSilverCount, 34);
    EXPECT_EQ(SumSave::mysdCount, 6);
    EXPECT_TRUE(screens->alerts.empty());
}

} // namespace
