// Moving equipment between the bag and the warehouse: both rows are written, each step recorded,
// and a restart finds everything where it was.
#include "BagTestSupport.h"

namespace {

using namespace bagtest;

TEST_F(BagTest, StoringAndTakingBackWritesBothRowsAndRecordsTheSteps) {
    SignedInWithHero();
    ASSERT_TRUE(SumSave::CrtAllHouse);  // read (and its row made) by the main-screen entry
    EXPECT_EQ(Stored("lao_house_equip"), "");
    auto sword = Find(*SumSave::CrtAllBag, "新手剑");

    sword->Appraisal = 1;  // the sender marks where the piece goes
    Send(NotiList::EquipWareHouse, sword);
    EXPECT_EQ(SumSave::HouseIndex, 4);
    EXPECT_EQ(Names(*SumSave::CrtAllHouse), (std::vector<std::string>{"新手剑"}));
    EXPECT_EQ(Names(*SumSave::CrtAllBag), (std::vector<std::string>{"Tarvesh腰牌"}));
    EXPECT_EQ(Stored("lao_house_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllHouse, 999));
    EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999));

    // Until a screen clears the step, a further move does nothing.
    Send(NotiList::EquipUseHouse, sword);
    EXPECT_EQ(SumSave::CrtAllHouse->size(), 1u);

    SumSave::HouseIndex = 0;
    sword->Appraisal = 0;
    Send(NotiList::EquipUseHouse, sword);
    EXPECT_EQ(SumSave::HouseIndex, 2);
    EXPECT_TRUE(SumSave::CrtAllHouse->empty());
    EXPECT_EQ(SumSave::CrtAllBag->back(), sword);
    EXPECT_EQ(Stored("lao_house_equip"), "");
    EXPECT_EQ(Stored("lao_bag_equip"), BaseProxy::Instance_Wirte(*SumSave::CrtAllBag, 999));
}

TEST_F(BagTest, TheWarehouseIsThereAfterARestart) {
    SignedInWithHero();
    auto sword = Find(*SumSave::CrtAllBag, "新手剑");
    auto wood = Created("木剑", 3);
    for (const auto& piece : {sword, wood}) {
        SumSave::HouseIndex = 0;
        Send(NotiList::EquipWareHouse, piece);
    }
    Restart();
    ASSERT_TRUE(SumSave::CrtAllHouse);
    EXPECT_EQ(Names(*SumSave::CrtAllHouse), (std::vector<std::string>{"新手剑", "木剑"}));
    for (const auto& piece : *SumSave::CrtAllHouse) {
        EXPECT_EQ(piece->Appraisal, 1);
        EXPECT_EQ(piece->HeroUid, uid);
    }
    EXPECT_EQ(Find(*SumSave::CrtAllHouse, "木剑")->quality, 3);
    EXPECT_EQ(Names(*SumSave::CrtAllBag), (std::vector<std::string>{"Tarvesh腰牌"}));
    // Only one warehouse row was ever made.
    EXPECT_EQ(Query("SELECT `id` FROM `lao_house_equip` WHERE `userid` = ?", {uid}).size(), 1u);
}

// A lock or an identification of a piece is in the row of the list that holds it (bag, warehouse
// or worn) and is still there after a restart.
TEST_F(BagTest, ALockOrAnIdentificationIsStoredInTheListThatHoldsThePiece) {
    SignedInWithHero();
    auto inBag = Find(*SumSave::CrtAllBag, "新手剑");
    auto inHouse = Find(*SumSave::CrtAllBag, "Tarvesh腰牌");
    auto worn = Created("木剑");
    inHouse->Appraisal = 1;
    Send(NotiList::EquipWareHouse, inHouse);
    SumSave::HouseIndex = 0;
    Wear(worn, hero1);
    struct Case {
        const char* name;
        const char* notification;
        std::optional<SumSave::List<Bag_Base_VO>>* list;  // null: the worn list
    };
    const Case cases[] = {
        {"新手剑", NotiList::Lock_On, &SumSave::CrtAllBag},
        {"Tarvesh腰牌", NotiList::Lock_On, &SumSave::CrtAllHouse},
        {"木剑", NotiList::Lock_On, nullptr},
        {"新手剑", NotiList::RefreshEquip, &SumSave::CrtAllBag},
        {"Tarvesh腰牌", NotiList::RefreshEquip, &SumSave::CrtAllHouse},
        {"木剑", NotiList::RefreshEquip, nullptr},
    };
    int roll = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.notification);
        auto piece = Find(c.list ? **c.list : SumSave::CrtAllEquip, c.name);
        if (std::string(c.notification) == NotiList::RefreshEquip) {
            piece->dc2 = ++roll;  // the rolled value
        } else {
            piece->overLap = 0;  // the starter kit may come locked
        }
        Send(c.notification, piece);
    }
    Restart();
    ASSERT_TRUE(SumSave::CrtAllHouse);
    for (const auto& [name, list] : {std::pair{"新手剑", &*SumSave::CrtAllBag}, std::pair{"Tarvesh腰牌", &*SumSave::CrtAllHouse},
                                     std::pair{"木剑", &SumSave::CrtAllEquip}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Names(*list), std::vector<std::string>{name});
        EXPECT_EQ(list->front()->overLap, 1);
    }
    EXPECT_EQ(Find(*SumSave::CrtAllBag, "新手剑")->dc2, 41);
    EXPECT_EQ(Find(*SumSave::CrtAllHouse, "Tarvesh腰牌")->dc2, 42);
    EXPECT_EQ(Find(SumSave::CrtAllEquip, "木剑")->dc2, 43);
}

} // namespace
