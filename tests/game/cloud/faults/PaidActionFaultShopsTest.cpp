// The fault table over the paying actions of the shops and the welfare pages: recharge, the VIP
// level, month cards, gift packages, the wing, the player market (list, buy, take down, the whole stall closed), the
// guild's donation, the three-day gift and the advertisement reward (the harness:
// PaidActionTable.h).
#include "db/DbError.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/HallOrders.h"
#include "game/model/OnlinStoreVO.h"
#include "PaidActionTable.h"

namespace {

using namespace paidaction;
using Common::Addition;

// Fixture for rows that pay in the shops, the market and the welfare pages. Its helpers put up
// redeem codes and listings and read them back from the database, so a check can compare the
// client's state with the stored one. A row of the table is a name and four steps: prepare the
// player, read the values to compare with, do the action, check its success. The steps share the
// test's locals by reference, so what one step reads or creates is what a later step uses.
class ShopsPaidActionFaults : public PaidActionTable {
protected:
    // A redeem code of a kind, unused.
    std::string Code(const std::string& type, const std::string& name, const std::string& number) {
        const std::string code = "FAULT" + engine::Guid::NewText().substr(0, 10);
        // The values go in by column position, so a changed column order of the table has to be
        // followed here.
        Query("INSERT INTO `Exchange` VALUES (0, ?, ?, ?, ?, 1, 0, '')", {type, code, name, number});
        return code;
    }
    std::string Download(const std::string& code) {
        // A code without a row makes at(0) throw, so a lost code cannot pass for one with an empty
        // value.
        return Query("SELECT `Download` FROM `Exchange` WHERE `inputvalue` = ?", {code}).at(0).at("Download");
    }
    // This client's copy of the listing, as the market screen read it.
    static std::shared_ptr<OnlinStoreVO> Listing(int id) {
        // Searches the client's list, not the database: a listing inserted by SQL is found after
        // Read_OnlinStore has refreshed that list. A miss records a failure and returns a blank
        // listing, so the caller still has an object to send.
        if (SumSave::AllOnlinStores) {
            for (const auto& l : *SumSave::AllOnlinStores) {
                if (l && l->id == id) return l;
            }
        }
        ADD_FAILURE() << "no listing " << id;
        return std::make_shared<OnlinStoreVO>();
    }
    // Ten potions put up at 50 each, as the stall's listing form sends them; the new listing's id.
    int ListTenPotions() {
        auto l = std::make_shared<OnlinStoreVO>();
        l->uid = uid;
        l->name = "小瓶血药";
        l->type = 2;
        l->number = 10;
        l->Price = 50;
        l->Seller = SumSave::crtHero->Name;
        Send(NotiList::Put_OnlinStore, l);
        // The id is read from the same object that was sent. Callers take 0 or less as a listing
        // that was not made.
        return l->id;
    }
    static int LastListing(const std::string& of) {
        // MAX over no rows still yields one row, with NULL in it, hence the test for an empty
        // value beside the one for no rows. The result is then 0, which the callers read as no
        // listing.
        const auto rows = Query("SELECT MAX(`id`) AS `id` FROM `onlinestores1` WHERE `uid` = ?", {of});
        return rows.empty() || rows[0].at("id").empty() ? 0 : std::stoi(rows[0].at("id"));
    }
};

TEST_F(ShopsPaidActionFaults, EveryFaultLeavesCurrencyGoodsAndRecordsAsTheyWere) {
    std::int64_t gold = 0;
    double yuanbao = 0;
    int held = 0, listing = 0;
    std::string code;
    // A random owner other than the player, so that the purchase is from a stranger and
    // LastListing finds just the row inserted for this seller.
    const std::string seller = engine::Guid::NewText().substr(0, 32);
    const auto purse = [&] {
        // Copies of both balances, which keep the amounts from before the action while UserBase
        // changes.
        gold = SumSave::UserBase->Money;
        yuanbao = SumSave::UserBase->VIPDiamonds;
    };
    // The checks are mostly relative to the balances read in the second step. The first row, for
    // example, sends 99 and expects 99 x 100 = 9900 more in VIPDiamonds.
    const std::vector<PaidAction> actions = {
        {"recharge",
         [] {},
         [&] { purse(); },
         [&] { Send(NotiList::On_Line_Exchange, 99); },
         [&] { EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, yuanbao + 9900); }},
        {"vip level",
         [&] { Fund(0, 0, 0, 1000); },
         [&] { purse(); },
         [&] {
             // The price and the level are two separate notifications of one action. A failure at
             // the second must not leave the coins spent.
             Send(NotiList::silverCoin, -100);
             Send(NotiList::ReceiveEquity, 1);
         },
         [&] { EXPECT_EQ(SumSave::UserBase->EquityNumberLv, 1); }},
        {"month card",
         [] {},
         [] {},
         [&] { Send(NotiList::OpenMonthlyCard, 1); },
         [&] { EXPECT_EQ(SumSave::MonthlyCard, 30); }},
        {"month card claim",
         [&] { Send(NotiList::OpenMonthlyCard, 1); },
         [&] { purse(); },
         [&] {
             Send(NotiList::SignInMonthlyCard);
             Send(NotiList::Add_Money, 100000);
         },
         [&] {
             // The action itself adds just the gold, so these 100 come from the sign-in.
             EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, yuanbao + 100);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 100000);
         }},
        {"gift package",
         [&] { code = Code("日月周礼包", "", "1"); },
         [&] {
             purse();
             held = Held("金条");
         },
         [&] { Send(NotiList::MySql_Exchange, code); },
         [&] {
             // Spending the code and handing over the goods belong together. The code's row has an
             // empty name and the number 1, so the ten bars are settled by the redemption, not
             // read from a name in the row.
             EXPECT_EQ(Download(code), "0");
             EXPECT_EQ(Held("金条"), held + 10);
         }},
        {"wing",
         [&] { code = Code("翅膀", "", "3"); },
         [] {},
         [&] { Send(NotiList::MySql_Exchange, code); },
         [&] {
             ASSERT_TRUE(SumSave::CrtAllWing);
             // One wing, although the code's number is 3: that number is not a count of wings.
             EXPECT_EQ(SumSave::CrtAllWing->size(), 1u);
             EXPECT_EQ(Download(code), "0");
         }},
        {"market list",
         [&] {
             Fund(100000);
             Materials("小瓶血药", 30);
         },
         [&] {
             purse();
             held = Held("小瓶血药");
         },
         [&] {
             // A refused listing shows in its id rather than as an exception, so it is turned into
             // the error that marks the action as failed.
             if (ListTenPotions() <= 0) throw db::DbError(0, "not listed");
         },
         [&] {
             EXPECT_EQ(Held("小瓶血药"), held - 10);
             EXPECT_GT(LastListing(uid), 0);
         }},
        {"market take-down",
         [&] {
             Fund(100000);
             Materials("小瓶血药", 30);
             listing = ListTenPotions();
             // The later steps need a real id. This stops the preparation when the listing was not
             // made.
             ASSERT_GT(listing, 0);
         },
         [&] { held = Held("小瓶血药"); },
         [&] {
             // The stall lists the player's own listing by its id.
             auto own = std::make_shared<OnlinStoreVO>();
             // Just the id and the owner are set. The ten potions that come back are therefore not
             // taken from a number given here.
             own->id = listing;
             own->uid = uid;
             Send(NotiList::Delete_OnlinStore, own);
         },
         [&] {
             EXPECT_EQ(Held("小瓶血药"), held + 10);
             // A listing taken down loses its row, whereas a sold one keeps it with `sale` set to
             // 1, as the next row checks.
             EXPECT_TRUE(Query("SELECT 1 FROM `onlinestores1` WHERE `id` = ?", {std::to_string(listing)}).empty());
         }},
        {"market buy",
         [&] {
             Fund(0, 0, 1000);
             Query("INSERT INTO `onlinestores1` VALUES (0, ?, '小瓶血药', 2, 20, 101, '', '', '卖家', 0)", {seller});
             listing = LastListing(seller);
         },
         [&] {
             // The listing was inserted by SQL, so the client's list must be read again before the
             // action can find it through Listing.
             Send(NotiList::Read_OnlinStore);
             purse();
             held = Held("小瓶血药");
         },
         [&] { Send(NotiList::Inquiry, Listing(listing)); },
         [&] {
             EXPECT_EQ(Held("小瓶血药"), held + 20);
             // 101 is the price of the whole listing: twenty potions cost 101 together, not 20 x
             // 101 = 2020.
             EXPECT_DOUBLE_EQ(SumSave::UserBase->VIPDiamonds, yuanbao - 101);
             EXPECT_EQ(Query("SELECT `sale` FROM `onlinestores1` WHERE `id` = ?", {std::to_string(listing)}).at(0).at("sale"),
                       "1");
         }},
        {"guild donation",
         [&] { Fund(100000); },
         [&] { purse(); },
         [&] {
             auto order = std::make_shared<GuildOrder>();
             order->kind = 1;
             order->cost = 1000;
             order->gain = 100;
             Send(NotiList::GuildDonate, order);
             // The handler reports through the order, so an order that is not done has to be
             // raised as a failure here.
             if (!order->done) throw db::DbError(0, "not donated");
         },
         [&] { EXPECT_EQ(SumSave::UserBase->Money, gold - 1000); }},
        {"three-day gift",
         [] {},
         [&] { Send(NotiList::TreeDayGitf_Read); },
         [&] {
             const auto& record = SumSave::ThreeDayLuxuryGIftData;
             ASSERT_TRUE(record);
             // The record goes to the running action before its fields change, while it still
             // holds the old stage. Stage and LastTime are then altered in place on the client's
             // own object, so the order of these lines matters.
             cloud::PlayerAction::Current()->SaveRecord(record);
             record->Stage = 1;
             record->LastTime = SumSave::nowTime.ToString();
             Send(NotiList::TreeDayGitf_Update);
             Send(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("神环剑", 7, false, 0, false));
         },
         [&] { EXPECT_EQ(SumSave::ThreeDayLuxuryGIftData->Stage, 1); }},
        {"advertisement reward",
         [] {},
         [&] {
             Send(NotiList::advertising_Read);
             purse();
         },
         [&] {
             ASSERT_TRUE(SumSave::advertising);
             Send(NotiList::advertising_Update);
             Send(NotiList::Add_Money, 20000);
         },
         [&] { EXPECT_EQ(SumSave::UserBase->Money, gold + 20000); }},
        {"welfare stage",
         [] {},
         [&] {
             Send(NotiList::WelfareActivityTask_Read);
             purse();
         },
         [&] {
             const auto& data = SumSave::WelfareActivityTask_User;
             // The record is there because the step before read it. The stage is then raised
             // directly in the client's copy.
             ASSERT_TRUE(data);
             data->DayStage += 1;
             Send(NotiList::WelfareActivityTask_Update);
             Send(NotiList::Add_Money, 50000);
             // DropBag puts the pages on the pending list, and the RefreshConsumables after it has
             // them stored.
             Addition::DropBag("书页", 5, 3, 1);
             Send(NotiList::RefreshConsumables);
         },
         [&] {
             // An absolute value: the row relies on the stage being 0 when it was read.
             EXPECT_EQ(SumSave::WelfareActivityTask_User->DayStage, 1);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 50000);
         }},
        {"achievement claim",
         [] {},
         [&] { purse(); },
         [&] {
             const auto& record = SumSave::user_achieve;
             ASSERT_TRUE(record);
             record->Set_Lv()["我要点签到"] = 1;
             Send(NotiList::Refresh_achieve, 1);
             // The outcome of storing the claim is asked of the record, and before the gold is
             // sent, so that an unstored claim pays nothing.
             if (!record->Stored()) throw db::DbError(0, "the claim was not stored");
             Send(NotiList::Add_Money, 10000);
         },
         [&] {
             EXPECT_EQ(SumSave::user_achieve->Set_Lv()["我要点签到"], 1);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 10000);
         }},
        {"festival exchange",
         [&] { Materials("书页", 10); },
         [&] { held = Held("书页"); },
         [&] {
             // The five pages given and the bar received are gathered on the pending list and
             // stored by one RefreshConsumables.
             Addition::DropBag("书页", -5, 3, 1);
             Addition::DropBag("金条", 1, 3, 1);
             Send(NotiList::RefreshConsumables);
         },
         [&] {
             EXPECT_EQ(Held("书页"), held - 5);
             // Absolute, unlike the pages: the player must hold no bars when the row starts.
             EXPECT_EQ(Held("金条"), 1);
         }},
        {"market stall closing",
         [&] {
             Fund(100000);
             Materials("小瓶血药", 30);
             ASSERT_GT(ListTenPotions(), 0);
             // Two listings of ten out of thirty potions leave ten in the bag, and closing the
             // stall has to bring back 2 x 10 = 20.
             ASSERT_GT(ListTenPotions(), 0);
         },
         [&] {
             Send(NotiList::Read_OnlinStore);
             held = Held("小瓶血药");
         },
         [&] { Send(NotiList::Remove_All_OnlinStore); },
         [&] {
             // Both listings come back to the bag and leave the market.
             EXPECT_EQ(Held("小瓶血药"), held + 20);
             // Looks at unsold rows alone, since a sold listing keeps its row with `sale` at 1.
             EXPECT_TRUE(Query("SELECT 1 FROM `onlinestores1` WHERE `uid` = ? AND `sale` = 0", {uid}).empty());
         }},
    };
    RunTable(actions);
}

} // namespace
