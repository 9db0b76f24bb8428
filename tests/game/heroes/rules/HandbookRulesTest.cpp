/*
 * Checks how MachiningBook fills an item in place and how the handbook's level texts are read and
 * written. The item's name finds its catalogue entry, whose base values are scaled by quality,
 * while the named rings add values that depend on the strengthening level. Suit values come from a
 * separate list, matched by the holder's id. The level texts use one format, "name level" joined
 * by semicolons, for both reading and writing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/heroes/rules/HandbookRules.h"
#include "game/model/BagSuitVO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/FormatError.h"
#include "game/model/StditemsVO.h"

namespace {

using namespace heroes::rules;

std::shared_ptr<StditemsVO> Entry(const std::string& name, const std::string& kind, const std::string& looks, int dc) {
    auto e = std::make_shared<StditemsVO>();
    e->Name = name;
    e->StdMode = kind;
    e->Looks = looks;
    e->Dc = dc;
    // A fixed price that no item starts with in these tests, so finding 77 on the item shows that
    // its catalogue entry was found and copied.
    e->Price = 77;
    return e;
}

TEST(HandbookRules, ItemValuesFromTheCatalogueQualityAndRings) {
    const std::vector<std::shared_ptr<StditemsVO>> catalogue{
        Entry("屠龙", "Weapon", "屠龙", 10), Entry("戒指", "Ring", "戒指", 1), Entry("护身戒指", "Ring", "护身戒指", 0),
        Entry("麻痹戒指", "Ring", "麻痹戒指", 0), Entry("传送戒指", "Ring", "传送戒指", 0)};
    const std::vector<std::shared_ptr<BagSuitVO>> none;
    struct Case {
        const char* what;
        std::string name;
        int quality;
        int strengthen;
        // The expected values stand in the order in which the loop asserts them.
        int baseDc, ac2, dc2, paralysis, protection, reference;
    };
    const Case cases[] = {
        // 10 x 150 / 100 = 15, x (3 x 20 + 100) / 100 = 24.
        {"weapon of quality 3", "屠龙", 3, 0, 24, 0, 0, 0, 0, 0},
        {"weapon of quality 1 keeps 150 %", "屠龙", 1, 0, 15, 0, 0, 0, 0, 0},
        // 1 x 150 / 100 = 1, x 150 / 100 = 1 < 5: 1 + 5.
        {"small value raised by the quality", "戒指", 5, 0, 6, 0, 0, 0, 0, 0},
        {"护身戒指 +3", "护身戒指", 1, 3, 0, 23, 0, 0, 4, 0},
        {"麻痹戒指 +0", "麻痹戒指", 1, 0, 0, 0, 5, 5, 0, 0},
        {"麻痹戒指 +10: the ring stays at 5", "麻痹戒指", 1, 10, 0, 0, 5, 0, 0, 0},
        {"传送戒指 +9", "传送戒指", 1, 9, 0, 86, 0, 0, 0, 28},
    };
    for (const Case& c : cases) {
        Bag_Base_VO item;
        item.Name = c.name;
        item.quality = c.quality;
        item.strengthenLv = c.strengthen;
        MachiningBook(item, catalogue, none);
        EXPECT_EQ(item.baseDc, c.baseDc) << c.what;
        EXPECT_EQ(item.ac2, c.ac2) << c.what;
        EXPECT_EQ(item.dc2, c.dc2) << c.what;
        EXPECT_EQ(item.paralysis, c.paralysis) << c.what;
        EXPECT_EQ(item.ProtectionLv, c.protection) << c.what;
        EXPECT_EQ(item.ReferenceNumber, c.reference) << c.what;
        EXPECT_EQ(item.Price, 77) << c.what;
    }
}

// The suit is found by comparing its heroid with the item's uid. An item whose catalogue kind is
// "Special" keeps suitType 0 although its uid matches.
TEST(HandbookRules, SuitValuesOfTheHolderExceptForSpecialItems) {
    auto suit = std::make_shared<BagSuitVO>();
    suit->heroid = "h1";
    suit->type = 4;
    suit->value = 9;
    suit->equiptype = 2;
    const std::vector<std::shared_ptr<BagSuitVO>> suits{suit};
    const std::vector<std::shared_ptr<StditemsVO>> catalogue{Entry("徽章", "Special", "徽章", 0)};
    Bag_Base_VO held;
    held.uid = "h1";
    // The catalogue is empty here, so suit values must not depend on finding an entry for the
    // item.
    MachiningBook(held, {}, suits);
    EXPECT_EQ(held.suitType, 4);
    EXPECT_EQ(held.suitValue, 9);
    EXPECT_EQ(held.suitequiptype, 2);
    Bag_Base_VO special;
    special.Name = "徽章";
    special.uid = "h1";
    MachiningBook(special, catalogue, suits);
    EXPECT_EQ(special.suitType, 0);
}

TEST(HandbookRules, LevelTexts) {
    model::OrderedMap<std::string, int> levels;
    // The first entry of a repeated name wins: the later 8 does not replace the 3. A level of 0 is
    // stored, not skipped.
    ReadBookLevels("魔血项链 3;魔血手镯 0;魔血项链 8", levels);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels.find("魔血项链")->second, 3);
    EXPECT_EQ(levels.find("魔血手镯")->second, 0);
    model::OrderedMap<std::string, int> bad;
    // An entry without a level and one whose level is no number both throw.
    EXPECT_THROW(ReadBookLevels("魔血项链", bad), model::FormatError);
    EXPECT_THROW(ReadBookLevels("魔血项链 x", bad), model::FormatError);
    // The groups are flattened in order, each name starts at level 0, and no semicolon follows the
    // last entry.
    EXPECT_EQ(NewBookLevels({{"甲", "乙"}, {"丙"}}), "甲 0;乙 0;丙 0");
    EXPECT_EQ(NewBookLevels({}), "");
}

}  // namespace
