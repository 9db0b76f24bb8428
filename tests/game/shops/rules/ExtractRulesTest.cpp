// The treasure draws' decisions as tables: the pool guard, the drawn positions with scripted
// draws (newcomers, the acceptance test, the ten-draw guarantee), the yuanbao bonus and the texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/model/MilitaryExploitsExtractVO.h"
#include "game/model/UserExtractVO.h"
#include "game/shops/rules/ExtractRules.h"

namespace {

using namespace shops::rules;

// Builds pools and treasures by hand and replaces the random source with a script, so a draw can
// be followed number by number. Draw returns positions in the pool, not entries, which is why the
// expected values below are indices. An entry of type 2 is what the pool guard and the ten-draw
// guarantee count as a treasure.
std::shared_ptr<MilitaryExploitsExtractVO> Entry(int type, int probability, const std::string& name = "x") {
    auto e = std::make_shared<MilitaryExploitsExtractVO>();
    e->type = type;
    e->probability = probability;
    e->name = name;
    e->number = 1;
    return e;
}

// Thirty entries: materials everywhere but a treasure at position 5 (probability 200).
Pool ThirtyEntries() {
    Pool pool;
    for (int i = 0; i < 30; ++i) pool.push_back(i == 5 ? Entry(2, 200, "战神令") : Entry(1, 2));
    return pool;
}

class ExtractRules : public testing::Test {
protected:
    // Takes the script out again, so a later test does not draw from numbers left over here.
    void TearDown() override { engine::Random::SetSource(nullptr); }
    // The returned pointer is the installed source itself: numbers added to it afterwards are the
    // ones the next draw takes.
    std::shared_ptr<engine::ScriptedRandomSource> Script() {
        auto source = std::make_shared<engine::ScriptedRandomSource>();
        engine::Random::SetSource(source);
        return source;
    }
};

TEST_F(ExtractRules, APoolServesWithThirtyEntriesAndATreasure) {
    EXPECT_TRUE(PoolServes(ThirtyEntries()));
    // 29 entries with the treasure still among them, so the size alone refuses this pool; the next
    // one has 40 and fails only for lack of a treasure.
    Pool short_ = ThirtyEntries();
    short_.pop_back();
    EXPECT_FALSE(PoolServes(short_));
    Pool noTreasure;
    for (int i = 0; i < 40; ++i) noTreasure.push_back(Entry(1, 2));
    EXPECT_FALSE(PoolServes(noTreasure));
    EXPECT_TRUE(Draw(noTreasure, 10, true).empty());  // refused, never drawn forever
}

TEST_F(ExtractRules, DrawsFollowTheirScript) {
    const Pool pool = ThirtyEntries();
    struct Case {
        const char* what;
        int count;
        bool owns;
        std::vector<int> draws;
        std::vector<std::size_t> drawn;
    };
    // A newcomer uses one number for each pick. For an owner the numbers come in pairs, a position
    // and then an acceptance roll: 5 with roll 150 is refused for the rare entry, and 3 with roll
    // 0 is kept. In the guarantee case positions 10 and 11 pass their rolls but are dropped as
    // materials, until 5 is taken.
    const Case cases[] = {
        {"a newcomer's ten from 24 to 29", 10, false, {24, 29, 25, 26, 27, 28, 24, 24, 29, 25},
         {24, 29, 25, 26, 27, 28, 24, 24, 29, 25}},
        {"a single draw kept at once", 1, true, {7, 1}, {7}},
        {"a rare pick refused, then another", 1, true, {5, 150, 3, 0}, {3}},
        // Nine materials, then the last pick is a material again: drawn again until a treasure.
        {"the ten-draw guarantee", 10, true, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 5, 1},
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 5}},
        // A treasure early ends the guarantee: the last pick may be a material.
        {"a treasure first", 10, true, {5, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 6, 0, 7, 0, 8, 0, 9, 0},
         {5, 0, 1, 2, 3, 4, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = Script();
        for (int v : c.draws) source->Ints({v});
        EXPECT_EQ(Draw(pool, c.count, c.owns), c.drawn);
        // Leftover numbers would mean fewer rolls than scripted, even if the drawn positions
        // happened to match.
        EXPECT_TRUE(source->Exhausted());
    }
}

TEST_F(ExtractRules, TheYuanbaoBonusFallsWithTheTreasuresExperience) {
    const auto treasure = [](int grade, int lv, int exp) {
        auto t = std::make_shared<UserExtractVO>();
        t->needLv = grade;
        t->lv = lv;
        t->exp = exp;
        return t;
    };
    struct Case {
        Treasures treasures;
        int current;
        int bonus;
    };
    // For one treasure of grade 1 and level 1, 100 experience keeps the bonus at 15, 150 lowers it
    // to 10 and 201 to 5. The last case would allow 15 by its experience, but the current 5 is
    // kept.
    const Case cases[] = {
        {{}, 15, 15},
        {{treasure(1, 1, 100)}, 15, 15},
        {{treasure(1, 1, 150)}, 15, 10},
        {{treasure(1, 1, 201)}, 15, 5},
        {{treasure(2, 3, 40)}, 15, 15},             // (40 + 0 + 5 + 30) / 2 = 37
        {{treasure(4, 5, 1500), treasure(3, 1, 300)}, 10, 5},  // (1500 + 635) / 15 + 60 = 202
        {{treasure(5, 1, 100000)}, 15, 15},         // no such grade: skipped
        {{treasure(1, 1, 50)}, 5, 5},               // it never rises again
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RewardMax(cases[i].treasures, cases[i].current), cases[i].bonus);
    }
}

TEST_F(ExtractRules, TheCellNamesTheEntryAndFramesItByRarity) {
    EXPECT_EQ(EntryText(*Entry(1, 2, "强化石")), "强化石 * 1");
    struct Case {
        int type, probability, frame;
    };
    // For type 2 the frame climbs with the probability, from 3 at 100 to 6 at 1500. The type 1
    // entry gets frame 2, and the type 3 entry gets 4 although its probability is just 1.
    for (const Case& c : {Case{1, 2, 2}, Case{2, 100, 3}, Case{2, 200, 4}, Case{2, 500, 5}, Case{2, 1500, 6}, Case{3, 1, 4}}) {
        EXPECT_EQ(EntryFrame(*Entry(c.type, c.probability)), c.frame) << c.type << " " << c.probability;
    }
}

}  // namespace
