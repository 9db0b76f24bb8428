// The fault table over the player actions of the workshops, the exploits, the pets, the welfare
// pages, the guide's claim and award, the shop, the redeem code and the battles' settlements (the
// harness: PaidActionTable.h).
#include "db/DbError.h"
#include "game/framework/BaseMono.h"
#include "game/maps/FieldParts.h"
#include "game/maps/Panel_Risks.h"
#include "game/framework/screens/GreenhandGuideControl.h"
#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/ExchangeVO.h"
#include "game/model/Reference.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "game/model/base_risks_vo.h"
#include "game/model/user_risk_list_vo.h"
#include "game/shops/rules/ExploitsRules.h"
#include "PaidActionTable.h"

namespace {

using namespace paidaction;
using Common::Addition;

// Adds no helpers to the harness, because these rows send their notifications directly or call the
// battle settlements and the guide tracker. It serves to give the table a test suite of its own.
// Steps pass values through the test's locals. Where the second step is empty, the values to
// compare with are taken at the end of the preparation, after the funds and goods were given, so
// that these are part of the baseline.
class PaidActionFaults : public PaidActionTable {};

TEST_F(PaidActionFaults, EveryFaultLeavesCurrencyGoodsAndRecordsAsTheyWere) {
    // The counters are reused from row to row: bars holds gold bars, potions or ore, depending on
    // what the row counts. Each row that checks one sets it first.
    int gold = 0, exploits = 0, bars = 0, fragments = 0;
    // One code for the whole test, which is why the redeem row inserts it just when it is not
    // there yet.
    const std::string code = "FAULT" + engine::Guid::NewText().substr(0, 10);
    MVC::BaseMono screen;  // the sender of the battle screens' notifications
    std::shared_ptr<user_risk_list_vo> entry;
    std::int64_t fightGold = 0;
    GreenhandGuideControl guide;  // the main menu's guide tracker, which claims the task and grants its award
    std::string taskOrder;
    const auto entryDamage = [&] {
        const auto rows = Query("SELECT `risk_damage` FROM `user_base_risk_values` WHERE `risk_uid` = ?", {uid});
        // Read from the database, not from the entry in memory. "none" tells a missing row from a
        // stored damage of 0.
        return rows.empty() ? std::string("none") : rows.at(0).at("risk_damage");
    };
    const std::vector<PaidAction> actions = {
        {"synthesis gold to bars",
         [&] {
             Fund();
             // Read after Fund, so the check sees just what the action took.
             gold = SumSave::UserBase->Money;
             bars = Held("金条");
         },
         [] {},
         [&] {
             // Two bars cost 2000000 gold, a million each. The gold goes by its own notification,
             // while the bars wait on the pending list until RefreshConsumables.
             Send(NotiList::Add_Money, -2000000);
             Addition::DropBag("金条", 2, 3, 1);
             Send(NotiList::RefreshConsumables);
         },
         [&] {
             EXPECT_EQ(SumSave::UserBase->Money, gold - 2000000);
             EXPECT_EQ(Held("金条"), bars + 2);
         }},
        {"exploits rank-up",
         [&] {
             Fund();
             exploits = SumSave::UserBase->MilitaryExploits;
         },
         [&] { Send(NotiList::Read_MilitaryExploits); },
         [&] {
             auto& record = *SumSave::MilitaryExploits;
             // The price depends on the current rank, so it is charged before lv goes up. From
             // rank 0 the cost is RankCost(0), and after the increment it would be RankCost(1).
             Send(NotiList::MilitaryExploits, -shops::rules::RankCost(record.lv));
             record.lv += 1;
             Send(NotiList::RefreshMilitaryExploits);
         },
         [&] {
             // Holds for a player who starts at rank 0, which the price in the next check also
             // assumes.
             EXPECT_EQ(SumSave::MilitaryExploits->lv, 1);
             EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits - shops::rules::RankCost(0));
         }},
        {"pet activation",
         [&] {
             Materials("白虎碎片", 50);
             fragments = Held("白虎碎片");
         },
         [] {},
         [&] {
             // All fifty fragments are spent, and stored as spent, before the pet is created. A
             // failure at the pet must bring them back.
             Addition::DropBag("白虎碎片", -50, 3, 1);
             Send(NotiList::RefreshConsumables);
             auto pet = std::make_shared<UserPetVO>();
             pet->Lv = 1;
             pet->type = 2;
             pet->SkillLv = 1;
             Send(NotiList::CratePet, pet);
         },
         [&] {
             EXPECT_EQ(Held("白虎碎片"), fragments - 50);
             EXPECT_EQ(SumSave::CrtAllPet->size(), 1u);
         }},
        {"seven-day claim",
         [&] { gold = SumSave::UserBase->Money; },
         [&] { Send(NotiList::SevenDaySign_Read); },
         [&] {
             // Changed directly in the client's record, which the step before has read. The
             // notification after it carries no data, so the change has to be made first.
             SumSave::SevenDaySignVO_User->progress += 1;
             Send(NotiList::SevenDaySign_Updata);
             Send(NotiList::Add_Money, 50000);
         },
         [&] {
             EXPECT_EQ(SumSave::SevenDaySignVO_User->progress, 1);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 50000);
         }},
        {"shop buy",
         [&] {
             gold = SumSave::UserBase->Money;
             bars = Held("强效金创药");
         },
         [] {},
         [&] {
             auto order = std::make_shared<StoreOrder>();
             order->item = std::make_shared<StoreVO>();
             order->item->Name = "强效金创药";
             order->item->StdMode = "Consume";
             order->item->GoodsType = "金币";
             // The price of one piece: 5 x 100 = 500 gold is what the check expects.
             order->item->Price = 100;
             order->number = 5;
             Send(NotiList::Buy_Store, order);
             // The shop's own refusal of a failed buy is the failure of the action.
             if (!order->bought) throw db::DbError(0, "not bought");
         },
         [&] {
             EXPECT_EQ(SumSave::UserBase->Money, gold - 500);
             EXPECT_EQ(Held("强效金创药"), bars + 5);
         }},
        {"wild-map boss leave",
         [&] {
             auto map = std::make_shared<base_risks_vo>();
             map->risks_type = 1;
             // Fills the list of entries for this map kind, from which the player's own is picked
             // by uid.
             Send(NotiList::ReadUserRisks, map);
             for (const auto& e : *SumSave::CrtAllRisks) {
                 if (e->uid == uid) entry = e;
             }
             ASSERT_TRUE(entry);
             entry->risk_damage += 5000;  // dealt since the entry's last write
             gold = SumSave::UserBase->Money;
             bars = Held("初矿");
         },
         [] {},
         [&] {
             // Set in the action rather than in the preparation, because the settlement takes the
             // gold out of this variable and leaves 0. A repeated action needs the 3000 again.
             fightGold = 3000;
             // Put on the pending list without a RefreshConsumables: storing the ore is left to
             // the settlement.
             Addition::DropBag("初矿", 4, 3, 1);
             maps::SettleWildFight(screen, entry, fightGold);
         },
         [&] {
             // The database must hold the damage added in memory, starting from 0.
             EXPECT_EQ(entryDamage(), "5000");
             // The entry's own note of the damage already written has to agree with the stored
             // row.
             EXPECT_EQ(entry->stored_damage, 5000);
             EXPECT_EQ(fightGold, 0);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 3000);
             EXPECT_EQ(Held("初矿"), bars + 4);
         }},
        {"stage settlement",
         [&] {
             gold = SumSave::UserBase->Money;
             bars = Held("初矿");
         },
         [] {},
         [&] {
             if (!SumSave::Reference) SumSave::Reference = std::make_shared<Reference>();
             SumSave::Reference->expValue = 1000;
             SumSave::Reference->moenyValue = 2000;
             // Replaces the list instead of adding to it, so that exactly one sword is due however
             // often the action runs.
             SumSave::AllDropBags = {Piece("木剑", 3)};
             Addition::DropBag("初矿", 3, 3, 1);
             maps::SettleStageGains(screen);
         },
         [&] {
             // The gains are emptied once they are paid out, otherwise the next settlement would
             // pay them again.
             EXPECT_EQ(SumSave::Reference->moenyValue, 0);
             EXPECT_EQ(SumSave::Reference->expValue, 0);
             EXPECT_TRUE(SumSave::AllDropBags.empty());
             EXPECT_EQ(SumSave::UserBase->Money, gold + 2000);
             EXPECT_EQ(Held("初矿"), bars + 3);
             int swords = 0;
             // The comparison counts as 1 or 0, so this adds one for each sword in the bag.
             for (const auto& p : *SumSave::CrtAllBag) swords += p->Name == "木剑";
             EXPECT_EQ(swords, 1);
         }},
        {"redeem code",
         [&] {
             // The code stays the same through the test, so a repeated preparation must not insert
             // a second row for it.
             if (Query("SELECT 1 FROM `Exchange` WHERE `inputvalue` = ?", {code}).empty()) {
                 Query("INSERT INTO `Exchange` VALUES (0, '金币', ?, '金币', '1000', 1, 0, '货币')", {code});
             }
             gold = SumSave::UserBase->Money;
         },
         [] {},
         [&] { Send(NotiList::MySql_Exchange, code); },
         [&] {
             EXPECT_EQ(SumSave::UserBase->Money, gold + 1000);
             EXPECT_EQ(Query("SELECT `Download` FROM `Exchange` WHERE `inputvalue` = ?", {code}).at(0).at("Download"), "0");
         }},
        {"guide reward",
         [&] {
             Send(NotiList::Guide_TotalTask);
             Send(NotiList::Guide_CurTaskProgress);
             ASSERT_TRUE(SumSave::GreenhandGuide_User && SumSave::GreenhandGuide_TotalTasks);
             // Needs both reads above: the user's record gives the task id, and the task list
             // gives the progress that counts as reached.
             const auto& first = SumSave::GreenhandGuide_TotalTasks->at(SumSave::GreenhandGuide_User->taskid);
             // The first task reached, waiting for its claim.
             Sql("UPDATE `user_greentasknew` SET `progress` = " + std::to_string(first->progress) + " WHERE `useruid` = '" +
                 uid + "'");
             gold = SumSave::UserBase->Money;
             // Kept as text from before the claim, to show afterwards that the guide has moved on.
             taskOrder = std::to_string(SumSave::GreenhandGuide_User->taskorder);
         },
         [&] {
             // The tracker is started after the progress was written to the database, so that it
             // loads the task as ready to claim.
             guide.OnCreated();
             ASSERT_TRUE(guide.Loaded());
         },
         [&] {
             // A refused claim is a plain false, which is raised here so that it counts as a
             // failed action.
             if (!guide.Claim()) throw db::DbError(0, "the task was not claimed");
         },
         [&] {
             EXPECT_NE(std::to_string(SumSave::GreenhandGuide_User->taskorder), taskOrder);
             // The client and the database must stand at the same task. A claim that moved just
             // one of them fails here.
             EXPECT_EQ(Query("SELECT `taskorder` FROM `user_greentasknew` WHERE `useruid` = ?", {uid}).at(0).at("taskorder"),
                       std::to_string(SumSave::GreenhandGuide_User->taskorder));
             EXPECT_EQ(SumSave::UserBase->Money, gold + 2000);  // the first task's award
             // The tracker now follows the next task, which must not appear complete because of
             // the old one's progress.
             EXPECT_FALSE(guide.TaskComplete());
         }},
    };
    RunTable(actions);
    // The tracker is shared by the steps of the guide row, so it is taken down after the table has
    // finished with it.
    guide.OnDestroyed();
}

} // namespace
