// The extra attributes of a soul ring: the roll of one entry from scripted draws and the display
// text of entries of every kind, including entries that do not have three fields; what an entry
// and a worn ring give, and the soul-ring summary of hand-worked sets of worn rings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/Reference.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"

namespace {

using Common::Addition;
using Common::SumSave;

// Queues the draws in order and returns the entry rolled from them. The random source is global,
// so it is reset before returning; otherwise later code would go on reading this script.
std::string Roll(const std::vector<int>& draws) {
    auto source = std::make_shared<engine::ScriptedRandomSource>();
    for (int v : draws) source->Ints({v});
    engine::Random::SetSource(source);
    std::string entry = Addition::RandomAdditions();
    // An entry can look right although the roll took fewer draws than the case lists. The leftover
    // check turns that into a text that matches no expected entry.
    const bool used = source->Exhausted();
    engine::Random::SetSource(nullptr);
    return used ? entry : "<draws left>";
}

TEST(SoulRingAttributes, KindsByShareAndTheirRanges) {
    struct Case {
        std::vector<int> draws;
        const char* entry;
    };
    // The first draw picks the kind from thousandths: 499 is still kind 1, 500 is kind 2, and 999
    // alone is shown giving kind 9. The other draws fill the index and the value. Kinds 4, 5 and 7
    // take one further draw and fix the index at 1, so {800, 10} gives "4 1 10"; kind 9 draws the
    // index and fixes the value at 1.
    for (const Case& c : std::vector<Case>{{{0, 10, 5}, "1 10 5"},
                                           {{499, 1, 1}, "1 1 1"},
                                           {{500, 2, 20}, "2 2 20"},
                                           {{799, 1, 5}, "3 1 5"},
                                           {{800, 10}, "4 1 10"},
                                           {{899, 5}, "5 1 5"},
                                           {{950, 24, 5}, "6 24 5"},
                                           {{951, 20, 25}, "8 20 25"},  // kind 8 comes before kind 7
                                           {{998, 3}, "7 1 3"},
                                           {{999, 12}, "9 12 1"}}) {
        EXPECT_EQ(Roll(c.draws), c.entry);
    }
}

// An entry reads "kind index value". For kind 1 an odd index is the lower bound and an even one
// the upper, hence "5 满 - 0" against "0 - 5 满". The mark 满 appears when the value is at the top of
// its range, such as 25 for kind 8, while 17 goes without. A wrong field count, an unknown index
// or a kind that is not a number gives an empty text.
TEST(SoulRingAttributes, DisplayTexts) {
    struct Case {
        const char* entry;
        std::string text;
    };
    const auto O = [](const std::string& t) { return "<color=orange>" + t + "</color>"; };
    for (const Case& c : std::vector<Case>{
             {"8 20 17", "技能 " + O("半月斩") + " 伤害 + " + O("17") + " %"},
             {"8 20 25", "技能 " + O("半月斩") + " 伤害 + " + O("25") + " % 满 "},
             {"1 2 5", "防御  0 - " + O("5 满")},
             {"1 1 5", "防御 " + O("5 满 ") + "- 0"},
             {"1 7 3", "魔攻 " + O("3") + "- 0"},
             {"1 10 2", "道术 0 - " + O("2")},
             {"2 1 20", "生命 " + O("20 满 ")},
             {"3 2 4", "躲避 " + O("4")},
             {"4 1 10", "暴击 " + O("10") + "  满 "},
             {"5 1 6", "暴击伤害 " + O("6") + " %"},
             {"6 1 3", "技能 " + O("火球") + " CD - 0." + O("3") + " s"},
             {"7 1 3", "攻击速度 -  " + O("3") + "  满 "},
             {"9 24 1", "技能 " + O("神兽召唤秘笈") + " 攻击个数 + 1"},
             {"8 20", ""},
             {"8 20 17 4", ""},
             {"1 11 3", ""},
             {"x 1 3", ""},
             {"", ""},
         }) {
        EXPECT_EQ(Addition::Show(c.entry, 100), c.text) << c.entry;
    }
}

// The non-zero values of a soul-ring record in a fixed order, then its skill bonuses.
std::string Describe(const Reference& r) {
    std::string out;
    const std::pair<const char*, int> fields[] = {
        {"Age", r.Age},   {"exp", r.exp},     {"moeny", r.moeny}, {"HP", r.HP},         {"HPHeal", r.HPHeal},
        {"MP", r.MP},     {"MPHeal", r.MPHeal}, {"Ac", r.Ac},     {"Ac2", r.Ac2},       {"Mac", r.Mac},
        {"Mac2", r.Mac2}, {"Dc", r.Dc},       {"Dc2", r.Dc2},     {"Mc", r.Mc},         {"Mc2", r.Mc2},
        {"Sc", r.Sc},     {"Sc2", r.Sc2},     {"Hit", r.Hit},     {"Dodge", r.Dodge},   {"CritRate", r.CritRate},
        {"CritDamage", r.CritDamage}, {"AttackSpeed", r.AttackSpeed}, {"Drop", r.Drop}};
    // Zeros are skipped, so an expected text also proves that the other listed fields stayed zero.
    // Damage is not in the list and has to be checked separately.
    for (const auto& [name, value] : fields) {
        if (value != 0) out += std::string(out.empty() ? "" : " ") + name + "=" + std::to_string(value);
    }
    // Skills print in the order the record holds them, which the expected texts depend on: three
    // rings giving 火球, 治疗 and 冰咆哮 are expected in that same order.
    for (const auto& [skill, bonuses] : r.keys) {
        out += std::string(out.empty() ? "" : " ") + skill + "{";
        bool first = true;
        for (const auto& [kind, value] : bonuses) {
            char buffer[32];
            // %g drops trailing zeros and float noise, so 25 prints as "25" and a float 0.7 as
            // "0.7".
            std::snprintf(buffer, sizeof buffer, "%s%d:%g", first ? "" : ",", kind, static_cast<double>(value));
            out += buffer;
            first = false;
        }
        out += "}";
    }
    return out;
}

// Most kinds add value x strength / 100 with the fraction dropped: 17 at 150 is 25.5 and gives 25,
// and 10 at 119 gives 11. Kind 6 is cut the same way before it becomes tenths of a second, so 5 at
// 150 gives 7 and then 0.7, not 0.75. Kind 9 ignores the strength, since 1 at 20 would otherwise
// be cut to 0. In the braces 1 is skill damage, 2 cooldown and 3 the number of targets.
TEST(SoulRingAttributes, AnEntryAtAStrength) {
    struct Case {
        const char* entry;
        int strength;
        const char* record;
    };
    for (const Case& c : std::vector<Case>{
             {"8 20 17", 150, "半月斩{1:25}"},
             {"8 20 17", 20, "半月斩{1:3}"},
             {"7 1 3", 20, "AttackSpeed=1"},  // the index, whatever the strength
             {"1 1 5", 150, "Ac=7"},
             {"1 10 5", 150, "Sc2=7"},
             {"1 11 5", 150, ""},
             {"2 2 20", 100, "MP=20"},
             {"2 1 20 9", 100, "HP=20"},  // a fourth field is ignored
             {"2 1", 100, ""},
             {"3 2 4", 150, "Dodge=6"},
             {"4 1 10", 150, "CritRate=15"},
             {"5 1 10", 119, "CritDamage=11"},
             {"5 2 10", 150, ""},
             {"6 24 5", 150, "神兽召唤秘笈{2:0.7}"},
             {"6 30 5", 150, ""},
             {"9 12 1", 20, "刺杀战技{3:1}"},
             {"x 1 3", 150, ""},
             {"", 150, ""},
         }) {
        Reference r;
        Addition::Count(r, c.entry, c.strength);
        EXPECT_EQ(Describe(r), c.record) << c.entry << " at " << c.strength;
    }
    // Entries for one skill add up per bonus kind: 25 from the first and 25 from the third make
    // 50, while the cooldown keeps its own sum.
    Reference twice;
    Addition::Count(twice, "8 20 17", 150);
    Addition::Count(twice, "6 20 5", 150);
    Addition::Count(twice, "8 20 25", 100);
    EXPECT_EQ(Describe(twice), "半月斩{1:50,2:0.7}");
}

// Below the maximum the strength is 20 plus the whole percentage reached: at level 3, 880 of 1760
// gives 20 + 50 = 70, and 1759 gives 20 + 99 = 119. Only the exact maximum jumps to 150; one year
// beyond it, 424 against 423, falls back to 120. Levels 0 and 11 give the base of 20.
TEST(SoulRingAttributes, StrengthFollowsTheAgeAgainstTheLevelsMaximum) {
    const struct { int age, lv, strength; } cases[] = {
        {1760, 3, 150}, {1759, 3, 119}, {880, 3, 70}, {0, 1, 20}, {5, 0, 20}, {423, 1, 150}, {424, 1, 120}, {1, 11, 20}};
    for (const auto& c : cases) EXPECT_EQ(Addition::StableValue(c.age, c.lv), c.strength) << c.age << " " << c.lv;
}

// SumSave is static state shared by the whole test program, so it is cleared both before and after
// each test.
class SoulRingSummary : public testing::Test {
protected:
    void SetUp() override { SumSave::ResetForTests(); }
    void TearDown() override { SumSave::ResetForTests(); }

    // Rows are filled by position, so the member order matters to every table below. The attribute
    // comes last and may be left out.
    struct Worn {
        int hero;  // index into the heroes
        int type, lv, pos, age, damage, one, two;
        const char* attribute = "";
    };
    static constexpr const char* kHeroes[] = {"hero-a", "hero-b"};
    // Replaces the hero list, so it can be called again within one test. The order of kHeroes is
    // the order expected of the summary records.
    static void Heroes() {
        SumSave::CrtAllHero.emplace();
        for (const char* id : kHeroes) {
            auto hero = std::make_shared<HeroVO>();
            hero->HeroID = id;
            SumSave::CrtAllHero->push_back(hero);
        }
    }
    // Replaces all worn rings. A ring is tied to its hero by HeroID alone, and w.hero must be a
    // valid index into kHeroes because it is not checked.
    static void Wear(const std::vector<Worn>& rings) {
        SumSave::CrtAllAnimalRings.emplace();
        for (const Worn& w : rings) {
            auto ring = std::make_shared<Animal_Ring_VO>();
            ring->HeroID = kHeroes[w.hero];
            ring->type = w.type;
            ring->lv = w.lv;
            ring->Pos = w.pos;
            ring->InitialGrow = w.age;
            ring->Damage = w.damage;
            ring->OneValue = w.one;
            ring->TwoValue = w.two;
            ring->Attribute = w.attribute;
            SumSave::CrtAllAnimalRings->push_back(ring);
        }
    }
};

// Worked by hand: strength s from age and level, B = s x OneValue / 100, R = s x TwoValue / 100,
// the interval 1 s less 0.05 for a ring whose age is the maximum of its slot.
TEST_F(SoulRingSummary, PerHeroRecordsArrowDamageAndInterval) {
    struct Case {
        const char* what;
        std::vector<Worn> rings;
        const char* heroA;
        const char* heroB;
        int damage;
        float interval;
    };
    // Two maxima are at work: the level's decides the strength and the slot's the interval, so a
    // 764 ring has s 150 in slots 2 and 3 but shortens the interval only in slot 2. Where both
    // values feed one field, they are added before the fraction is dropped: (10 + 10) x 69 / 100
    // gives 13, while 6 + 6 would give 12. The later 辰龙 replaces the first one's drop with (5 + 5)
    // x 20 / 100 = 2.
    const Case cases[] = {
        {"no rings", {}, "", "", 10, 1.0f},
        {"丑牛 lv3 at its maximum 1760 in slot 3: s 150",
         {{0, 2, 3, 3, 1760, 7, 40, 20}}, "Age=1760 HP=60 HPHeal=30", "", 17, 0.95f},
        {"the same ring a year younger: s 119, not full",
         {{0, 2, 3, 3, 1759, 7, 40, 20}}, "Age=1759 HP=47 HPHeal=23", "", 17, 1.0f},
        {"寅虎 lv3 at s 150 with an extra attribute; an entry of two fields does nothing",
         {{1, 3, 3, 3, 1760, 5, 10, 8, "8 20 17+7 1 3+1 2"}}, "",
         "Age=1760 Dc2=15 AttackSpeed=1 刺杀战技{1:12} 半月斩{1:25}", 15, 0.95f},
        {"卯兔 lv2 at 764 in slot 2 is full; in slot 3 it is not",
         {{0, 4, 2, 2, 764, 1, 10, 7}, {0, 4, 2, 3, 764, 1, 10, 7}}, "Age=1528 Dc=30 杀伐战技{2:2}", "", 12, 0.95f},
        {"two 辰龙 on one hero: the later one sets the drop",
         {{0, 5, 1, 1, 423, 0, 2, 2}, {0, 5, 1, 2, 0, 0, 5, 5}}, "Age=423 Drop=2", "", 10, 0.95f},
        {"子鼠: the larger sum, unscaled",
         {{0, 1, 1, 1, 0, 0, 3, 2}, {0, 1, 1, 2, 0, 0, 1, 1}}, "exp=5 moeny=5", "", 10, 1.0f},
        {"未羊 and 亥猪 at s 69 add the scaled sum to both bounds",
         {{0, 8, 1, 1, 211, 0, 10, 10}, {1, 12, 1, 1, 211, 0, 10, 10}}, "Age=211 Mac=13 Mac2=13",
         "Age=211 Ac=13 Ac2=13", 10, 1.0f},
        {"午马 lv5 at 12000 in slot 6: s 150, the slot's maximum is 20000",
         {{0, 7, 5, 6, 12000, 3, 4, 6}}, "Age=12000 Mc=6 冰咆哮{2:0.9}", "", 13, 1.0f},
        {"午马 lv1 gives 火球 damage; 酉鸡 lv1 治疗 cooldown; 巳蛇 lv5 冰咆哮 damage",
         {{0, 7, 1, 1, 0, 0, 10, 10}, {0, 10, 1, 2, 0, 0, 10, 10}, {0, 6, 5, 5, 0, 0, 10, 10}},
         "Mc=2 Mc2=2 Sc=2 火球{1:2} 治疗{2:0.2} 冰咆哮{1:2}", "", 10, 1.0f},
        {"a ring of level 0 has strength 20 and no skill bonus", {{0, 9, 0, 1, 0, 0, 10, 10}}, "Sc2=2", "", 10, 1.0f},
        {"戌狗 and 申猴 lv4 on the second hero", {{1, 11, 4, 4, 5000, 2, 10, 10}, {1, 9, 4, 5, 2500, 2, 10, 10}},
         "", "Age=7500 MP=15 MPHeal=15 Sc2=7 群疗咒{1:7}", 14, 0.95f},
    };
    // Each case starts from cleared state, so no record, damage or interval of the case before can
    // make it pass.
    for (const Case& c : cases) {
        SumSave::ResetForTests();
        Heroes();
        Wear(c.rings);
        Addition::ZodiacReferences();
        ASSERT_TRUE(SumSave::ZodiacMaxPlayer) << c.what;
        ASSERT_EQ(SumSave::ZodiacMaxPlayer->size(), 2u) << c.what;
        // Each hero has a record even without rings, and its place follows the hero list; the
        // empty texts in the table rely on this.
        EXPECT_EQ((*SumSave::ZodiacMaxPlayer)[0]->uid, "hero-a") << c.what;
        EXPECT_EQ((*SumSave::ZodiacMaxPlayer)[1]->uid, "hero-b") << c.what;
        EXPECT_EQ(Describe(*(*SumSave::ZodiacMaxPlayer)[0]), c.heroA) << c.what;
        EXPECT_EQ(Describe(*(*SumSave::ZodiacMaxPlayer)[1]), c.heroB) << c.what;
        // The arrow damage is one total over both heroes' rings, 10 plus each ring's unscaled
        // Damage: rings of 2 and 2 give 14.
        EXPECT_EQ(SumSave::Reference->Damage, c.damage) << c.what;
        EXPECT_NEAR(SumSave::arrowCd, c.interval, 1e-5) << c.what;
    }
}

// Each full ring takes off 0.05 s: 17 leave 0.15, 18 reach 0.1, and 20 would reach 0 without the
// floor. The state is not reset between rounds, so the damage of 10 + full also shows that a new
// summary starts over instead of adding to the last.
TEST_F(SoulRingSummary, TheIntervalStopsAtATenthOfASecond) {
    for (const auto& [full, interval] : std::vector<std::pair<int, float>>{{17, 0.15f}, {18, 0.1f}, {20, 0.1f}}) {
        Heroes();
        std::vector<Worn> rings(static_cast<std::size_t>(full), Worn{0, 2, 1, 1, 423, 1, 0, 0});
        Wear(rings);
        Addition::ZodiacReferences();
        EXPECT_NEAR(SumSave::arrowCd, interval, 1e-5) << full;
        // The tolerance above would accept a value just under the floor; this comparison does not.
        EXPECT_GE(SumSave::arrowCd, 0.1f) << full;
        EXPECT_EQ(SumSave::Reference->Damage, 10 + full) << full;
    }
}

// Both treasures have the same levels, so a second count, or counting the player's own, would show
// up as another 28 in the damage.
TEST_F(SoulRingSummary, TreasuresOfHeroesAddOnceAndPendingIncomeStays) {
    Heroes();
    SumSave::UserBase = std::make_shared<UserBaseVO>();
    SumSave::UserBase->uid = "player";
    SumSave::CrtAllExtracts.emplace();
    for (const char* holder : {"hero-a", "player"}) {
        auto extract = std::make_shared<UserExtractVO>();
        extract->herouid = holder;
        extract->needLv = 2;
        extract->lv = 3;
        SumSave::CrtAllExtracts->push_back(extract);
    }
    SumSave::Reference->expValue = 40;
    SumSave::Reference->moenyValue = 9;
    // A stale total that the summary must overwrite, unlike the two pending incomes set just above
    // it, which share the same record.
    SumSave::Reference->Damage = 999;
    Addition::ZodiacReferences();
    EXPECT_EQ(SumSave::Reference->Damage, 10 + 28);  // two heroes, once; the player's own does nothing
    EXPECT_EQ(SumSave::Reference->expValue, 40);
    EXPECT_EQ(SumSave::Reference->moenyValue, 9);
    EXPECT_NEAR(SumSave::arrowCd, 1.0f, 1e-6);
}

// The lists are unset here, not merely empty. The interval starts at 2 to prove that the call
// writes 1 and does not just leave a default in place.
TEST_F(SoulRingSummary, NothingLoadedStillSetsTheResults) {
    SumSave::arrowCd = 2;
    Addition::ZodiacReferences();
    ASSERT_TRUE(SumSave::ZodiacMaxPlayer);
    EXPECT_TRUE(SumSave::ZodiacMaxPlayer->empty());
    EXPECT_EQ(SumSave::Reference->Damage, 10);
    EXPECT_EQ(SumSave::arrowCd, 1.0f);
    // The ring names hero-a and has damage 5, but no hero list is loaded, so the total stays at 10
    // instead of 15.
    Wear({{0, 2, 1, 1, 423, 5, 10, 10}});  // rings without heroes belong to no one
    Addition::ZodiacReferences();
    EXPECT_EQ(SumSave::Reference->Damage, 10);
}

}  // namespace
