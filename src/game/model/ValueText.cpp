/*
 * Converts between record texts and typed values. The readers trim blanks, check the whole text
 * and throw FormatError rather than accept a valid prefix. SplitViews does the cutting for Split
 * and ParseIntList, and the Join functions put lists back together. Nothing is escaped, so a
 * joined value that holds the separator comes back as more than one part.
 */
#include "game/model/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/TextFormat.h"
#include "game/model/FormatError.h"

namespace model {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A text of blanks only ends as an empty view, which the readers then refuse.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
    throw FormatError(std::string(what) + ": \"" + std::string(text) + "\" is not valid");
}

template <class T>
T ParseInteger(std::string_view text, std::string_view what) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) Fail(what, text);
    // All characters are checked before any arithmetic, so "99999999999x" is reported as not
    // valid, not as out of range.
    for (char c : t) {
        if (c < '0' || c > '9') Fail(what, text);
    }
    // Accumulate towards the negative side, which holds the larger magnitude.
    T value = 0;
    for (char c : t) {
        const T digit = static_cast<T>(c - '0');
        // Tests the step before taking it, since signed overflow is undefined. For int, with value
        // at -214748364, digit 8 gives the limit -214748364 and passes, reaching -2147483648;
        // digit 9 gives -214748363 and throws.
        if (value < (std::numeric_limits<T>::min() + digit) / 10) {
            throw FormatError(std::string(what) + ": \"" + std::string(text) + "\" is out of range");
        }
        value = static_cast<T>(value * 10 - digit);
    }
    if (!negative) {
        // The minimum has no positive counterpart: "-2147483648" is accepted, "2147483648" ends
        // here.
        if (value == std::numeric_limits<T>::min()) {
            throw FormatError(std::string(what) + ": \"" + std::string(text) + "\" is out of range");
        }
        value = static_cast<T>(-value);
    }
    return value;
}

} // namespace

std::string FormatBool(bool value) { return value ? "True" : "False"; }

int ParseInt32(std::string_view text, std::string_view what) { return ParseInteger<int>(text, what); }

std::int64_t ParseInt64(std::string_view text, std::string_view what) {
    return ParseInteger<std::int64_t>(text, what);
}

float ParseFloat(std::string_view text, std::string_view what) {
    std::string_view t = Trim(text);
    bool negative = false;
    std::string_view body = t;
    // from_chars takes no leading "+", so the sign is removed here and applied at the end.
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (engine::TextFormat::EqualsIgnoreCase(body, "infinity")) {
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (engine::TextFormat::EqualsIgnoreCase(body, "nan")) return std::numeric_limits<float>::quiet_NaN();

    // Check the shape first: digits with at most one point, at least one digit, then an optional
    // exponent. from_chars alone would also take "inf", hex forms or a partial prefix.
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, "." does not.
    if (digits == 0) Fail(what, text);
    int exponentSign = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        exponentSign = 1;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            if (body[i] == '-') exponentSign = -1;
            ++i;
        }
        const std::size_t start = i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i;
        // An exponent mark needs at least one digit; from_chars would stop before the "e" of "1e"
        // and leave it unread.
        if (i == start) Fail(what, text);
    }
    if (i != body.size()) Fail(what, text);

    float value = 0.0f;
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    // On a range error from_chars leaves value unchanged, so each branch sets it: "1e50" becomes
    // infinity, "1e-60" zero.
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond float range: a positive (or missing) exponent means too large, a negative one
        // too small; a zero mantissa with a huge exponent stays zero.
        bool zeroMantissa = true;
        // Only the mantissa is searched; the digits of the exponent in "0e999" must not count as
        // non-zero.
        for (char c : body.substr(0, body.find_first_of("eE"))) {
            if (c >= '1' && c <= '9') zeroMantissa = false;
        }
        if (zeroMantissa || exponentSign < 0) {
            value = 0.0f;
        } else {
            value = std::numeric_limits<float>::infinity();
        }
    } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        Fail(what, text);
    }
    return negative ? -value : value;
}

bool ParseBool(std::string_view text, std::string_view what) {
    const std::string_view t = Trim(text);
    if (engine::TextFormat::EqualsIgnoreCase(t, "true")) return true;
    if (engine::TextFormat::EqualsIgnoreCase(t, "false")) return false;
    Fail(what, text);
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // One allocation for the whole list: record texts hold hundreds of parts.
    parts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // After a trailing separator start equals the text's size, which substr allows: "a|"
            // gives "a" and an empty part.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Copies the parts, so the result may outlive the text.
std::vector<std::string> Split(std::string_view text, char separator) {
    const std::vector<std::string_view> parts = SplitViews(text, separator);
    return std::vector<std::string>(parts.begin(), parts.end());
}

std::vector<int> ParseIntList(std::string_view text, char separator, std::string_view what) {
    const std::vector<std::string_view> parts = SplitViews(text, separator);
    std::vector<int> values;
    values.reserve(parts.size());
    // An empty text still has one empty part, so it throws here instead of giving an empty list;
    // the "" that JoinInts makes of an empty list cannot be read back.
    for (const std::string_view part : parts) values.push_back(ParseInt32(part, what));
    return values;
}

std::string JoinInts(const std::vector<int>& values, char separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += std::to_string(values[i]);
    }
    return text;
}

// No values and a single empty value both give "", which Split reads as one empty part.
std::string Join(const std::vector<std::string>& values, char separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += values[i];
    }
    return text;
}

} // namespace model
