#pragma once

#include <string>
#include <string_view>

// Checks and clean-ups of player input and of text bound for statements or markup. Texts are
// UTF-8; "characters" are Unicode characters, never bytes, so Chinese text is handled whole.
// Hero creation accepts a typed name only when IsSafeSqlString is true and CheckBadWord false.
class StringHelper {
public:
    // True when the text holds none of - | ; , / space CR LF } { % @ * ! and the apostrophe.
    static bool IsSafeSqlString(std::string_view str);
    // True when any word of the statement blacklist occurs, ignoring case, anywhere in the text,
    // also inside a longer word ("or" and "and" included, so "word" and "band" are bad).
    static bool CheckBadWord(std::string_view str);
    // False for empty text; otherwise true when the lower-cased text contains any blacklisted
    // entry (quotes, ; : % @ & #, < >, statement words).
    static bool CheckBadStr(std::string_view strString);
    // True when the text contains any of ^ < > ' = & * ,
    static bool JustifyStr(std::string_view strValue);

    // Trim(stringTrim, maxLength, "...").
    static std::string Trim(std::string_view stringTrim, int maxLength);
    // Shortens a text to about maxLength double-width characters (2 x maxLength UTF-8 bytes,
    // the appended text included) and appends appendString; short texts come back unchanged.
    static std::string Trim(std::string_view rawString, int maxLength, std::string_view appendString);

    // Removes, ignoring case, quote and comment sequences and "exec sp.../xp..." calls.
    static std::string StripSQLInjection(std::string_view sql);
    // Lower case, apostrophes removed, line feeds as "<br>", NUL characters as "·".
    static std::string SQLSafe(std::string_view Parameter);
    // The text without the control characters that XML 1.0 forbids (all below 32 but TAB, LF, CR).
    static std::string CleanInvalidCharsForXML(std::string_view input);
    static std::string mashSQL(std::string_view str);
    // Every apostrophe doubled.
    static std::string ChkSQL(std::string_view str);
    // Every apostrophe doubled.
    static std::string html_text(std::string_view chr);
    static std::string text_html(std::string_view chr);
    // The text up to, not including, its last ","; unchanged without a ",".
    static std::string DelLastComma(std::string_view String);
    // The text without its last character.
    static std::string ClearLastChar(std::string_view str);
    // Every "<br>" as a line feed.
    static std::string CheckOutputString(std::string_view key);
};
