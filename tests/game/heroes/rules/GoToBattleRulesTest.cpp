// The two numbered battle slots: who takes, who leaves, and the slot labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/heroes/rules/GoToBattleRules.h"
#include "game/model/HeroVO.h"

namespace {

using Change = heroes::rules::GoToBattleRules::Change;

// The index gives the hero's id and name, the value its SelectPos, with 0 for not in battle. So
// {1, 0} means h0 holds slot 1 and h1 is out.
std::vector<std::shared_ptr<HeroVO>> Heroes(const std::vector<int>& slots) {
    std::vector<std::shared_ptr<HeroVO>> heroes;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto h = std::make_shared<HeroVO>();
        h->HeroID = "h" + std::to_string(i);
        h->Name = "英雄" + std::to_string(i);
        h->SelectPos = slots[i];
        heroes.push_back(h);
    }
    return heroes;
}

// Changes are compared in order: the chosen hero first, then those who leave, with slot 0, in list
// order. A hero who moves does not swap: when h0 goes from 1 to 2, h1 drops to 0 and slot 1 stays
// empty. With two heroes on 1, taking slot 2 still sends h1 out, which keeps the battle at two. An
// empty list means nothing is to change.
TEST(GoToBattleRules, TheChosenHeroTakesTheSlotAndItsHolderLeaves) {
    const struct {
        const char* what;
        std::vector<int> before;
        std::string hero;
        int slot;
        std::vector<Change> changes;
    } cases[] = {
        {"empty slot 2 beside slot 1", {1, 0}, "h1", 2, {{"h1", 2}}},
        {"slot 1 replaced", {1, 2, 0}, "h2", 1, {{"h2", 1}, {"h0", 0}}},
        {"slot 2 replaced", {1, 2, 0}, "h2", 2, {{"h2", 2}, {"h1", 0}}},
        // Two heroes in battle that both carry 1 (the bag's in/out switch): the first stays.
        {"two heroes with 1, slot 2 taken", {1, 1, 0}, "h2", 2, {{"h2", 2}, {"h1", 0}}},
        {"two heroes with 1, slot 1 taken", {1, 1, 0}, "h2", 1, {{"h2", 1}, {"h0", 0}, {"h1", 0}}},
        {"already in that slot", {2, 1}, "h0", 2, {}},
        {"moves from slot 1 to 2", {1, 2}, "h0", 2, {{"h0", 2}, {"h1", 0}}},
        {"unknown hero", {1, 0}, "nobody", 1, {}},
        {"slot 0 is no slot", {1, 0}, "h1", 0, {}},
        {"slot 3 is no slot", {1, 0}, "h1", 3, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(heroes::rules::GoToBattleRules::Assign(Heroes(c.before), c.hero, c.slot), c.changes) << c.what;
    }
}

// Both h0 and h2 carry slot 2 here, and the later one in the list gives the label. This differs
// from Assign, where the first of two heroes sharing slot 1 is the one that stays.
TEST(GoToBattleRules, LabelsNameTheLastHolderOrTheEmptySlot) {
    const auto heroes = Heroes({2, 0, 2, 1});
    EXPECT_EQ(heroes::rules::GoToBattleRules::SlotLabel(heroes, 1), "英雄3");
    EXPECT_EQ(heroes::rules::GoToBattleRules::SlotLabel(heroes, 2), "英雄2");
    EXPECT_EQ(heroes::rules::GoToBattleRules::SlotLabel(Heroes({0, 0}), 1), "空");
    EXPECT_EQ(heroes::rules::GoToBattleRules::SlotToast(2), "更换 2 号战斗位");
}

}  // namespace
