/*
 * Checks how the handbook turns a count of collected copies into a level, a text and a damage
 * bonus, and how feeding raises that count. A data_books_vo carries the state: list_bags holds the
 * stored piece of a name and keyValuePairs its count, and both are needed before a name gives a
 * bonus. Feeding first filters the candidates, then changes both parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/heroes/rules/HandbookRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/data_books_vo.h"

namespace {

using namespace heroes::rules;

std::shared_ptr<Bag_Base_VO> Copy(const std::string& name, int dc2, int baseDc2) {
    auto b = std::make_shared<Bag_Base_VO>();
    b->Name = name;
    b->dc2 = dc2;
    b->baseDc2 = baseDc2;
    b->quality = 7;
    return b;
}

// The level is the smallest n with 2^n at or above the count, and the text shows 2^n as the goal:
// 5 lies above 4, so it is level 3 with 5/8.
TEST(HandbookBonus, LevelsAndTheirTexts) {
    struct Case {
        int count, level;
        const char* text;
    } cases[] = {{0, 0, "Lv.0(0/1)"},  {1, 0, "Lv.0(1/1)"},   {2, 1, "Lv.1(2/2)"},        {3, 2, "Lv.2(3/4)"},
                 {4, 2, "Lv.2(4/4)"},  {5, 3, "Lv.3(5/8)"},   {257, 9, "Lv.9(257/512)"}, {600, 10, "Lv.10(600/1024)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Info_Lv(c.count), c.level) << c.count;
        EXPECT_EQ(BookLevelText(c.count), c.text) << c.count;
    }
}

TEST(HandbookBonus, ACountOfOneGivesNothingAndTheLevelStopsAtNine) {
    data_books_vo books;
    books.list_bags = {Copy("屠龙", 30, 100), Copy("嗜魂法杖", 30, 100)};
    struct Case {
        int count;
        // At count 2 an s of 20 fits: 50 x 20 / 100 = 10. Count 1000 has level 10 but gives the
        // same 30 as 257 at level 9.
        int damage;  // 30 / 3 + (100 / 2 x s) / 100
    } cases[] = {{1, 0}, {2, 10 + 10}, {3, 10 + 12}, {257, 10 + 30}, {1000, 10 + 30}};
    for (const auto& c : cases) {
        books.keyValuePairs = {};
        books.keyValuePairs.insert_or_assign("屠龙", c.count);
        EXPECT_EQ(AncnSumBooks(books)->Damage, c.damage) << c.count;
        EXPECT_EQ(AncnBooks(books, {"屠龙"})->Damage, c.damage) << c.count;
        EXPECT_EQ(AncnBooks(books, {"嗜魂法杖"})->Damage, 0) << "a name without a count adds nothing";
        EXPECT_EQ(AncnSumBooks(books)->GoWorldBossNumber, 5);
    }
}

TEST(HandbookBonus, FeedingTakesUnlockedEpicPiecesAndKeepsTheBestValues) {
    data_books_vo books;
    books.list_bags = {Copy("屠龙", 30, 100)};
    books.keyValuePairs.insert_or_assign("屠龙", 2);
    auto good = Copy("屠龙", 50, 100);
    good->dc = 9;
    good->dc2 = 10;  // lower than the stored 30: the stored value stays
    auto locked = Copy("屠龙", 99, 100);
    locked->overLap = 1;
    auto plain = Copy("屠龙", 99, 100);
    plain->quality = 5;
    auto other = Copy("裁决之杖", 99, 100);
    // The name is asked for twice, yet the piece must come once, or the count would end at 4
    // instead of 3.
    const auto candidates = FeedCandidates({good, locked, plain, other}, {"屠龙", "屠龙"});
    ASSERT_EQ(candidates.size(), 1u);
    Feed(books, candidates);
    EXPECT_EQ(books.keyValuePairs.find("屠龙")->second, 3);
    EXPECT_EQ(books.list_bags[0]->dc2, 30);
    EXPECT_EQ(books.list_bags[0]->dc, 9);
}

}  // namespace
