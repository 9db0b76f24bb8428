/*
 * Checks how a hero's worn pieces are spread over the numbered equipment slots, and samples the
 * table that gives each slot its label and kind. Piece builds the input, SlotsOf lays a list out
 * for one hero, and Shown reduces the result to a map of filled slots. Because the whole map is
 * compared, a piece in a wrong slot fails a case just as a missing one does.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/heroes/rules/EquipListRules.h"
#include "game/model/Bag_Base_VO.h"

namespace {

using namespace heroes::rules;

constexpr const char* kHero = "hero-1";

// The wearer defaults to kHero, so a case names an owner only when the piece belongs to somebody
// else.
std::shared_ptr<Bag_Base_VO> Piece(const std::string& kind, const std::string& name, const std::string& wearer = kHero) {
    auto piece = std::make_shared<Bag_Base_VO>();
    piece->StdMode = kind;
    piece->Name = name;
    piece->HeroUid = wearer;
    return piece;
}

// Slot number -> name of the piece shown there; empty slots are left out.
std::map<std::size_t, std::string> Shown(const WornSlots& slots) {
    std::map<std::size_t, std::string> shown;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) shown[i] = slots[i]->Name;
    }
    return shown;
}

TEST(EquipListRules, TheSlotsNameTheirFramesAndKinds) {
    const auto& slots = equip_type_list();
    EXPECT_EQ(slots[0].name, "武器");
    EXPECT_EQ(slots[0].kind, "Weapon");
    EXPECT_EQ(slots[5].name, "左手");
    EXPECT_EQ(slots[8].name, "右戒");
    EXPECT_EQ(slots[11].kind, "hat");
    EXPECT_EQ(slots[18].name, "腰牌");
    EXPECT_EQ(slots[18].kind, "waist");
}

// List order decides who gets a paired slot: of three rings the first goes to 6, the second to 8
// and the third nowhere. The kind "Pants" fills the two hands the same way, 5 before 7.
TEST(EquipListRules, WornPiecesGoToTheirSlots) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Bag_Base_VO>> worn;
        std::map<std::size_t, std::string> shown;
    };
    const std::vector<Case> cases{
        {"nothing worn", {}, {}},
        {"three rings: the third is not shown",
         {Piece("Ring", "r1"), Piece("Ring", "r2"), Piece("Ring", "r3")},
         {{6, "r1"}, {8, "r2"}}},
        {"a bracelet and a ring leave the right hand and ring empty",
         {Piece("Pants", "p1"), Piece("Ring", "r1")},
         {{5, "p1"}, {6, "r1"}}},
        {"two bracelets, then a third",
         {Piece("Pants", "p1"), Piece("Pants", "p2"), Piece("Pants", "p3")},
         {{5, "p1"}, {7, "p2"}}},
        {"one piece of each single kind",
         {Piece("Weapon", "w"), Piece("Helmet", "h"), Piece("waist", "t"), Piece("Dragon", "d")},
         {{0, "w"}, {1, "h"}, {17, "d"}, {18, "t"}}},
        {"a kind without a slot is not shown", {Piece("Special", "s"), Piece("Shoes", "b")}, {{9, "b"}}},
        {"another hero's pieces are not shown",
         {Piece("Ring", "theirs", "hero-2"), Piece("Ring", "mine"), Piece("Weapon", "sword", "hero-2")},
         {{6, "mine"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(SlotsOf(c.worn, kHero)), c.shown) << c.what;
}

TEST(EquipListRules, APieceTakenOffLeavesItsSlotEmpty) {
    std::vector<std::shared_ptr<Bag_Base_VO>> worn{Piece("Weapon", "w"), Piece("Ring", "r1")};
    // Proves that slot 0 was filled at first, so the empty slot found later comes from the erase.
    // The slots are worked out anew from the shortened list.
    ASSERT_TRUE(SlotsOf(worn, kHero)[0]);
    worn.erase(worn.begin());
    const auto slots = SlotsOf(worn, kHero);
    EXPECT_FALSE(slots[0]);
    EXPECT_TRUE(slots[6]);
}

}  // namespace
