// "刷新材料数据": the pending consumables merge into a fresh read of the stored list, which is
// written back whole with its change text in the ledger.
#include <string>

#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/User_Achieve_VO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::Addition;
using Common::SumSave;
using MVC::NotiList;

// Signs an account in with one hero, then compares the stored list text, whose entries read
// name,kind,count,flag and end in a semicolon.
class Consumables : public CloudTest {
protected:
    std::string SignedInWithHero() {
        Bootstrap();
        EnterZone(FreshTapid());
        Send(NotiList::CREATE_HERO, NewHero("药师", 3, 1));
        Send(NotiList::HIDE_HERO_STAGE);
        return SumSave::AccountUid();
    }
    // Reads the row itself, not the list in memory; the row must exist, since the first result is
    // taken unchecked.
    std::string Stored(const std::string& uid) {
        return Query("SELECT `value` FROM `lao_bag_consumables` WHERE `userid` = ?", {uid})[0].at("value");
    }
};

TEST_F(Consumables, PendingGrantsMergeByNameAndBooksByTheirAutoUseFlag) {
    const std::string uid = SignedInWithHero();
    // Written behind the game's back, so the 7 can only reach the result if the refresh reads the
    // row again.
    Query("UPDATE `lao_bag_consumables` SET `value` = 'A,Consume,7,1;B,Skill,1,1;' WHERE `userid` = ?", {uid});

    Addition::DropBag("A", 5, 2, 1);
    Addition::DropBag("B", 1, 2, 0);
    Addition::DropBag("C", 3, 3, 1);
    // Index 1 is B, the second grant queued; its kind must change before the refresh, which
    // empties the pending list.
    SumSave::UserConsumables[1]->stdMode = "Skill";
    Send(NotiList::RefreshConsumables);

    // A merges to 7 + 5 = 12; B's flag 0 differs from the stored 1, so it gets an entry of its
    // own.
    EXPECT_EQ(Stored(uid), "A,Consume,12,1;B,Skill,1,1;B,Skill,1,0;C,Mineral,3,1;");
    EXPECT_TRUE(SumSave::UserConsumables.empty());
    ASSERT_EQ(SumSave::CrtAllConsumables->size(), 4u);
    const auto ledger = Query("SELECT `info` FROM `loglist` WHERE `uid` = ? ORDER BY `id` DESC LIMIT 1", {uid});
    ASSERT_EQ(ledger.size(), 1u);
    const std::string info = ledger[0].at("info");
    // A merged stack logs its gain and new total, a new entry only its gain.
    const std::string change = "A 5 12,B 1 C 3 ";
    ASSERT_GE(info.size(), change.size());
    EXPECT_EQ(info.substr(info.size() - change.size()), change);
}

TEST_F(Consumables, AStackThatFallsToZeroLeavesAndAnUnknownSpendStays) {
    const std::string uid = SignedInWithHero();
    Query("UPDATE `lao_bag_consumables` SET `value` = 'X,Mineral,3,1;Y,Mineral,2,1;' WHERE `userid` = ?", {uid});
    Addition::DropBag("X", -3, 3, 1);
    // Nothing named Z is stored, so there is no stack to subtract from.
    Addition::DropBag("Z", -3, 3, 1);
    Send(NotiList::RefreshConsumables);
    // X leaves at 3 - 3 = 0, while Z is kept at -3.
    EXPECT_EQ(Stored(uid), "Y,Mineral,2,1;Z,Mineral,-3,1;");
}

TEST_F(Consumables, GrantsCountAsAchievementProgressWhileTheSwitchIsOn) {
    const std::string uid = SignedInWithHero();
    // A reference, so the count checked after the refresh is the live one.
    auto& counts = SumSave::user_achieve->Set_Exp();
    ASSERT_FALSE(counts.empty());
    const std::string name = counts.begin()->first;
    const int before = counts.begin()->second;
    Addition::DropBag(name, 4, 3, 1);
    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(counts.begin()->second, before + 4);
    // "刷新成就" with 0 wrote the counts.
    const std::string stored = Query("SELECT `achieve_exp` FROM `user_achieve` WHERE `userid` = ?", {uid})[0].at("achieve_exp");
    // rfind from position 0 is a starts-with test; it fits because the name is the map's first
    // key.
    EXPECT_EQ(stored.rfind(name + " " + std::to_string(before + 4), 0), 0u);
}

} // namespace
