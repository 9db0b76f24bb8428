// The player market against the real server: listing, buying, taking down and the seller's
// settlement, between different accounts; a listing goes to one buyer only and its seller is
// paid once; refusals move nothing; everything is there after a restart.
#include <memory>
#include <string>
#include <vector>

#include "db/StatementObserver.h"
#include "game/cloud/BagTestSupport.h"
#include "game/cloud/core/Statements.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/OnlinStoreVO.h"
#include "game/model/UserBaseVO.h"

namespace {

using namespace bagtest;
using Common::Addition;

class Market : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        SignedInWithHero("卖家");
        seller = tapid;
        sellerUid = uid;
    }

    // Another account in a new process.
    void NewAccount(const std::string& hero) {
        Unregister();
        SumSave::ResetForTests();
        AddLv::ResetTables();
        Register();
        SignedInWithHero(hero);
    }
    void Back(const std::string& who) {
        tapid = who;
        Restart();
        uid = SumSave::AccountUid();
    }

    void Give(const std::string& name, int number, int gold, int yuanbao) {
        Addition::DropBag(name, number, 2, 1);
        Send(NotiList::RefreshConsumables);
        Sql("UPDATE `User_Base` SET `Money` = " + std::to_string(gold) + ", `VIPDiamonds` = " +
            std::to_string(yuanbao) + " WHERE `uid` = '" + uid + "'");
        SumSave::UserBase->Money = gold;
        SumSave::UserBase->VIPDiamonds = static_cast<float>(yuanbao);
    }

    std::shared_ptr<OnlinStoreVO> List(const std::string& name, int number, int price) {
        auto l = std::make_shared<OnlinStoreVO>();
        l->uid = uid;
        l->name = name;
        l->type = 2;
        l->number = number;
        l->Price = price;
        l->Seller = SumSave::crtHero->Name;
        Send(NotiList::Put_OnlinStore, l);
        return l;
    }

    static int Count(const std::string& name) {
        int n = 0;
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->name == name) n += s->number;
        }
        return n;
    }
    std::string Stored(const char* column) {
        return Query("SELECT * FROM `User_Base` WHERE `uid` = ?", {uid}).at(0).at(column);
    }
    std::vector<Row> Listings(const std::string& of) {
        return Query("SELECT * FROM `onlinestores1` WHERE `uid` = ? ORDER BY `id`", {of});
    }
    // This client's copy of a listing, as the screen last read it.
    std::shared_ptr<OnlinStoreVO> Read(int id) {
        Send(NotiList::Read_OnlinStore);
        for (const auto& l : *SumSave::AllOnlinStores) {
            if (l->id == id) return l;
        }
        ADD_FAILURE() << "no listing " << id;
        return std::make_shared<OnlinStoreVO>();
    }

    std::string seller, sellerUid;
};

TEST_F(Market, ListBuyAndSettleOnce) {
    Give("小瓶血药", 50, 20000, 0);
    const auto listed = List("小瓶血药", 20, 101);
    ASSERT_GT(listed->id, 0);
    EXPECT_EQ(Stored("Money"), "10000");
    EXPECT_EQ(Count("小瓶血药"), 30);
    auto rows = Listings(sellerUid);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("sale"), "0");
    EXPECT_EQ(rows[0].at("Seller"), "卖家");

    // Two buyers read the listing while it is for sale; the first confirms first.
    NewAccount("买家乙");
    const std::string late = tapid;
    Give("木剑", 0, 0, 500);
    NewAccount("买家甲");
    Give("木剑", 0, 0, 500);
    const auto first = Read(listed->id);
    screens->toasts.clear();
    Send(NotiList::Inquiry, first);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"购买成功,获得小瓶血药 * 20"});
    EXPECT_EQ(Count("小瓶血药"), 20);
    EXPECT_EQ(Stored("VIPDiamonds"), "399");
    rows = Listings(sellerUid);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("sale"), "1");
    EXPECT_EQ(rows[0].at("purchaser"), "买家甲");

    // The second still holds its read from before: it is refused and pays nothing.
    auto stale = std::make_shared<OnlinStoreVO>(*first);
    stale->sale = 0;
    stale->purchaser.clear();
    Back(late);
    screens->toasts.clear();
    Send(NotiList::Inquiry, stale);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"物品已出售"});
    EXPECT_EQ(Stored("VIPDiamonds"), "500");
    EXPECT_EQ(Count("小瓶血药"), 0);
    EXPECT_EQ(Listings(sellerUid).at(0).at("purchaser"), "买家甲");

    // The seller is paid 90 % once: a second settlement finds nothing.
    Back(seller);
    screens->toasts.clear();
    Send(NotiList::AllOnlinSettlement);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"摊位收益90.9"});
    EXPECT_FLOAT_EQ(SumSave::UserBase->VIPDiamonds, 90.9f);
    EXPECT_TRUE(Listings(sellerUid).empty());
    Send(NotiList::AllOnlinSettlement);
    EXPECT_EQ(screens->toasts.size(), 1u);
    Restart();
    EXPECT_NEAR(SumSave::UserBase->VIPDiamonds, 90.9f, 0.01f);
    EXPECT_EQ(Count("小瓶血药"), 30);
}

// Another buyer (on a cluster: on another server) buys the listing right before this client's buy
// writes. One of the two gets it and only that one pays: on one server the other waits for this
// client's lock on the listing and gives up; on a cluster the two meet at commit, and this client's
// buy runs again and finds the listing sold.
TEST_F(Market, AListingBoughtByAnotherClientMeanwhileGoesToOneBuyer) {
    Give("小瓶血药", 50, 20000, 0);
    const auto listed = List("小瓶血药", 20, 101);
    NewAccount("买家甲");
    Give("木剑", 0, 0, 500);
    const auto read = Read(listed->id);
    auto other = testsupport::Database().ConnectAsAnotherClient();
    bool fired = false;
    bool otherBought = false;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (fired || sql != cloud::statements::kMarketBuy.text) return;
        fired = true;
        try {
            otherBought =
                other->ExecuteQuery(cloud::statements::kMarketBuy, {"买家乙", std::to_string(listed->id)})->RecordsAffected() == 1;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.TransactionRefused()) << e.what();
        }
    });
    screens->toasts.clear();
    Send(NotiList::Inquiry, read);
    db::StatementObserver::Set(nullptr);
    ASSERT_TRUE(fired);
    const auto rows = Listings(sellerUid);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("sale"), "1");
    EXPECT_EQ(rows[0].at("purchaser"), otherBought ? "买家乙" : "买家甲");
    EXPECT_EQ(screens->toasts,
              std::vector<std::string>{otherBought ? "物品已出售" : "购买成功,获得小瓶血药 * 20"});
    EXPECT_EQ(Stored("VIPDiamonds"), otherBought ? "500" : "399");
    EXPECT_EQ(Count("小瓶血药"), otherBought ? 0 : 20);
    Restart();
    EXPECT_EQ(Count("小瓶血药"), otherBought ? 0 : 20);
}

TEST_F(Market, TakingDownGivesBackOnlyWhatIsUnsold) {
    Give("小瓶血药", 50, 40000, 0);
    const auto a = List("小瓶血药", 10, 5);
    const auto b = List("小瓶血药", 15, 7);
    const auto c = List("小瓶血药", 5, 9);
    EXPECT_EQ(Count("小瓶血药"), 20);
    EXPECT_EQ(Stored("Money"), "10000");

    screens->toasts.clear();
    Send(NotiList::Delete_OnlinStore, a);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"下架物品,获得小瓶血药 * 10"});
    EXPECT_EQ(Count("小瓶血药"), 30);
    EXPECT_EQ(Listings(sellerUid).size(), 2u);

    // Bought by someone else after this client's read: taking it down gives nothing back.
    Sql("UPDATE `onlinestores1` SET `sale` = 1, `purchaser` = '别人' WHERE `id` = " + std::to_string(b->id));
    screens->toasts.clear();
    Send(NotiList::Delete_OnlinStore, b);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"物品已出售"});
    EXPECT_EQ(Count("小瓶血药"), 30);

    // Closing the stall returns the unsold one; the sold one stays for its settlement.
    Send(NotiList::Remove_All_OnlinStore);
    EXPECT_EQ(Count("小瓶血药"), 35);
    const auto rows = Listings(sellerUid);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), std::to_string(b->id));
    (void)c;

    Restart();
    EXPECT_EQ(Count("小瓶血药"), 35);
}

TEST_F(Market, ABuyerShortOfYuanbaoGetsNothing) {
    Give("小瓶血药", 5, 20000, 0);
    const auto listed = List("小瓶血药", 5, 300);
    NewAccount("穷买家");
    Sql("UPDATE `User_Base` SET `Silver` = 100000, `VIPDiamonds` = 299 WHERE `uid` = '" + uid + "'");
    SumSave::UserBase->VIPDiamonds = 299;
    SumSave::UserBase->Silver = 100000;
    screens->toasts.clear();
    Send(NotiList::Inquiry, Read(listed->id));
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"元宝不足"});
    EXPECT_EQ(Stored("VIPDiamonds"), "299");
    EXPECT_EQ(Listings(sellerUid).at(0).at("sale"), "0");
}

// Rows no player could list (planted, damaged): a negative count or price is neither bought nor
// paid out; a listing at the largest price is paid in 64 bits and the journal holds the sum inside
// its INT columns.
TEST_F(Market, ListingsNoPlayerCouldMakeAreRefusedAndHugeOnesHeldInTheColumns) {
    Give("小瓶血药", 10, 20000, 0);
    const auto listed = List("小瓶血药", 5, 50);
    // The form refuses these already; the operation refuses them too.
    for (const auto& [number, price] : {std::pair{-5, 50}, std::pair{5, -100}, std::pair{0, 50}, std::pair{101, 50}}) {
        SCOPED_TRACE(std::to_string(number) + " for " + std::to_string(price));
        List("小瓶血药", number, price);
        EXPECT_EQ(Listings(sellerUid).size(), 1u);
    }
    EXPECT_EQ(Count("小瓶血药"), 5);
    Sql("UPDATE `onlinestores1` SET `number` = -5, `Price` = -100 WHERE `id` = " + std::to_string(listed->id));

    NewAccount("买家丙");
    Give("木剑", 0, 0, 500);
    screens->toasts.clear();
    Send(NotiList::Inquiry, Read(listed->id));
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"该物品暂不出售"});
    EXPECT_EQ(Stored("VIPDiamonds"), "500") << "the buyer is not paid for taking goods";
    EXPECT_EQ(Count("小瓶血药"), 0);
    EXPECT_EQ(Listings(sellerUid).at(0).at("sale"), "0");

    // Sold rows as a damaged table may hold them: the negative one pays nothing, the largest price
    // pays 90 % once and the journal's sums stop at the column's range.
    Sql("UPDATE `onlinestores1` SET `sale` = 1 WHERE `id` = " + std::to_string(listed->id));
    Sql("INSERT INTO `onlinestores1` (`uid`, `name`, `type`, `number`, `Price`, `sale`) VALUES ('" + sellerUid +
        "', '小瓶血药', 2, 1, 2147483647, 1)");
    Back(seller);
    Sql("DELETE FROM `sumjournal` WHERE `uid` = '" + sellerUid + "'");
    Sql("INSERT INTO `sumjournal` (`uid`, `SumRecharge`, `balance`) VALUES ('" + sellerUid + "', 2000000000, 2000000000)");
    screens->toasts.clear();
    Send(NotiList::AllOnlinSettlement);
    EXPECT_TRUE(Listings(sellerUid).empty());
    const auto journal = Query("SELECT * FROM `sumjournal` WHERE `uid` = ?", {sellerUid});
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].at("SumRecharge"), "2147483647");
    EXPECT_EQ(journal[0].at("balance"), "2147483647");
    const double paid = std::stod(Stored("VIPDiamonds"));
    EXPECT_NEAR(paid, 0.9 * 2147483647.0, 1000.0) << "the largest price, never the negative one";
    std::printf("market: -5 for -100 refused (buyer kept 500), 2147483647 paid %.0f, journal held at 2147483647\n",
                paid);
}

}  // namespace
