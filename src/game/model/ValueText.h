#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/TextFormat.h"

namespace model {

// Text forms of single values as the records write them into value lists and record texts, and
// the strict readers that take them back. Readers throw model::FormatError naming `what`.

// "True" / "False", the form the boolean reader accepts.
std::string FormatBool(bool value);

// A decimal 32-bit signed integer: optional blanks around it, an optional "+" or "-", at least one
// digit. Out-of-range values are errors.
int ParseInt32(std::string_view text, std::string_view what = "integer");
std::int64_t ParseInt64(std::string_view text, std::string_view what = "integer");

// A decimal number with optional point and exponent, blanks around it allowed; "Infinity" and
// "NaN" in any letter case. Magnitudes beyond float range give an infinity, tiny ones zero.
float ParseFloat(std::string_view text, std::string_view what = "number");

// "True" or "False" in any letter case, blanks around it allowed.
bool ParseBool(std::string_view text, std::string_view what = "boolean");

// Splits at every separator; empty parts are kept, so "" gives one empty part and ",," three.
std::vector<std::string> Split(std::string_view text, char separator);
// The same parts as views into `text` (which must outlive them).
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
// Calls `part` with each of those views in order, without making the list.
template <class Part>
void ForEachPart(std::string_view text, char separator, Part&& part) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            part(text.substr(start));
            return;
        }
        part(text.substr(start, end - start));
        start = end + 1;
    }
}

// Each part of `text` split at `separator`, parsed as ParseInt32. Empty parts are errors.
std::vector<int> ParseIntList(std::string_view text, char separator, std::string_view what = "integer list");

// Decimal values joined by `separator`, no leading or trailing separator; an empty list gives "".
std::string JoinInts(const std::vector<int>& values, char separator);
std::string Join(const std::vector<std::string>& values, char separator);

// The text form of one value in a value list: a text as it stands, integers in decimal, floats as
// the short general form of engine::TextFormat::Float, a date and time as "yyyy-MM-dd HH:mm:ss".
inline std::string ValueText(std::string_view value) { return std::string(value); }
inline std::string ValueText(int value) { return std::to_string(value); }
inline std::string ValueText(std::int64_t value) { return std::to_string(value); }
inline std::string ValueText(float value) { return engine::TextFormat::Float(value); }
inline std::string ValueText(const engine::DateTime& value) { return value.ToString(); }

// A value list made of the text forms of the given values, in order.
template <class... Values>
std::vector<std::string> ValueList(const Values&... values) {
    return std::vector<std::string>{ValueText(values)...};
}

} // namespace model
