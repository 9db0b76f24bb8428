/*
 * Pins down what the ArrayHelper templates return for tied keys, NaN keys, empty or null sequences
 * and in-place sorting. Small hand-made lists go in, usually with a lambda that yields a key or a
 * yes/no answer, and the result is compared with a value worked out by hand. Where it matters how
 * often the lambda runs, it counts its own calls through a captured variable. The tests share no
 * state, so their order is free.
 */
#include "game/framework/ArrayHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Hero {
    std::string name;
    int level = 0;
};
using HeroPtr = std::shared_ptr<Hero>;

// Each call allocates a new object, so comparing two HeroPtr values tells which element came back
// even when levels are equal.
HeroPtr MakeHero(std::string name, int level) { return std::make_shared<Hero>(Hero{std::move(name), level}); }

TEST(ArrayHelperTest, GetMaxKeepsTheFirstOfEqualKeys) {
    const std::vector<HeroPtr> heroes{MakeHero("a", 5), MakeHero("b", 9), MakeHero("c", 9)};
    const HeroPtr best = ArrayHelper::GetMax(heroes, [](const HeroPtr& hero) { return hero->level; });
    // "b" and "c" both have level 9; comparing the pointer, not the level, shows that index 1 won
    // over index 2.
    EXPECT_EQ(best, heroes[1]);
}

TEST(ArrayHelperTest, GetMinKeepsTheFirstOfEqualKeysAndRanksNotANumberLowest) {
    const std::vector<float> distances{3.5f, 1.0f, 1.0f};
    struct Unit {
        int id;
        float distance;
    };
    const std::vector<Unit> units{{1, 3.5f}, {2, 1.0f}, {3, 1.0f}};
    // Units 2 and 3 tie at 1.0, and only the id can tell that the earlier one was returned.
    EXPECT_EQ(ArrayHelper::GetMin(units, [](const Unit& unit) { return unit.distance; }).id, 2);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A plain "key < best" scan would end at id 3: NaN < 2 is false, -7 < 2 is true, NaN < -7 is
    // false. The expected id 2 needs NaN to rank below -7, with the first of the two NaNs winning.
    // For the maximum, both NaNs lose to 2.0.
    const std::vector<Unit> withNan{{1, 2.0f}, {2, nan}, {3, -7.0f}, {4, nan}};
    EXPECT_EQ(ArrayHelper::GetMin(withNan, [](const Unit& unit) { return unit.distance; }).id, 2);
    EXPECT_EQ(ArrayHelper::GetMax(withNan, [](const Unit& unit) { return unit.distance; }).id, 1);
    EXPECT_EQ(ArrayHelper::GetMin(distances, [](float d) { return d; }), 1.0f);
}

TEST(ArrayHelperTest, MissingOrEmptySequencesGiveTheEmptyValue) {
    const std::vector<HeroPtr> none;
    const std::vector<HeroPtr>* missing = nullptr;
    int keyCalls = 0;
    // The key function dereferences its element, so it must not run when there is none; the
    // counter shared by the four calls below proves that.
    const auto level = [&](const HeroPtr& hero) {
        ++keyCalls;
        return hero->level;
    };
    EXPECT_EQ(ArrayHelper::GetMax(none, level), nullptr);
    EXPECT_EQ(ArrayHelper::GetMin(none, level), nullptr);
    EXPECT_EQ(ArrayHelper::GetMax(missing, level), nullptr);
    EXPECT_EQ(ArrayHelper::GetMin(missing, level), nullptr);
    EXPECT_EQ(ArrayHelper::ObtainT(missing, HeroPtr{}), nullptr);
    EXPECT_EQ(ArrayHelper::ObtainT(none, MakeHero("x", 1)), nullptr);
    EXPECT_EQ(keyCalls, 0);

    const std::vector<int> numbers;
    // For a value type the empty result is a plain 0, which a caller cannot tell from a real
    // element 0.
    EXPECT_EQ(ArrayHelper::GetMax(numbers, [](int n) { return n; }), 0);
}

TEST(ArrayHelperTest, ObtainTStepsCyclically) {
    const std::vector<std::string> list{"A", "B", "C"};
    struct Case {
        std::string current;
        std::string next;
    };
    // "C" is last and wraps round to "A". "Z" is not in the list and also gives the first element,
    // as if its index were -1: (-1 + 1) % 3 = 0.
    for (const Case& c : {Case{"A", "B"}, Case{"B", "C"}, Case{"C", "A"}, Case{"Z", "A"}}) {
        EXPECT_EQ(ArrayHelper::ObtainT(list, c.current), c.next) << "after " << c.current;
    }
    // The first equal element decides: with a duplicate, the step goes from its first position.
    const std::vector<int> repeated{4, 7, 4, 9};
    // The first 4 is at index 0, so the step gives 7; starting from the second 4 would give 9.
    EXPECT_EQ(ArrayHelper::ObtainT(repeated, 4), 7);
    EXPECT_EQ(ArrayHelper::ObtainT(std::vector<int>{5}, 5), 5);
}

TEST(ArrayHelperTest, FindStopsAtTheFirstMatch) {
    const std::vector<HeroPtr> heroes{MakeHero("a", 5), MakeHero("b", 9), MakeHero("c", 9)};
    int calls = 0;
    const HeroPtr found = ArrayHelper::Find(heroes, [&](const HeroPtr& hero) {
        ++calls;
        return hero->level == 9;
    });
    EXPECT_EQ(found, heroes[1]);
    // "a" fails, "b" matches, and "c" is never tested although it would match too.
    EXPECT_EQ(calls, 2);

    const std::vector<HeroPtr> none;
    calls = 0;
    // This predicate would accept the first element it saw, so the null result and the zero count
    // both show it was not called.
    EXPECT_EQ(ArrayHelper::Find(none, [&](const HeroPtr&) { return ++calls > 0; }), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ArrayHelper::Find(std::vector<int>{1, 3}, [](int n) { return n > 5; }), 0);
}

TEST(ArrayHelperTest, FindAllKeepsOrder) {
    const std::vector<int> values{5, 2, 8, 1, 9, 2};
    EXPECT_EQ(ArrayHelper::FindAll(values, [](int n) { return n >= 2 && n != 8; }), (std::vector<int>{5, 2, 9, 2}));
    EXPECT_TRUE(ArrayHelper::FindAll(values, [](int n) { return n > 100; }).empty());
}

TEST(ArrayHelperTest, SelectAndSortMapInOrderWithoutReordering) {
    const std::vector<HeroPtr> heroes{MakeHero("战士", 3), MakeHero("法师", 1), MakeHero("道士", 2)};
    const auto byName = [](const HeroPtr& hero) { return hero->name; };
    const std::vector<std::string> expected{"战士", "法师", "道士"};
    // Sort is expected to give the same as Select: the keys in input order, with nothing sorted.
    EXPECT_EQ(ArrayHelper::Sort(heroes, byName), expected);
    EXPECT_EQ(ArrayHelper::Select(heroes, byName), expected);
    EXPECT_EQ(ArrayHelper::Select(heroes, [](const HeroPtr& hero) { return hero->level * 10; }),
              (std::vector<int>{30, 10, 20}));
}

TEST(ArrayHelperTest, OrderDescdingSortsInPlaceStablyAndReturnsTheSameList) {
    struct Entry {
        std::string id;
        int key;
    };
    std::vector<Entry> entries{{"first10", 10}, {"30", 30}, {"second10", 10}, {"20", 20}};
    std::vector<Entry>& result = ArrayHelper::OrderDescding(entries, [](const Entry& entry) { return entry.key; });
    // Equal addresses prove that the caller's own list was sorted and handed back, not a copy.
    EXPECT_EQ(&result, &entries);
    std::vector<std::string> order;
    for (const Entry& entry : entries) {
        order.push_back(entry.id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"30", "20", "first10", "second10"}));
}

TEST(ArrayHelperTest, OrderDescdingHandlesFloatTextAndTinyLists) {
    // NaN ranks lowest, so descending order puts it last. It needs isnan below because NaN is not
    // equal even to itself.
    std::vector<float> floats{0.5f, std::nanf(""), 2.5f, -1.0f};
    ArrayHelper::OrderDescding(floats, [](float f) { return f; });
    EXPECT_EQ(floats[0], 2.5f);
    EXPECT_EQ(floats[1], 0.5f);
    EXPECT_EQ(floats[2], -1.0f);
    EXPECT_TRUE(std::isnan(floats[3]));

    std::vector<std::string> texts{"b", "c", "a"};
    ArrayHelper::OrderDescding(texts, [](const std::string& s) { return s; });
    EXPECT_EQ(texts, (std::vector<std::string>{"c", "b", "a"}));

    std::vector<int> empty;
    std::vector<int> one{4};
    EXPECT_TRUE(ArrayHelper::OrderDescding(empty, [](int n) { return n; }).empty());
    EXPECT_EQ(ArrayHelper::OrderDescding(one, [](int n) { return n; }), std::vector<int>{4});
}

} // namespace
