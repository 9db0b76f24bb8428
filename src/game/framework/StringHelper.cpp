/*
 * Checks and rewrites text, with one UTF-8 decoder underneath. Decode, WellFormed and
 * ClearLastChar step through a text by DecodeAt, and WellFormed runs before any text reaches
 * PCRE2, because a Pattern takes only well-formed subjects. The patterns are function-local
 * statics, compiled on first use and then shared; beyond them and the locale in LowerCase, nothing
 * is kept between calls. Text that passes through WellFormed or LowerCase comes back with U+FFFD
 * for its invalid bytes, while plain ReplaceAll copies such bytes as they are.
 */
#include "game/framework/StringHelper.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <cstdint>
#include <locale>
#include <stdexcept>
#include <vector>

namespace {

// ---- UTF-8 ----------------------------------------------------------------------------------

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one character at text[at]; an invalid or cut-off sequence reads as U+FFFD of length 1.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Stays 1 until the whole sequence has passed, so after a bad byte the caller moves on by one
    // byte and can pick up the next valid character.
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    std::size_t need = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // C0 and C1 are left out because they could only spell values below 0x80 in two bytes, and
    // leads above F4 because they would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    // The last byte needed sits at index at + need. With a three-byte lead at index 5 of a 7-byte
    // text, 5 + 2 >= 7, so the sequence is cut off.
    if (at + need >= text.size()) {
        return kReplacement;
    }
    for (std::size_t i = 1; i <= need; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum rejects longer spellings than a value needs, such as E0 80 80; surrogates are no
    // characters in UTF-8.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    length = need + 1;
    return value;
}

// Appends the UTF-8 bytes of a value, which must already be a valid character, as nothing is
// checked here. U+00B7 becomes 0xC0 | 2 and 0x80 | 0x37, that is C2 B7.
void Encode(char32_t value, std::string& out) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

// Ends for any input because DecodeAt reports a length of at least 1; for the same reason the byte
// count is enough room for the characters.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> characters;
    characters.reserve(text.size());
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        characters.push_back(DecodeAt(text, at, length));
    }
    return characters;
}

// The thresholds must match those in Encode, since Trim adds these lengths up for the bytes Encode
// writes.
std::size_t Utf8Length(char32_t value) { return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4; }

// The text with every invalid sequence replaced by U+FFFD, so that it is well-formed UTF-8.
std::string WellFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t value = DecodeAt(text, at, length);
        // Length 1 marks a decoding failure; a U+FFFD really present in the text has length 3 and
        // is copied like any other character.
        if (value == kReplacement && length == 1) {
            Encode(kReplacement, out);
        } else {
            out.append(text.substr(at, length));
        }
    }
    return out;
}

// Unicode lower case through the C library's UTF-8 tables; ASCII only where none are installed.
std::string LowerCase(std::string_view text) {
    // Built once, on the first call. The std::locale constructor throws for a name that is not
    // installed, so the next name is tried.
    static const std::locale utf8 = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            try {
                return std::locale(name);
            } catch (const std::runtime_error&) {
            }
        }
        return std::locale::classic();
    }();
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(utf8);
    std::string out;
    out.reserve(text.size());
    for (char32_t value : Decode(text)) {
        // ASCII letters are folded by hand, so they come out the same whichever locale was found.
        if (value < 0x80) {
            out += static_cast<char>(value >= 'A' && value <= 'Z' ? value + ('a' - 'A') : value);
        } else {
            Encode(static_cast<char32_t>(ctype.tolower(static_cast<wchar_t>(value))), out);
        }
    }
    return out;
}

// Replaces from left to right without overlap. The search goes on in the source text and not in
// the output, so doubling an apostrophe does not find its own result again. The searched text must
// not be empty: it would match at the same place forever.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from));
        out.append(with);
        from = at + what.size();
    }
    out.append(text.substr(from));
    return out;
}

// ---- Regular expressions (PCRE2, UTF-8 with Unicode classes) ----------------------------------

class Pattern {
public:
    // Compiles once and throws std::logic_error with PCRE2's message when the pattern itself is
    // wrong. PCRE2_UCP lets \s and \w follow Unicode properties instead of ASCII.
    Pattern(std::string_view pattern, bool ignoreCase) {
        std::uint32_t options = PCRE2_UTF | PCRE2_UCP;
        if (ignoreCase) {
            options |= PCRE2_CASELESS;
        }
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &offset,
                              nullptr);
        if (code_ == nullptr) {
            std::array<PCRE2_UCHAR, 256> message{};
            pcre2_get_error_message(error, message.data(), message.size());
            throw std::logic_error("bad pattern " + std::string(pattern) + ": " +
                                   reinterpret_cast<const char*>(message.data()));
        }
    }
    // The object owns the compiled code and frees it in the destructor; a copy would free it a
    // second time.
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    ~Pattern() { pcre2_code_free(code_); }

    // Subjects must be well-formed UTF-8.
    bool Search(std::string_view subject) const {
        // Match data is made for each call, so the shared const patterns carry no result from one
        // search to another. It is freed before the error check, which may throw.
        pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_, nullptr);
        const int result =
            pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, data, nullptr);
        pcre2_match_data_free(data);
        if (result < 0 && result != PCRE2_ERROR_NOMATCH) {
            throw std::runtime_error("pattern match failed with PCRE2 error " + std::to_string(result));
        }
        return result >= 0;
    }

    // Substitutes an empty text for every match. Removal cannot lengthen the subject, so its size
    // plus one byte for PCRE2's closing NUL is normally enough; otherwise PCRE2 reports the length
    // needed and the loop tries again.
    std::string RemoveAll(std::string_view subject) const {
        std::string out(subject.size() + 1, '\0');
        for (;;) {
            // Goes in as the buffer size and comes out as the result length without the NUL, so it
            // has to be set anew in each round.
            PCRE2_SIZE length = out.size();
            const int result = pcre2_substitute(
                code_, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                reinterpret_cast<PCRE2_SPTR>(""), 0, reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
            if (result == PCRE2_ERROR_NOMEMORY) {
                out.assign(length + 1, '\0');
                continue;
            }
            if (result < 0) {
                throw std::runtime_error("pattern substitution failed with PCRE2 error " + std::to_string(result));
            }
            out.resize(length);
            return out;
        }
    }

private:
    pcre2_code* code_ = nullptr;
};

const Pattern& UnsafeSqlCharacter() {
    // The hyphen stands for itself because it comes first in the class. The string is raw, so \r
    // and \n reach PCRE2 as escapes.
    static const Pattern pattern(R"([-|;,/ \r\n}{%@*!'])", false);
    return pattern;
}

const Pattern& BadWord() {
    // The second literal begins with a bar, which keeps "char\(" and "xp_cmdshell" separate
    // alternatives once the two literals are joined.
    static const Pattern pattern(R"(select|insert|delete|from|count\(|drop table|update|truncate|asc\(|mid\(|char\()"
                                 R"(|xp_cmdshell|exec master|netlocalgroup administrators|net user|or|and)",
                                 true);
    return pattern;
}

const std::array<const Pattern*, 3>& InjectionPatterns() {
    static const Pattern quotes(R"((\%27)|(\')|(\-\-))", true);
    static const Pattern quoteOr(R"(((\%27)|(\'))\s*((\%6F)|o|(\%4F))((\%72)|r|(\%52)))", true);
    // Needs white space before "exec" and takes it along: "a exec sp_x" leaves "a".
    static const Pattern execProcedure(R"(\s+exec(\s|\+)+(s|x)p\w+)", true);
    // Holds the order in which StripSQLInjection applies them. The pointers stay valid because the
    // patterns are statics too.
    static const std::array<const Pattern*, 3> patterns{&quotes, &quoteOr, &execProcedure};
    return patterns;
}

} // namespace

// Empty text gives true, as there is nothing to match.
bool StringHelper::IsSafeSqlString(std::string_view str) { return !UnsafeSqlCharacter().Search(WellFormed(str)); }

// The answer runs opposite to IsSafeSqlString: here true means that something was found.
bool StringHelper::CheckBadWord(std::string_view str) { return BadWord().Search(WellFormed(str)); }

bool StringHelper::CheckBadStr(std::string_view strString) {
    if (strString.empty()) {
        return false;
    }
    // The size must equal the number of entries. A spare element would be an empty text, which is
    // found in every string. Entries must be in lower case, since they are compared with lowered
    // text, and they match inside words: "cascade" contains "asc".
    static constexpr std::array<std::string_view, 24> kEntries{
        "'",      ";",      ":",     "%",    "@",      "&",      "#",           "\"",
        "net user", "exec", "net localgroup", "select", "asc", "char", "mid", "insert",
        "order",  "exec",   "delete", "drop", "truncate", "xp_cmdshell", "<", ">"};
    const std::string lower = LowerCase(strString);
    for (std::string_view entry : kEntries) {
        if (lower.find(entry) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A byte search is enough, because UTF-8 never uses an ASCII byte inside a longer character.
bool StringHelper::JustifyStr(std::string_view strValue) {
    return strValue.find_first_of("^<>'=&*,") != std::string_view::npos;
}

std::string StringHelper::Trim(std::string_view stringTrim, int maxLength) { return Trim(stringTrim, maxLength, "..."); }

std::string StringHelper::Trim(std::string_view rawString, int maxLength, std::string_view appendString) {
    if (rawString.empty()) {
        return std::string(rawString);
    }
    const std::string text = WellFormed(rawString);
    const std::vector<char32_t> characters = Decode(text);
    // Lengths in characters are counted as the platform's 16-bit text counts them.
    std::int64_t units = 0;
    for (char32_t value : characters) {
        units += value >= 0x10000 ? 2 : 1;
    }
    const std::int64_t doubleWidth = 2 * static_cast<std::int64_t>(maxLength);
    // Either measure lets the text through whole: with maxLength 10, 15 ASCII letters pass because
    // 20 >= 15 bytes.
    if (maxLength >= units || doubleWidth >= static_cast<std::int64_t>(text.size())) {
        return text;
    }
    // Ten Chinese characters of 3 bytes with maxLength 6 and "..." give 12 - 3 = 9, so three
    // characters stay and the result has 12 bytes.
    const std::int64_t limit = doubleWidth - static_cast<std::int64_t>(WellFormed(appendString).size());
    std::string shortened;
    std::int64_t sum = 0;
    for (char32_t value : characters) {
        Encode(value, shortened);
        sum += static_cast<std::int64_t>(Utf8Length(value));
        // Tested after the character is added, so at least one is kept even when the limit is
        // negative, and the last one may run past the limit by up to 3 bytes.
        if (sum >= limit) {
            break;
        }
    }
    shortened.append(appendString);
    return shortened;
}

std::string StringHelper::StripSQLInjection(std::string_view sql) {
    if (sql.empty()) {
        return std::string(sql);
    }
    std::string text = WellFormed(sql);
    // Each pattern works on what the one before it left. The text stays well-formed, since whole
    // characters are removed.
    for (const Pattern* pattern : InjectionPatterns()) {
        text = pattern->RemoveAll(text);
    }
    return text;
}

std::string StringHelper::SQLSafe(std::string_view Parameter) {
    std::string text = LowerCase(Parameter);
    text = ReplaceAll(text, "'", "");
    text = ReplaceAll(text, "\n", "<br>");
    // The length is given explicitly because a view built from the bare literal would stop at the
    // NUL and be empty, which ReplaceAll cannot take.
    return ReplaceAll(text, std::string_view("\0", 1), "·");
}

std::string StringHelper::CleanInvalidCharsForXML(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    for (char c : input) {
        // Where char is signed, bytes from 0x80 up would compare as negative and be dropped
        // without this cast.
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 && code != 9 && code != 10 && code != 13) {
            continue;
        }
        out += c;
    }
    return out;
}

std::string StringHelper::mashSQL(std::string_view str) { return std::string(str); }

std::string StringHelper::ChkSQL(std::string_view str) { return ReplaceAll(str, "'", "''"); }

std::string StringHelper::html_text(std::string_view chr) { return ReplaceAll(chr, "'", "''"); }

std::string StringHelper::text_html(std::string_view chr) { return std::string(chr); }

// Whatever follows the last comma goes with it: "a,b," becomes "a,b", but "a,b" becomes "a".
std::string StringHelper::DelLastComma(std::string_view String) {
    const std::size_t at = String.rfind(',');
    return at == std::string_view::npos ? std::string(String) : std::string(String.substr(0, at));
}

std::string StringHelper::ClearLastChar(std::string_view str) {
    if (str.empty()) {
        return std::string();
    }
    // Step back over continuation bytes so that a multi-byte character goes whole.
    std::size_t at = str.size() - 1;
    // A UTF-8 character has at most three continuation bytes, so the walk back need not go
    // further.
    std::size_t steps = 0;
    while (at > 0 && steps < 3 && (static_cast<unsigned char>(str[at]) & 0xC0) == 0x80) {
        --at;
        ++steps;
    }
    std::size_t length = 0;
    DecodeAt(str, at, length);
    // For "a" followed by C3 A9 the walk stops at 1 and 1 + 2 equals the size 3, so "a" remains.
    if (at + length != str.size()) {
        // The tail is not one well-formed character: drop only its last byte.
        return std::string(str.substr(0, str.size() - 1));
    }
    return std::string(str.substr(0, at));
}

// Reverses only the line feed step of SQLSafe; lowered letters and removed apostrophes do not come
// back.
std::string StringHelper::CheckOutputString(std::string_view key) { return ReplaceAll(key, "<br>", "\n"); }
