/*
 * Runs the text checks and text changers of StringHelper over fixed inputs. The tests share no
 * state and can run in any order; most walk a table and name the input when a case fails. The
 * checks answer in opposite senses: IsSafeSqlString returns true for text it accepts, while
 * CheckBadWord, CheckBadStr and JustifyStr return true when they find something. Chinese text and
 * broken UTF-8 appear among the inputs because the helpers work on byte strings.
 */
#include "game/framework/StringHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected value is the plain return value of the function under test, so whether true means
// accepted or refused depends on the table.
struct TextCase {
    std::string text;
    bool expected;
};

// One listed character anywhere is enough to refuse. Carriage return and line feed are listed but
// the tab is not, and empty text passes.
TEST(StringHelperTest, IsSafeSqlStringRefusesEachListedCharacter) {
    const TextCase cases[] = {
        {"龙傲天", true},
        {"诸葛小明", true},
        {"Hero01", true},
        {"", true},
        {"龙 傲天", false},
        {"龙,傲天", false},
        {"龙'傲天", false},
        {"龙-傲", false},
        {"a|b", false},
        {"a;b", false},
        {"a/b", false},
        {"a\rb", false},
        {"a\nb", false},
        {"{名}", false},
        {"百分%", false},
        {"a@b", false},
        {"星*", false},
        {"好!", false},
        // Only the ASCII forms are listed: the full-width comma and blank pass.
        {"龙，傲天", true},
        {"龙　傲天", true},
        {"tab\there", true},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(StringHelper::IsSafeSqlString(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

// Entries match inside longer words: "word" is hit through "or" and "band" through "and". Some
// entries are longer than the bare word, so "count(" and "drop table" are hit while "count" and
// "drop" pass.
TEST(StringHelperTest, CheckBadWordFindsStatementWordsAnywhereIgnoringCase) {
    const TextCase cases[] = {
        {"龙傲天", false},
        {"慕容雪", false},
        {"", false},
        {"Hero", false},
        {"word", true},
        {"band", true},
        {"ORange", true},
        {"AnD", true},
        {"龙SELECT天", true},
        {"xdeletex", true},
        {"count(", true},
        {"count", false},
        {"drop table", true},
        {"drop", false},
        {"Update", true},
        {"ExEc Master", true},
        {"net user", true},
        {"netlocalgroup administrators", true},
        {"char(", true},
        {"char", false},
        {"小明from北京", true},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(StringHelper::CheckBadWord(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

TEST(StringHelperTest, HeroNamesOfChineseCharactersPassBothChecks) {
    for (const char* name : {"牧刚", "司马琳", "欧阳思丽", "龙", "令狐冲"}) {
        EXPECT_TRUE(StringHelper::IsSafeSqlString(name)) << name;
        EXPECT_FALSE(StringHelper::CheckBadWord(name)) << name;
    }
}

TEST(StringHelperTest, MalformedTextIsCheckedWithoutFailing) {
    // E4 B8 are the first two bytes of a three-byte character whose last byte is absent. The quote
    // behind them must still be found and not be swallowed as the third byte.
    const std::string broken = std::string("龙") + "\xE4\xB8" + "'";
    EXPECT_FALSE(StringHelper::IsSafeSqlString(broken));
    EXPECT_TRUE(StringHelper::IsSafeSqlString(std::string("\xFF\xFE")));
    // The stray C0 byte must not hide the "or" that follows it.
    EXPECT_TRUE(StringHelper::CheckBadWord(std::string("\xC0or")));
}

// This list differs from the one in CheckBadWord: "word and band" passes here, while "a:b" and
// "#1" are hit. Entries also match inside words, as "Charm" and "deleted" show.
TEST(StringHelperTest, CheckBadStrLowerCasesAndLooksForEveryEntry) {
    const TextCase cases[] = {
        {"", false},
        {"龙傲天", false},
        {"it's", true},
        {"a;b", true},
        {"a:b", true},
        {"50%", true},
        {"a@b", true},
        {"a&b", true},
        {"#1", true},
        {"say \"hi\"", true},
        {"NET USER x", true},
        {"EXECUTE", true},
        {"net localgroup", true},
        {"Selection", true},
        {"rascal", true},
        {"Charm", true},
        {"middle", true},
        {"INSERT", true},
        {"Border", true},
        {"deleted", true},
        {"Dropped", true},
        {"truncated", true},
        {"xp_cmdshell", true},
        {"<b>", true},
        {"a>b", true},
        {"word and band", false},
        {"龙傲天，你好", false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(StringHelper::CheckBadStr(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

TEST(StringHelperTest, JustifyStrLooksForEightCharacters) {
    for (const char* text : {"^", "<", ">", "'", "=", "&", "*", ",", "龙=天"}) {
        EXPECT_TRUE(StringHelper::JustifyStr(text)) << text;
    }
    // Text that other checks refuse can pass here: "a;b" fails IsSafeSqlString, yet the semicolon
    // is not among the eight.
    for (const char* text : {"", "龙傲天", "a;b", "%@#", "，"}) {
        EXPECT_FALSE(StringHelper::JustifyStr(text)) << text;
    }
}

// The limit is twice maxLength less the bytes of the appended text, and characters are kept up to
// and including the one that reaches it. For "abcdefghij" with 4 and "~" that is 8 - 1 = 7, so
// seven letters stay. A Chinese character counts as its three UTF-8 bytes.
TEST(StringHelperTest, TrimCountsDoubleWidthCharacters) {
    struct Case {
        std::string text;
        int maxLength;
        std::string append;
        std::string expected;
    };
    const std::string tenChinese = "一二三四五六七八九十";  // 10 characters, 30 bytes
    const Case cases[] = {
        {tenChinese, 15, "...", tenChinese},      // 2 x 15 >= 30 bytes
        {tenChinese, 10, "...", tenChinese},      // maxLength >= 10 characters
        {tenChinese, 4, "...", "一二..."},         // limit 5: the second character reaches 6
        {tenChinese, 6, "", "一二三四"},           // limit 12 with "" reached by the fourth character
        {"abcdefghij", 3, "...", "abc..."},       // limit 3 bytes
        {"abcdefghij", 4, "~", "abcdefg~"},       // limit 7 bytes
        {"", 0, "...", ""},
        {"ab", 0, "...", "a..."},                 // a limit at or below zero keeps one character
        {"a一b二c三", 3, "..", "a一.."},           // limit 4 reached by the second character (1+3)
    };
    for (const Case& c : cases) {
        // Cases with "..." use the two-argument call, which checks the default for the appended
        // text as well.
        const std::string trimmed = c.append == "..." ? StringHelper::Trim(c.text, c.maxLength)
                                                      : StringHelper::Trim(c.text, c.maxLength, c.append);
        EXPECT_EQ(trimmed, c.expected) << "\"" << c.text << "\" " << c.maxLength;
    }
}

TEST(StringHelperTest, StripSqlInjectionRemovesQuotesCommentsAndProcedureCalls) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // A procedure call goes together with the blank before it, so "go exec sp_who now" keeps a
    // single blank. Blanks or a plus may stand between exec and the name; with nothing between
    // them, as in "execsp_who", the text stays. Of a comment only the two dashes go, not the words
    // after them.
    const Case cases[] = {
        {"", ""},
        {"龙傲天", "龙傲天"},
        {"it's", "its"},
        {"a%27b", "ab"},
        {"name--comment", "namecomment"},
        {"x' OR 1=1", "x OR 1=1"},
        {"go exec sp_who now", "go now"},
        {"go\tEXEC  XP_cmdshell", "go"},
        {"go exec+sp_x", "go"},
        {"execsp_who", "execsp_who"},
        {"a-b", "a-b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::StripSQLInjection(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

TEST(StringHelperTest, SqlSafeLowerCasesAndReplaces) {
    EXPECT_EQ(StringHelper::SQLSafe("It's\nOK"), "its<br>ok");
    // The length is passed because a plain literal would end at the zero byte.
    EXPECT_EQ(StringHelper::SQLSafe(std::string("A\0B", 3)), "a·b");
    EXPECT_EQ(StringHelper::SQLSafe("龙ÄΩЖ"), "龙äωж");
}

TEST(StringHelperTest, SmallCleanUps) {
    // The literal is split after \x1F, since the following c would be read as another hex digit.
    // Tab, line feed, carriage return and 7F survive; the other control characters are dropped.
    EXPECT_EQ(StringHelper::CleanInvalidCharsForXML(std::string("a\x01\tb\n\x0B\x0C\r\x1F" "c\x7F", 11)),
              "a\tb\n\rc\x7F");
    EXPECT_EQ(StringHelper::CleanInvalidCharsForXML(""), "");
    EXPECT_EQ(StringHelper::mashSQL("a'b"), "a'b");
    // Every quote is doubled, including those already doubled, so a second pass would change the
    // text again.
    EXPECT_EQ(StringHelper::ChkSQL("龙'傲''天"), "龙''傲''''天");
    EXPECT_EQ(StringHelper::html_text("it's"), "it''s");
    EXPECT_EQ(StringHelper::text_html("<b>'"), "<b>'");
    EXPECT_EQ(StringHelper::CheckOutputString("a<br>b<br>"), "a\nb\n");
}

TEST(StringHelperTest, DelLastCommaAndClearLastChar) {
    // Everything from the last comma on is cut, not just the comma, so the last entry goes too.
    EXPECT_EQ(StringHelper::DelLastComma("战士,法师,道士"), "战士,法师");
    EXPECT_EQ(StringHelper::DelLastComma("1,2,"), "1,2");
    EXPECT_EQ(StringHelper::DelLastComma("无逗号"), "无逗号");
    EXPECT_EQ(StringHelper::DelLastComma(","), "");
    EXPECT_EQ(StringHelper::ClearLastChar(""), "");
    EXPECT_EQ(StringHelper::ClearLastChar("abc"), "ab");
    EXPECT_EQ(StringHelper::ClearLastChar("龙傲天"), "龙傲");
    EXPECT_EQ(StringHelper::ClearLastChar("龙"), "");
    // A whole UTF-8 character is removed, here four bytes.
    EXPECT_EQ(StringHelper::ClearLastChar("a\xF0\x9F\x90\x89"), "a");
    // A continuation byte without its lead byte is removed alone and the letter before it stays.
    EXPECT_EQ(StringHelper::ClearLastChar(std::string("a\x80")), "a");
}

} // namespace
