// Buying in the NPC shop against the real server: the price leaves the stored gold once, the
// pieces join the bag's stacks in the same transaction, a short purse or a failed write changes
// nothing, memory shows what the rows hold, and all of it is there after a restart.
#include <memory>
#include <string>
#include <vector>

#include "game/battle/rules/PotionRules.h"
#include "game/cloud/BagTestSupport.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "game/model/UserBaseVO.h"

namespace {

using namespace bagtest;

class StorePurchase : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        SignedInWithHero();
        Send(NotiList::Read_Store);
        ASSERT_TRUE(SumSave::AllStore);
        screens->toasts.clear();
    }

    std::shared_ptr<StoreVO> Entry(const std::string& name) {
        for (const auto& e : *SumSave::AllStore) {
            if (e->Name == name) return e;
        }
        ADD_FAILURE() << "no shop entry " << name;
        return std::make_shared<StoreVO>();
    }

    static std::shared_ptr<StoreVO> MadeEntry(const std::string& name, const std::string& kind, int price) {
        auto e = std::make_shared<StoreVO>();
        e->Name = name;
        e->StdMode = kind;
        e->GoodsType = "金币";
        e->Price = price;
        return e;
    }

    std::shared_ptr<StoreOrder> Buy(const std::string& name, int number) {
        auto order = std::make_shared<StoreOrder>();
        order->item = Entry(name);
        order->number = number;
        Send(NotiList::Buy_Store, order);
        return order;
    }

    // What the rows hold of the purchase, next to memory.
    struct Purse {
        long long storedMoney = 0;
        int money = 0;
        long long ledgerLines = 0;
        std::string bagRow, bag;
        bool operator==(const Purse&) const = default;
    };
    Purse Now() {
        const auto money = Query("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {uid});
        const auto lines = Query("SELECT COUNT(*) AS n FROM `loglist` WHERE `uid` = ? AND `info` LIKE ?", {uid, "%购买%"});
        return {std::stoll(money.at(0).at("Money")), SumSave::UserBase->Money, std::stoll(lines.at(0).at("n")),
                Stored("lao_bag_consumables"),
                SumSave::CrtAllConsumables ? BaseProxy::Instance_Wirte(*SumSave::CrtAllConsumables, 999) : ""};
    }

    static int Count(const std::string& name) {
        int n = 0;
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->name == name) n += s->number;
        }
        return n;
    }

    void SetGold(int money, int inMemory) {
        Sql("UPDATE `User_Base` SET `Money` = " + std::to_string(money) + " WHERE `uid` = '" + uid + "'");
        SumSave::UserBase->Money = inMemory;
    }
};

TEST_F(StorePurchase, ThePriceIsPaidOnceAndThePiecesJoinOneStack) {
    struct Case {
        const char* name;
        int number;
        int price;   // of them all
        int stack;   // the stack of that name afterwards
    };
    SetGold(10000, 10000);
    const Case cases[] = {
        {"小瓶血药", 1, 20, 1},
        {"小瓶血药", 10, 200, 11},  // the same stack grows
        {"超级蓝药", 2, 6000, 2},
        {"随机卷轴", 1, 1000, 1},
    };
    long long gold = 10000;
    long long lines = Now().ledgerLines;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "*" + std::to_string(c.number));
        screens->toasts.clear();
        const auto order = Buy(c.name, c.number);
        EXPECT_TRUE(order->bought);
        gold -= c.price;
        const Purse now = Now();
        EXPECT_EQ(now.storedMoney, gold);
        EXPECT_EQ(now.money, gold);
        EXPECT_EQ(now.ledgerLines, ++lines);
        EXPECT_EQ(now.bag, now.bagRow);
        EXPECT_EQ(Count(c.name), c.stack);
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"购买成功 " + std::string(c.name) + "*" + std::to_string(c.number)});
    }

    Restart();
    EXPECT_EQ(SumSave::UserBase->Money, gold);
    EXPECT_EQ(Count("小瓶血药"), 11);
    EXPECT_EQ(Count("超级蓝药"), 2);
    EXPECT_EQ(Count("随机卷轴"), 1);
}

TEST_F(StorePurchase, ARefusedPurchaseChangesNothing) {
    struct Case {
        const char* what;
        const char* name;
        int number;
        int stored, inMemory;  // gold
        const char* toast;
    };
    const Case cases[] = {
        {"short purse", "小瓶血药", 2, 39, 39, "金币不足"},
        {"exactly enough is no refusal", "小瓶血药", 2, 40, 40, ""},
        {"memory shows more than the row", "中瓶血药", 1, 59, 100000, "金币不足"},
        {"a kind no shop sells", "勋章", 1, 100000, 100000, "该物品暂不出售"},
        {"a piece the item catalogue lacks", "无名剑", 1, 100000, 100000, "该物品暂不出售"},
        {"short purse for a weapon", "新手剑", 1, 499, 499, "金币不足"},
        {"too many pieces of equipment", "布衣", 11, 100000, 100000, "购买数量有误"},
        {"no pieces", "小瓶血药", 0, 100000, 100000, "购买数量有误"},
        {"too many pieces", "小瓶血药", 10000, 1200000000, 1200000000, "购买数量有误"},
    };
    // Entries the base content does not hold: a kind no shop lists, a weapon the catalogue lacks.
    SumSave::AllStore->push_back(MadeEntry("勋章", "Medal", 100));
    SumSave::AllStore->push_back(MadeEntry("无名剑", "Weapon", 100));
    const std::size_t pieces = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetGold(c.stored, c.inMemory);
        const Purse before = Now();
        screens->toasts.clear();
        const auto order = Buy(c.name, c.number);
        if (std::string(c.toast).empty()) {
            EXPECT_TRUE(order->bought);
            EXPECT_EQ(Now().storedMoney, 0);
            continue;
        }
        EXPECT_FALSE(order->bought);
        EXPECT_EQ(screens->toasts, std::vector<std::string>{c.toast});
        Purse after = Now();
        EXPECT_EQ(after.storedMoney, before.storedMoney);
        EXPECT_EQ(after.money, c.stored) << "memory follows the row";
        EXPECT_EQ(after.ledgerLines, before.ledgerLines);
        EXPECT_EQ(after.bagRow, before.bagRow);
        EXPECT_EQ(after.bag, after.bagRow);
        EXPECT_EQ(SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0, pieces);
    }
}

// Books go into the item bag as every book grant puts them there, equipment into the equipment bag as pieces
// made from the item catalogue: each paid once, stored in the same transaction, there after a
// restart.
TEST_F(StorePurchase, BooksClothesJewelleryAndWeaponsAreSold) {
    struct Case {
        const char* name;
        int number;
        int price;  // of them all
    };
    const Case cases[] = {
        {"基础战技", 2, 5000}, {"新手剑", 1, 500}, {"布衣", 2, 1000}, {"古铜戒指", 1, 500},
    };
    SetGold(20000, 20000);
    long long gold = 20000;
    const std::size_t pieces = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens->toasts.clear();
        ASSERT_TRUE(Buy(c.name, c.number)->bought);
        gold -= c.price;
        EXPECT_EQ(Now().storedMoney, gold);
        EXPECT_EQ(SumSave::UserBase->Money, gold);
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"购买成功 " + std::string(c.name) + "*" + std::to_string(c.number)});
    }
    const auto books = [] {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->stdMode == "Skill" && s->number > 0) return s->name + "*" + std::to_string(s->number);
        }
        return std::string();
    };
    EXPECT_EQ(books(), "基础战技*2");
    const auto worn = [&] {
        std::vector<std::string> names;
        for (std::size_t i = pieces; i < SumSave::CrtAllBag->size(); ++i) names.push_back((*SumSave::CrtAllBag)[i]->Name);
        return names;
    };
    const std::vector<std::string> made{"新手剑", "布衣", "布衣", "古铜戒指"};
    EXPECT_EQ(worn(), made);
    Restart();
    EXPECT_EQ(SumSave::UserBase->Money, gold);
    EXPECT_EQ(books(), "基础战技*2");
    EXPECT_EQ(worn(), made);
}

TEST_F(StorePurchase, AFailedEquipmentWriteTakesNoGold) {
    SetGold(1000, 1000);
    const Purse before = Now();
    const std::size_t pieces = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
    Sql("CREATE TRIGGER `test_refuse_equip` BEFORE UPDATE ON `lao_bag_equip` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    const auto order = Buy("新手剑", 1);
    Sql("DROP TRIGGER `test_refuse_equip`");
    EXPECT_FALSE(order->bought);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0, pieces);
    Restart();
    EXPECT_EQ(SumSave::UserBase->Money, 1000);
    EXPECT_EQ(SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0, pieces);
}

TEST_F(StorePurchase, AFailedBagWriteTakesNoGold) {
    SetGold(1000, 1000);
    const Purse before = Now();
    Sql("CREATE TRIGGER `test_refuse_bag` BEFORE UPDATE ON `lao_bag_consumables` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    Sql("CREATE TRIGGER `test_refuse_bag_new` BEFORE INSERT ON `lao_bag_consumables` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    const auto order = Buy("小瓶血药", 5);
    Sql("DROP TRIGGER `test_refuse_bag`");
    Sql("DROP TRIGGER `test_refuse_bag_new`");
    EXPECT_FALSE(order->bought);
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(SumSave::UserConsumables.empty()) << "the purchase is not left pending";

    // The next purchase is paid once, for itself only.
    EXPECT_TRUE(Buy("小瓶血药", 1)->bought);
    EXPECT_EQ(Now().storedMoney, 980);
    EXPECT_EQ(Count("小瓶血药"), 1);
}

TEST_F(StorePurchase, PotionUsesStillPendingFromAFightCountOnce) {
    SetGold(1000, 1000);
    ASSERT_TRUE(Buy("小瓶血药", 5)->bought);
    // A fight used two: the slot took them off the shared record, the pending list holds them.
    for (const auto& s : *SumSave::CrtAllConsumables) {
        if (s->name == "小瓶血药") s->number -= 2;
    }
    battle::rules::RecordUse(SumSave::UserConsumables, "小瓶血药");
    battle::rules::RecordUse(SumSave::UserConsumables, "小瓶血药");
    ASSERT_TRUE(Buy("小瓶血药", 1)->bought);
    EXPECT_EQ(Count("小瓶血药"), 4);
    const Purse now = Now();
    EXPECT_EQ(now.bag, now.bagRow);
    Restart();
    EXPECT_EQ(Count("小瓶血药"), 4);
}

}  // namespace
