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

} // namespace
