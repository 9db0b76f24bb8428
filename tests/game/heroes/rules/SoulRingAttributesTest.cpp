// The extra attributes of a soul ring: the roll of one entry from scripted draws and the display
// text of entries of every kind, including entries that do not have three fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/heroes/rules/Addition.h"

namespace {

using Common::Addition;

std::string Roll(const std::vector<int>& draws) {
    auto source = std::make_shared<engine::ScriptedRandomSource>();
    for (int v : draws) source->Ints({v});
    engine::Random::SetSource(source);
    std::string entry = Addition::RandomAdditions();
    const bool used = source->Exhausted();
    engine::Random::SetSource(nullptr);
    return used ? entry : "<draws left>";
}

TEST(SoulRingAttributes, KindsByShareAndTheirRanges) {
    struct Case {
        std::vector<int> draws;
        const char* entry;
    };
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

}  // namespace
