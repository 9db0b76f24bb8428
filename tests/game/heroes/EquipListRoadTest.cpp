// The main menu's worn-equipment list against the test database: its nineteen slots with their
// frames, a piece worn from the bag appearing in its slot while the list is open (the menu
// redraws it when the worn pieces change), its popup opened from the slot, and the slot showing
// its frame only once the piece is taken off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/Panel_equip_list.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

const std::string kList = std::string(kMenu) + "/Panel_equip";
const std::string kSlots = kList + "/Bg/crt";

class EquipListRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "穿戴战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
    }
    void Send(const char* name, std::shared_ptr<Bag_Base_VO> piece) {
        MVC::AppFacade::I()->SendNotification(name, piece);
        game->Step();
    }
    std::shared_ptr<Bag_Base_VO> BagPiece(const std::string& name) {
        for (const auto& piece : *SumSave::CrtAllBag) {
            if (piece->Name == name) return piece;
        }
        return nullptr;
    }
    engine::Object* Slot(int i) { return game->Find(kSlots + "/zeph_equipuiItem" + std::to_string(i)); }
    bool Holds(int i) { return Slot(i) && Slot(i)->childCount() == 1; }
};

TEST_F(EquipListRoad, WornPiecesFollowTheListWhileItIsOpen) {
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/Panel_equipBtn");
    game->Step();
    ASSERT_TRUE(Shown(kList));
    auto* list = game->Get<Panel_equip_list>(kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cells.size(), 19u);
    for (int i = 0; i < 19; ++i) EXPECT_FALSE(Holds(i)) << i;
    EXPECT_EQ(game->Get<zeph_equipuiItem>(kSlots + "/zeph_equipuiItem5")->equip_type_index, 5);

    auto sword = BagPiece("新手剑");
    ASSERT_NE(sword, nullptr);
    Send(NotiList::OnEquip, sword);
    ASSERT_EQ(sword->HeroUid, SumSave::crtHero->HeroID);
    EXPECT_TRUE(Holds(0));
    for (int i = 1; i < 19; ++i) EXPECT_FALSE(Holds(i)) << i;

    Tap(kSlots + "/zeph_equipuiItem0/BagItem(Clone)");
    game->Step();
    EXPECT_TRUE(Shown("MainCanvas/EquipPopups"));
    EXPECT_EQ(TextAt("MainCanvas/EquipPopups/list/Bg/basename"), "新手剑");
    Tap("MainCanvas/EquipPopups/CloseButton");
    game->Step();

    Send(NotiList::TakeEquip, sword);
    EXPECT_EQ(sword->HeroUid, SumSave::UserBase->uid);
    EXPECT_FALSE(Holds(0));
    EXPECT_NE(Slot(0), nullptr);  // the slot itself stays, with its frame

    Tap(kList + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kList));
    EXPECT_TRUE(Shown(kMenu));
}

}  // namespace
