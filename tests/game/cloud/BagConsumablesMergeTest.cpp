// The pending consumables against the stored list: a merge starts from a fresh read, a refused
// cost check keeps the grants queued before it, and a failed write keeps the pending changes.
#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/heroes/rules/Addition.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;
using Common::Addition;

TEST_F(BagTest, AMergeStartsFromWhatAnotherClientStoredMeanwhile) {
    SignedInWithHero();
    Query("UPDATE `lao_bag_consumables` SET `value` = 'A,Consume,7,1;' WHERE `userid` = ?", {uid});
    Send(NotiList::RefreshConsumables);
    // Another client of the same account stores a change; this client's list object is now stale.
    Query("UPDATE `lao_bag_consumables` SET `value` = 'A,Consume,9,1;D,Mineral,4,1;' WHERE `userid` = ?", {uid});
    (*SumSave::CrtAllConsumables)[0]->number = 100;  // changed in memory, never written: lost
    Addition::DropBag("A", 2, 2, 1);
    Addition::DropBag("D", -4, 3, 1);
    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(Stored("lao_bag_consumables"), "A,Consume,11,1;");
    EXPECT_TRUE(SumSave::UserConsumables.empty());
}

TEST_F(BagTest, ARefusedCostCheckKeepsTheGrantsQueuedBeforeIt) {
    SignedInWithHero();
    Query("UPDATE `lao_bag_consumables` SET `value` = '强化石,Mineral,5,1;' WHERE `userid` = ?", {uid});
    Send(NotiList::RefreshConsumables);
    Addition::DropBag("强化石", 3, 3, 1);  // a drop, queued
    Addition::DropBag("金条", 1, 3, 1);

    engine::Engine engine;
    auto* panel = engine::Object::Create("SmithyPanel")->AddComponent<BasePanel>();
    panel->NeedConsumables("强化石", -6);  // more than the 5 held
    EXPECT_FALSE(panel->RefreshConsumables());

    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(Stored("lao_bag_consumables"), "强化石,Mineral,8,1;金条,Mineral,1,1;");
}

TEST_F(BagTest, AFailedWriteKeepsThePendingChangesForTheNextMerge) {
    SignedInWithHero();
    Query("UPDATE `lao_bag_consumables` SET `value` = 'A,Consume,7,1;' WHERE `userid` = ?", {uid});
    Sql("CREATE TRIGGER `bag_test_refuse` BEFORE UPDATE ON `lao_bag_consumables` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    Addition::DropBag("A", 5, 2, 1);
    screens->toasts.clear();
    EXPECT_NO_THROW(Send(NotiList::RefreshConsumables));
    Sql("DROP TRIGGER `bag_test_refuse`");
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    EXPECT_EQ(Stored("lao_bag_consumables"), "A,Consume,7,1;");
    EXPECT_EQ(BaseProxy::Instance_Wirte(*SumSave::CrtAllConsumables, 999), "A,Consume,7,1;");  // as stored
    ASSERT_EQ(SumSave::UserConsumables.size(), 1u);
    EXPECT_EQ(SumSave::UserConsumables[0]->number, 5);

    Send(NotiList::RefreshConsumables);
    EXPECT_EQ(Stored("lao_bag_consumables"), "A,Consume,12,1;");  // counted once
    EXPECT_TRUE(SumSave::UserConsumables.empty());
}

TEST_F(BagTest, TheConsumablesAreThereAfterARestart) {
    SignedInWithHero();
    Addition::DropBag("金条", 3, 3, 1);
    Addition::DropBag("书", 1, 2, 0);
    SumSave::UserConsumables[1]->stdMode = "Skill";
    Send(NotiList::RefreshConsumables);
    const std::string text = Stored("lao_bag_consumables");
    Restart();
    ASSERT_TRUE(SumSave::CrtAllConsumables);
    EXPECT_EQ(BaseProxy::Instance_Wirte(*SumSave::CrtAllConsumables, 999), text);
    EXPECT_EQ(SumSave::CrtAllConsumables->size(), 2u);
}

} // namespace
