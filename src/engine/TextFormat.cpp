/*
 * Turns numbers into text by working on decimal digit strings instead of on the binary value.
 * ShortestDigits yields the round-trip digits and exponent, Positional lays them out around a
 * decimal point, and General and FixedImpl build on both, adding the sign, the exponent form or
 * the rounding. NaN, infinities and zero are answered first, because the digit code expects a
 * finite positive number. The public float and double methods forward to these templates in their
 * own type, while the integer and comparison helpers stand apart.
 */
#include "engine/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Shortest round-trip digits of v (no sign) and its decimal exponent: v = 0.d1d2d3... * 10^(exp+1),
// i.e. d1 is the digit at 10^exp.
template <class F>
void ShortestDigits(F v, std::string& digits, int& exponent) {
    char buf[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // F, so the type matters: 4.4f gives "4.4e+00", hence digits "44" and exponent 0, while the
    // same value widened to double would need many more digits.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    // atoi needs a terminated string, which a view into buf is not; it accepts the sign in "+00"
    // or "-05".
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    digits.clear();
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Writes digits (d1 at 10^exponent) in positional notation.
std::string Positional(const std::string& digits, int exponent) {
    // The exponent decides where the point falls: digits "15" become "0.015" at exponent -2, "1.5"
    // at 0 and "1500" at 3.
    std::string out;
    const int n = static_cast<int>(digits.size());
    if (exponent < 0) {
        out = "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= n) {
        out = digits;
        out.append(static_cast<std::size_t>(exponent + 1 - n), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

template <class F>
std::string General(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (v == 0) return "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(v), digits, exponent);
    std::string out = v < 0 ? "-" : "";
    if (exponent > -5 && exponent < 15) {
        out += Positional(digits, exponent);
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int a = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
    }
    return out;
}

template <class F>
std::string FixedImpl(F v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (decimals < 0) decimals = 0;
    if (v == 0) return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(v), digits, exponent);
    // Integer part and fraction as digit strings, fraction padded to at least decimals + 1 places.
    const std::string whole = Positional(digits, exponent);
    std::string intPart = whole;
    std::string frac;
    if (auto dot = whole.find('.'); dot != std::string::npos) {
        intPart = whole.substr(0, dot);
        frac = whole.substr(dot + 1);
    }
    // The decision rests on the decimal digits: 1.05f is stored just below 1.05, yet its text has
    // a 5 in the second place and rounds up. It must be taken before the resize below cuts that
    // digit off.
    const bool roundUp = frac.size() > static_cast<std::size_t>(decimals) && frac[static_cast<std::size_t>(decimals)] >= '5';
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::string all = intPart + frac;
    if (roundUp) {
        // Carries through trailing nines. 9.96 with one place gives "99", which turns into "00"
        // and then "100"; intLen is counted from the end, so the longer string still splits
        // correctly into "10.0".
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') all[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            all.insert(all.begin(), '1');
        } else {
            ++all[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t intLen = all.size() - static_cast<std::size_t>(decimals);
    std::string out = all.substr(0, intLen);
    if (decimals > 0) out += "." + all.substr(intLen);
    // The sign waits until after rounding, so -0.04 with one place prints "0.0" without a minus.
    const bool isZero = out.find_first_not_of("0.") == std::string::npos;
    if (v < 0 && !isZero) out.insert(out.begin(), '-');
    return out;
}

} // namespace

std::string TextFormat::Float(float value) { return General(value); }
std::string TextFormat::Double(double value) { return General(value); }
std::string TextFormat::Fixed(float value, int decimals) { return FixedImpl(value, decimals); }
std::string TextFormat::Fixed(double value, int decimals) { return FixedImpl(value, decimals); }

std::string TextFormat::Padded(std::int64_t value, int digits) {
    const bool negative = value < 0;
    // Through unsigned so the lowest 64-bit value keeps its digits.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    // Compared as int, so a zero or negative width adds nothing. The sign is not part of the
    // width.
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return negative ? "-" + text : text;
}

std::string TextFormat::Integer(std::int64_t value) { return std::to_string(value); }

bool TextFormat::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths let one index serve both views below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace engine
