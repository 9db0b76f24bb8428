// The values a stored piece gets from the item and suit tables on every read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/cloud/heroes/BagProxy.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"

namespace {

using Common::SumSave;

// Machining rewrites a piece in place from two global tables, and these tests pin the numbers it
// leaves behind. A test fills the tables through Item and Suit, builds a piece with Piece and then
// hands it to Machining, so the entries must be in place before that call. Both tables are static
// state of SumSave, which is why the fixture resets it before and after each test. Expected values
// use integer division, so fractions are cut off.
class EquipmentStats : public testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        // Gives both holders an empty table, since Item and Suit push through them with -> and
        // that needs a value to be there.
        SumSave::AllDbStditems.emplace();
        SumSave::AllDBtz.emplace();
    }
    void TearDown() override { SumSave::ResetForTests(); }

    // The returned reference points into the entry the table shares, so a test can still set
    // fields after the push. Entries are held by pointer, so later pushes do not invalidate it.
    StditemsVO& Item(const std::string& name, const std::string& kind, int shape) {
        auto item = std::make_shared<StditemsVO>();
        item->Name = name;
        item->StdMode = kind;
        item->Shape = shape;
        SumSave::AllDbStditems->push_back(item);
        return *item;
    }
    void Suit(const std::string& name, int tzAc) {
        auto suit = std::make_shared<Bag_Base_VO>();
        suit->Name = name;
        suit->tzAc = tzAc;
        // Differs from tzAc so that the two fields cannot be mixed up unnoticed.
        suit->tzmaxhp = tzAc + 1;
        SumSave::AllDBtz->push_back(suit);
    }
    static Bag_Base_VO Piece(const std::string& name, int quality, int strengthen = 0) {
        Bag_Base_VO piece;
        piece.Name = name;
        piece.quality = quality;
        piece.strengthenLv = strengthen;
        return piece;
    }
};

TEST_F(EquipmentStats, BaseValuesAndTheQualityFactor) {
    Item("剑", "Weapon", 3).Dc = 10;
    Item("衣", "Clothes", 3).Ac = 10;
    auto weapon = Piece("剑", 3);
    BagProxy::Machining(weapon);
    EXPECT_EQ(weapon.StdMode, "Weapon");
    EXPECT_EQ(weapon.baseDc, 39);  // 15, then 15 + 15 x 160 / 100
    // Quality 1 adds no percentage step: the table's 10 becomes 15 and stays there.
    auto plain = Piece("剑", 1);
    BagProxy::Machining(plain);
    EXPECT_EQ(plain.baseDc, 15);
    auto clothes = Piece("衣", 3);
    BagProxy::Machining(clothes);
    // At quality 3 clothes step by 130 percent where a weapon steps by 160; 1950 / 100 is cut to
    // 19, giving 34.
    EXPECT_EQ(clothes.baseAc, 15 + 15 * 130 / 100);
    // Again on the same piece: the table values are taken afresh, so the result is the same.
    BagProxy::Machining(weapon);
    EXPECT_EQ(weapon.baseDc, 39);
}

TEST_F(EquipmentStats, TheLastEntryOfANameWins) {
    Item("戒", "Ring", 1).Mc = 2;
    Item("戒", "Ring", 2).Mc = 4;
    Suit("戒", 5);
    Suit("戒", 9);
    auto ring = Piece("戒", 7);
    BagProxy::Machining(ring);
    EXPECT_EQ(ring.Shape, 2);
    // The later entry's 4 becomes 6, then 6 + 10 = 16; the first entry's 2 would have ended at 8.
    EXPECT_EQ(ring.baseMc, 6 + 6 * 170 / 100);
    EXPECT_EQ(ring.tzAc, 9);
    EXPECT_EQ(ring.tzmaxhp, 10);
}

TEST_F(EquipmentStats, NamedTopItemsTakeTheirQualityFromTheirStrengthening) {
    Item("kestrunvale盾牌[封神]", "shield", 8).Ac = 10;
    auto shield = Piece("kestrunvale盾牌[封神]", 1, 35);
    BagProxy::Machining(shield);
    EXPECT_EQ(shield.quality, 4);
    // Strengthening 35 replaces quality 1 with 4, and the 15 from the table grows by 45.
    EXPECT_EQ(shield.baseAc, 60);
    Item("kestrunvale战鼓[封神]", "war", 8);
    Suit("kestrunvale战鼓[封神]", 3);
    auto drum = Piece("kestrunvale战鼓[封神]", 1, 80);
    BagProxy::Machining(drum);
    EXPECT_EQ(drum.quality, 7);
    EXPECT_EQ(drum.tzAc, 3);
}

TEST_F(EquipmentStats, SuitValuesByQualityGradeOrKind) {
    // Shapes 999 and 1000 sit on either side of the grade limit, both at quality 6 so that quality
    // alone does not grant the suit values.
    Item("甲", "Clothes", 999);
    Item("重甲", "Clothes", 1000);
    Item("帽", "hat", 1);
    for (const char* name : {"甲", "重甲", "帽"}) Suit(name, 4);
    auto low = Piece("甲", 6);
    auto high = Piece("重甲", 6);
    auto hat = Piece("帽", 1);
    for (auto* piece : {&low, &high, &hat}) BagProxy::Machining(*piece);
    EXPECT_EQ(low.tzAc, 0);
    EXPECT_EQ(high.tzAc, 4);
    EXPECT_EQ(hat.tzAc, 4);
}

TEST_F(EquipmentStats, FashionLosesItsRolledValuesAndAnUnknownNameKeepsItsOwn) {
    Item("时装", "fashion", 1).Dc = 2;
    auto fashion = Piece("时装", 2, 5);
    fashion.dc = 7;
    fashion.mac2 = 3;
    BagProxy::Machining(fashion);
    EXPECT_EQ(fashion.strengthenLv, 0);
    EXPECT_EQ(fashion.dc, 0);
    EXPECT_EQ(fashion.mac2, 0);
    EXPECT_EQ(fashion.baseDc, 3 + 3 * 120 / 100);

    auto unknown = Piece("无名", 2);
    unknown.StdMode = "Ring";
    unknown.baseDc = 10;
    BagProxy::Machining(unknown);
    EXPECT_EQ(unknown.StdMode, "Ring");
    // Without a table entry the piece's own 10 is not raised to 15 first: 10 + 12 = 22.
    EXPECT_EQ(unknown.baseDc, 22);
}

// A name the item table lacks keeps the piece's own kind for every kind rule, whether or not the
// suit table knows it; a top item is known by its name alone.
TEST_F(EquipmentStats, PiecesWithoutAnItemEntryGoByTheirOwnKind) {
    Suit("散件", 6);
    Suit("kestrunvale斗笠[封神]", 8);
    struct Case {
        std::string name;
        std::string kind;
        int quality;
        int strengthen;
        int expectQuality;
        int expectBaseDc;  // from 10
        int expectDc;      // from 5
        int expectTzAc;
    };
    // The last row shows a top item's own step: strengthening 65 lifts quality 1 to 7, and 450
    // percent of 10 gives 55, where the Ring at quality 7 gets 27.
    const std::vector<Case> cases = {
        {"散件", "hat", 1, 0, 1, 10, 5, 6},                      // a suit kind takes the suit
        {"散件", "Ring", 1, 0, 1, 10, 5, 0},                     // another kind below 7 does not
        {"散件", "Ring", 7, 0, 7, 10 + 10 * 170 / 100, 5, 6},    // quality 7 does
        {"无名", "Weapon", 2, 0, 2, 10 + 10 * 140 / 100, 5, 0},  // the weapon step
        {"无名", "fashion", 2, 3, 2, 10 + 10 * 120 / 100, 0, 0}, // fashion loses its rolled values
        {"kestrunvale斗笠[封神]", "hat", 1, 65, 7, 10 + 10 * 450 / 100, 5, 8},
    };
    for (const Case& c : cases) {
        auto piece = Piece(c.name, c.quality, c.strengthen);
        // The kind has to be set before Machining, which finds no item entry to take it from.
        piece.StdMode = c.kind;
        piece.baseDc = 10;
        piece.dc = 5;
        BagProxy::Machining(piece);
        EXPECT_EQ(piece.StdMode, c.kind) << c.name << ' ' << c.kind;
        EXPECT_EQ(piece.quality, c.expectQuality) << c.name << ' ' << c.kind;
        EXPECT_EQ(piece.baseDc, c.expectBaseDc) << c.name << ' ' << c.kind;
        EXPECT_EQ(piece.dc, c.expectDc) << c.name << ' ' << c.kind;
        EXPECT_EQ(piece.tzAc, c.expectTzAc) << c.name << ' ' << c.kind;
    }
}

} // namespace
