// The fate temple's seats and roll counts, the hit bonus of titles, the redemption log and the
// event-code tools.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/TitleVO.h"
#include "game/model/mysdVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;

// These tests call the centre's methods and compare the rows they write with what SumSave holds in
// memory. SignIn prepares that state: it starts the game, enters a zone with a fresh account, and
// only then reads the uid that later queries filter by. The zone entered decides which seats and
// counts a call touches. The title bonus test stands apart, using neither the fixture nor an
// account, and resets SumSave itself.
class FateTemple : public CloudTest {
protected:
    void SignIn(int zone) {
        Bootstrap();
        EnterZone(FreshTapid(), zone);
        uid = SumSave::AccountUid();
        // The hero's name ends up in the seat and log rows, so it must be set before the centre is
        // called.
        SumSave::crtHero = std::make_shared<HeroVO>();
        SumSave::crtHero->Name = "摇签人";
    }
    称号中心& centre() { return 称号中心::Instance(); }
    std::string uid;
};

TEST_F(FateTemple, ARollTakesTheSeatOfItsZone) {
    struct Case {
        int zone, seat, id;
    };
    // Three seats per zone share one id range, id = (zone - 1) * 3 + seat: zone 2, seat 3 gives 6
    // and zone 2, seat 1 gives 4.
    for (const Case c : {Case{2, 3, 6}, Case{1, 1, 1}, Case{2, 1, 4}}) {
        SCOPED_TRACE(c.id);
        SignIn(c.zone);
        EXPECT_TRUE(centre().CheckMysd(c.seat));
        const auto rows = Query("SELECT * FROM `mysd` WHERE `id` = ?", {std::to_string(c.id)});
        // Stops the test here if the row is absent, because the next lines index rows[0].
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at("uid"), uid);
        EXPECT_EQ(rows[0].at("name"), "摇签人");
        EXPECT_EQ(rows[0].at("par"), std::to_string(c.zone));
        centre().ReadUsermysd();
        ASSERT_EQ(SumSave::mysdList->size(), 3u);
        for (const auto& seat : *SumSave::mysdList) EXPECT_EQ(seat->par, c.zone);
    }
    // Still signed in to zone 2 from the last case; seats run from 1 to 3, so 4 is refused.
    EXPECT_FALSE(centre().CheckMysd(4));
}

TEST_F(FateTemple, RollCountsAreKeptPerZone) {
    SignIn(1);
    // Returns each matching row's count rather than one number, so a second row for the same zone
    // would fail the comparison too.
    const auto counts = [&](int zone) {
        std::vector<std::string> values;
        for (const auto& r : Query("SELECT `count` FROM `mysd_count` WHERE `uid` = ? AND `par` = ?",
                                   {uid, std::to_string(zone)})) {
            values.push_back(r.at("count"));
        }
        return values;
    };
    // A row of the same player in another zone, which the rolls in zone 1 must leave at 40.
    Query("INSERT INTO `mysd_count` (`name`, `uid`, `par`, `count`) VALUES ('x', ?, 2, 40)", {uid});
    for (int roll = 1; roll <= 3; ++roll) {
        centre().CheckMysdCount();
        EXPECT_EQ(SumSave::mysdCount, roll);
    }
    EXPECT_EQ(counts(1), (std::vector<std::string>{"3"}));
    EXPECT_EQ(counts(2), (std::vector<std::string>{"40"}));
    // Clears the value in memory so that the 3 below can only come from the stored row.
    SumSave::mysdCount = 0;
    centre().ReadUsermysdCount(uid);
    EXPECT_EQ(SumSave::mysdCount, 3);

    // A count in memory that failed to read (1 again) is not what is stored: the roll adds to the row.
    SumSave::mysdCount = 1;
    centre().CheckMysdCount();
    EXPECT_EQ(counts(1), (std::vector<std::string>{"4"}));
    EXPECT_EQ(SumSave::mysdCount, 4);
}

TEST(FateTempleBonuses, HitBonusOfTitles) {
    // Rebirths one to eight give 5 each step; the ninth gives 0, as does a name without a bonus.
    const std::pair<const char*, int> cases[] = {
        {"皇帝", 5},     {"一次转生", 5},  {"二次转生", 10}, {"三次转生", 15}, {"四次转生", 20},
        {"五次转生", 25}, {"六次转生", 30}, {"七次转生", 35}, {"八次转生", 40}, {"九品", 0},
        {"九次转生", 0}, {"", 0},
    };
    for (const auto& [name, bonus] : cases) EXPECT_EQ(SkillProxy::MzAdd3(name), bonus) << name;

    Common::SumSave::ResetForTests();
    EXPECT_EQ(SkillProxy::MzAdd(), 0);
    SumSave::AllHeroTitles.emplace();
    for (const char* name : {"九品", "三次转生", "皇帝"}) {
        auto t = std::make_shared<TitleVO>();
        t->show_name = name;
        SumSave::AllHeroTitles->push_back(t);
    }
    // The three titles are worth 0, 15 and 5; the result is 15 and not 20, so title bonuses are
    // not added up.
    EXPECT_EQ(SkillProxy::MzAdd(), 15);

    EXPECT_EQ(SkillProxy::MzAdd2(), 0);
    for (const char* name : {"龍珠残片", "龍珠[魔]", "龍珠"}) {
        auto item = std::make_shared<Bag_Base_VO>();
        item->Name = name;
        item->tzDc = 7;
        SumSave::CrtAllEquip.push_back(item);
    }
    // Worn pieces do add up: all three names contain 龍珠 and each brings its tzDc of 7.
    EXPECT_EQ(SkillProxy::MzAdd2(), 21);
    // No fixture clears up after this test, so the titles and worn pieces would otherwise stay in
    // the static state.
    Common::SumSave::ResetForTests();
}

TEST_F(FateTemple, RedemptionLogAndEventCodes) {
    SignIn(1);
    centre().checklib("2025-03-01 12:00:00 礼包 : 技能碎片 10 proptype:限时活动");
    const auto logs = Query("SELECT * FROM `user_lib` WHERE `uid` = ?", {uid});
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].at("name"), "摇签人");
    EXPECT_EQ(logs[0].at("par"), "1");
    EXPECT_EQ(logs[0].at("info"), "2025-03-01 12:00:00 礼包 : 技能碎片 10 proptype:限时活动");

    // Codes left from an earlier run would upset the exact count of 7000 below.
    Sql("DELETE FROM `exchange` WHERE `PropType` = '限时活动' OR `inputvalue` LIKE 'code-%'");
    centre().InstanceLib();
    const auto codes = Query("SELECT `type`, `inputvalue`, `Exchange`, `ExchangeNumber`, `Download`, `PropLv` "
                             "FROM `exchange` WHERE `PropType` = '限时活动'");
    ASSERT_EQ(codes.size(), 7000u);
    std::set<std::string> distinct;
    std::map<std::string, int> perReward;
    for (const auto& row : codes) {
        distinct.insert(row.at("inputvalue"));
        EXPECT_TRUE(engine::Guid::IsGuidText(row.at("inputvalue")));
        ++perReward[row.at("ExchangeNumber")];
    }
    EXPECT_EQ(distinct.size(), 7000u);
    // Checked before the lookup below, because operator[] on a map inserts a missing key and would
    // change the size.
    EXPECT_EQ(perReward.size(), 7u);
    EXPECT_EQ(perReward["Quorvane开拓者"], 1000);
    EXPECT_EQ(codes[0].at("type"), "礼包");
    EXPECT_EQ(codes[0].at("Exchange"), "uid");

    // An ordinary code: removeLib must leave it in place and delete only one whose PropType is
    // 限时活动.
    Query("INSERT INTO `exchange` (`type`, `inputvalue`, `PropType`) VALUES ('礼包', 'code-1', '普通')");
    centre().removeLib("code-1");
    EXPECT_EQ(Query("SELECT * FROM `exchange` WHERE `inputvalue` = 'code-1'").size(), 1u);
    centre().removeLib(codes[0].at("inputvalue"));
    EXPECT_TRUE(Query("SELECT * FROM `exchange` WHERE `inputvalue` = ?", {codes[0].at("inputvalue")}).empty());
    // Takes the generated codes and code-1 out of the table again, as they belong to no account.
    Sql("DELETE FROM `exchange` WHERE `PropType` = '限时活动' OR `inputvalue` LIKE 'code-%'");
}

} // namespace
