/*
 * Checks the name lists and the random names built from them. A scripted random source supplies
 * the exact draws, so a name can be predicted from its indices: first the surname, then how many
 * characters follow, then one index for each. A seeded source then checks many names against the
 * same lists. The random source is global, so the fixture removes it after each test.
 */
#include "game/framework/GetNameHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace {

// Splits UTF-8 text into one text per character.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80.
        // Starting the length at 1 keeps the outer loop moving even on a stray continuation byte.
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

class GetNameHelperTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Random::SetSource(nullptr); }

    // Each call installs a new source, so draws left over from an earlier script cannot reach the
    // next case. script_ keeps it alive for the returned reference and lets a test ask whether all
    // draws were used.
    engine::ScriptedRandomSource& Script() {
        auto source = std::make_shared<engine::ScriptedRandomSource>();
        engine::Random::SetSource(source);
        script_ = source;
        return *source;
    }

    std::shared_ptr<engine::ScriptedRandomSource> script_;
};

TEST_F(GetNameHelperTest, TheListsHaveTheirFixedShape) {
    const auto& surnames = GetNameHelper::SurnameList();
    ASSERT_EQ(surnames.size(), 277u);
    for (std::size_t i = 0; i < surnames.size(); ++i) {
        // Indices 0 to 217 hold one-character surnames and the remaining 59 hold two-character
        // ones; the scripted draws below rely on this split.
        EXPECT_EQ(Characters(surnames[i]).size(), i < 218 ? 1u : 2u) << i;
    }
    EXPECT_EQ(surnames.front(), "牧");
    EXPECT_EQ(surnames[217], "赏");
    EXPECT_EQ(surnames[218], "万俟");
    EXPECT_EQ(surnames.back(), "南宫");
    EXPECT_EQ(std::count(surnames.begin(), surnames.end(), "阎"), 2);
    EXPECT_EQ(std::count(surnames.begin(), surnames.end(), "后"), 2);
    // 277 entries with 275 distinct ones leave room for just the two repeats counted above.
    EXPECT_EQ(std::set<std::string>(surnames.begin(), surnames.end()).size(), 275u);

    const auto man = Characters(GetNameHelper::LastNameMan());
    const auto woman = Characters(GetNameHelper::LastNameWoMan());
    ASSERT_EQ(man.size(), 302u);
    ASSERT_EQ(woman.size(), 151u);
    // The male pool is 151 characters of its own followed by the whole female pool, so male index
    // 151 is the first female character.
    EXPECT_EQ(std::vector<std::string>(man.begin() + 151, man.end()), woman);
    EXPECT_EQ(man.front(), "刚");
    EXPECT_EQ(woman.front(), "秀");
    EXPECT_EQ(woman.back(), "墨");
}

TEST_F(GetNameHelperTest, ManNamesFromScriptedDraws) {
    struct Case {
        std::initializer_list<int> draws;  // surname, count, then one index per character
        std::string expected;
    };
    // In the second case, 276 is the last surname "南宫", 2 asks for two characters, and indices 1
    // and 301 give "伟" and "墨". The last case shows that one character may be drawn twice.
    const Case cases[] = {
        {{0, 1, 0}, "牧刚"},
        {{276, 2, 1, 301}, "南宫伟墨"},
        {{218, 1, 151}, "万俟秀"},
        {{102, 2, 5, 5}, "阎峰峰"},
    };
    for (const Case& c : cases) {
        Script().Ints(c.draws);
        EXPECT_EQ(GetNameHelper::GetManName(), c.expected);
        // An exhausted script proves that the generator made no fewer draws than listed.
        EXPECT_TRUE(script_->Exhausted());
    }
}

TEST_F(GetNameHelperTest, WomanNamesDrawOnlyFromTheFemalePool) {
    Script().Ints({1, 2, 0, 150});
    EXPECT_EQ(GetNameHelper::GetWomanName(), "隗秀墨");
    // The female pool has 151 characters: an index of the male pool's own part is out of range.
    Script().Ints({1, 1, 151});
    EXPECT_THROW(GetNameHelper::GetWomanName(), std::logic_error);
    // Any sex other than 1 takes the female pool.
    Script().Ints({1, 0});
    EXPECT_EQ(GetNameHelper::GetName(0), "秀");
}

// The highest valid draws are 276 for the surname, 2 for the count and 301 for a male character.
// The scripted source throws on the next value up, which exposes the range that was asked for.
TEST_F(GetNameHelperTest, DrawRangesAreExclusiveAtTheTop) {
    Script().Ints({277});
    EXPECT_THROW(GetNameHelper::GetSurname(), std::logic_error);
    Script().Ints({3});
    EXPECT_THROW(GetNameHelper::GetName(1), std::logic_error);
    Script().Ints({1, 302});
    EXPECT_THROW(GetNameHelper::GetName(1), std::logic_error);
}

TEST_F(GetNameHelperTest, SeededNamesAreTwoToFourCharactersFromTheirPools) {
    engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(20220701));
    const std::set<std::string> surnames(GetNameHelper::SurnameList().begin(), GetNameHelper::SurnameList().end());
    const auto womanPool = Characters(GetNameHelper::LastNameWoMan());
    const std::set<std::string> woman(womanPool.begin(), womanPool.end());
    const auto manPool = Characters(GetNameHelper::LastNameMan());
    const std::set<std::string> man(manPool.begin(), manPool.end());
    for (int i = 0; i < 500; ++i) {
        for (const bool isMan : {true, false}) {
            const std::string name = isMan ? GetNameHelper::GetManName() : GetNameHelper::GetWomanName();
            const auto characters = Characters(name);
            // The shortest name is 1 + 1 characters and the longest 2 + 2.
            ASSERT_GE(characters.size(), 2u) << name;
            ASSERT_LE(characters.size(), 4u) << name;
            // Split off the surname: two-character surnames win when they match.
            const std::size_t surnameLength =
                characters.size() >= 3 && surnames.contains(characters[0] + characters[1]) ? 2 : 1;
            // A three-character name may be 1 + 2 or 2 + 1. If a single surname and its next
            // character happen to form a double surname, the split is read as 2 + 1, but the rest
            // still comes from the pool, so the checks hold.
            ASSERT_TRUE(surnameLength == 2 || surnames.contains(characters[0])) << name;
            const std::set<std::string>& pool = isMan ? man : woman;
            for (std::size_t k = surnameLength; k < characters.size(); ++k) {
                ASSERT_TRUE(pool.contains(characters[k])) << name;
            }
        }
    }
}

} // namespace
