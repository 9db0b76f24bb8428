// The wild-map records against the server: the maps, a map's entries of the zone with the
// player's own entry made once, the hero snapshot, and the order of the list.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/model/base_risks_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_risk_list_vo.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class WildMapRecords : public CloudTest {
protected:
    std::shared_ptr<base_risks_vo> Map(int type) {
        auto map = std::make_shared<base_risks_vo>();
        map->risks_type = type;
        return map;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> uids;
        for (const auto& e : *SumSave::CrtAllRisks) uids.push_back(e->uid + ":" + std::to_string(e->risk_damage));
        return uids;
    }
};

TEST_F(WildMapRecords, TheZonesEntriesOfOneMapHighestFirstWithTheOwnEntryMadeOnce) {
    Bootstrap();
    EnterZone(FreshTapid(), 2);
    Send(NotiList::CREATE_HERO, NewHero("记录者", 1, 1));
    Send(NotiList::Refresh);
    const std::string uid = SumSave::AccountUid();
    Send(NotiList::ReadRisk);
    ASSERT_TRUE(SumSave::All_Db_Risk);
    ASSERT_EQ(SumSave::All_Db_Risk->size(), 5u);
    EXPECT_EQ(SumSave::All_Db_Risk->front()->risks_boss, "四格魔尊");

    // Map 4 of zone 2: two players with equal damage, one ahead of them; other zones and maps
    // stay out of the list.
    Sql("INSERT INTO `user_base_risk_values` VALUES (0, 'eq-first', 2, 4, 'a|1', 500, 0), "
        "(0, 'top', 2, 4, 'b|1', 9000000000, 0), (0, 'eq-second', 2, 4, 'c|1', 500, 0), "
        "(0, 'other-zone', 3, 4, 'd|1', 99999, 0), (0, 'other-map', 2, 5, 'e|1', 99999, 0)");
    Send(NotiList::ReadUserRisks, Map(4));
    EXPECT_EQ(Order(), (std::vector<std::string>{"top:9000000000", "eq-first:500", "eq-second:500", uid + ":0"}));
    // The new entry carries the snapshot of the hero record.
    const auto rows = Query("SELECT * FROM `user_base_risk_values` WHERE `risk_uid` = ?", {uid});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("risk_par"), "2");
    EXPECT_EQ(rows[0].at("risk_type"), "4");
    EXPECT_EQ(rows[0].at("risk_value").rfind("记录者|1|1|", 0), 0u);
    EXPECT_EQ(static_cast<int>(std::count(rows[0].at("risk_value").begin(), rows[0].at("risk_value").end(), '|')), 19);

    // Read again: the entry is there, none is made twice.
    Send(NotiList::ReadUserRisks, Map(4));
    EXPECT_EQ(SumSave::CrtAllRisks->size(), 4u);
    EXPECT_EQ(Query("SELECT * FROM `user_base_risk_values` WHERE `risk_uid` = ?", {uid}).size(), 1u);

    // A player without a battle record gets an empty snapshot.
    SumSave::crtHeroMaxs->clear();
    Send(NotiList::ReadUserRisks, Map(5));
    const auto bare = Query("SELECT `risk_value` FROM `user_base_risk_values` WHERE `risk_uid` = ? AND `risk_type` = 5",
                            {uid});
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].at("risk_value"), "");
}

}  // namespace
