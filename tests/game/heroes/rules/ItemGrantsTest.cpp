// Item grants in memory: the pending consumables, the list form, reward lists, typed amounts and
// the recharge levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

namespace {

using Common::Addition;
using Common::SumSave;

// Starts each test with empty shared state and a single known skill, whose key name differs from
// its shown name so that the tests can tell which one a granted book carries.
class ItemGrants : public testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        // The skill list has to exist before the book can be pushed into it.
        SumSave::AllDbSkills.emplace();
        auto book = std::make_shared<SkillVO>();
        book->magName = "魔力护盾";
        book->show_name = "魔法盾";
        SumSave::AllDbSkills->push_back(book);
    }
    void TearDown() override { SumSave::ResetForTests(); }

    // Returns a reference to the shared list, so each call sees the grants made since the last
    // one.
    const auto& Pending() { return SumSave::UserConsumables; }
};

// The arguments are name, amount, type and antoUse. The amounts add up as 5 + 5 = 10, then 10 - 12
// = -2, and the stack stays in the list below zero.
TEST_F(ItemGrants, GrantsOfOneNameMergeIntoOnePendingStack) {
    Addition::DropBag("书页", 5, 3, 1);
    Addition::DropBag("书页", 5, 3, 1);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0]->name, "书页");
    EXPECT_EQ(Pending()[0]->number, 10);
    EXPECT_EQ(Pending()[0]->stdMode, "Mineral");
    // A spend of the same name merges into it as a negative change.
    Addition::DropBag("书页", -12, 3, 1);
    EXPECT_EQ(Pending()[0]->number, -2);
}

TEST_F(ItemGrants, ASpendWithoutAPendingStackIsANegativeStack) {
    Addition::DropBag("黑铁矿石", -20, 3, 1);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0]->number, -20);
    EXPECT_EQ(Pending()[0]->stdMode, "Mineral");
}

// An unknown type, here 5 or 0, still adds the stack but leaves its kind empty.
TEST_F(ItemGrants, KindsByType) {
    const std::pair<int, const char*> kinds[] = {
        {2, "Consume"}, {3, "Mineral"}, {4, "ZodiacBaseMaterial1"}, {5, ""}, {0, ""},
    };
    for (const auto& [type, kind] : kinds) {
        // Without this, the grants would merge under their common name and the list's first stack
        // would still be the one from the first type.
        SumSave::UserConsumables.clear();
        Addition::DropBag("物品", 1, type, 0);
        ASSERT_EQ(Pending().size(), 1u);
        EXPECT_EQ(Pending()[0]->stdMode, kind) << type;
        EXPECT_EQ(Pending()[0]->antoUse, 0);
    }
}

TEST_F(ItemGrants, SkillBooksAreNamedAfterTheSkillKey) {
    // Granted by its shown name, a book always starts a new stack under the key name.
    Addition::DropBag("魔力护盾", 1, 1, 1);
    // The search for a stack to merge with uses the name as given, which no stack carries, and the
    // new stack is then stored under the key name.
    Addition::DropBag("魔法盾", 1, 1, 1);
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Pending()[0]->name, "魔力护盾");
    EXPECT_EQ(Pending()[1]->name, "魔力护盾");
    EXPECT_EQ(Pending()[1]->stdMode, "Skill");
    // Granted by its key name, it merges.
    Addition::DropBag("魔力护盾", 3, 1, 1);
    // The 3 books go to both stacks of the name, 1 + 3 = 4 each, not just to the first.
    EXPECT_EQ(Pending()[0]->number, 4);
    EXPECT_EQ(Pending()[1]->number, 4);
}

TEST_F(ItemGrants, AnEmptyNameAddsNothing) {
    Addition::DropBag("", 5, 3, 1);
    EXPECT_TRUE(Pending().empty());
    Addition::Stacks own;
    // This form works on the list it is given and returns that same list, leaving the pending
    // consumables alone.
    Addition::Stacks& back = Addition::DropBag(own, "回城石", 2, 2, 1);
    EXPECT_EQ(&back, &own);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_TRUE(Pending().empty());
}

// Here the caller's own list is changed, and the second grant joins the first: 3 + 4 = 7.
TEST_F(ItemGrants, RewardListsAddToTheFirstStackOfTheName) {
    Addition::Stacks bags;
    Addition::Obtain_Consumables("金创药", 3, bags);
    Addition::Obtain_Consumables("金创药", 4, bags);
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(bags[0]->number, 7);
    EXPECT_EQ(bags[0]->stdMode, "Consume");
}

// An empty text or a lone sign passes, so a true result does not promise a digit to convert.
// Spaces, a second sign and a decimal point fail.
TEST_F(ItemGrants, TypedAmounts) {
    for (const char* text : {"", "+", "-", "12", "-3", "+007"}) EXPECT_TRUE(Addition::IsInt(text)) << text;
    for (const char* text : {"1 2", "a", "1a", "--1", "1.5", " 1"}) EXPECT_FALSE(Addition::IsInt(text)) << text;
}

// Each threshold belongs to the level it opens: 5.99 is still level 0 and 6.0 is level 1. From
// 20000 on the level stays at 10.
TEST_F(ItemGrants, RechargeLevels) {
    const std::pair<float, int> cases[] = {
        {0.0f, 0}, {5.99f, 0}, {6.0f, 1}, {29.9f, 1}, {30.0f, 2}, {128.0f, 3}, {648.0f, 5},
        {1228.0f, 6}, {19999.0f, 9}, {20000.0f, 10}, {1e9f, 10},
    };
    for (const auto& [sum, level] : cases) EXPECT_EQ(Addition::SumRechargeLv(sum), level) << sum;
}

} // namespace
