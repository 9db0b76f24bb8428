#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace engine {

// The number and date-time texts the game prints, in one place.
class TextFormat {
public:
    // The short general form: the shortest text that reads back as the same float, without
    // trailing zeros or a decimal point for whole values (3.0f -> "3", 4.4f -> "4.4",
    // -0.5f -> "-0.5"). Magnitudes from 1e-4 up to below 1e15 are written without exponent;
    // others as "1.5E+20" / "1E-05". NaN -> "NaN", infinities -> "Infinity" / "-Infinity".
    static std::string Float(float value);
    static std::string Double(double value);

    // Fixed decimals ("F1", "F2"): the value's short form rounded to `decimals` places, halves
    // away from zero (1.05f -> "1.1" with 1 place, 2.5f -> "3" with 0). Negative zero prints "0".
    static std::string Fixed(float value, int decimals);
    static std::string Fixed(double value, int decimals);

    // Zero-padded integers ("d2"): at least `digits` digits, sign in front (5 -> "05", -5 -> "-05").
    static std::string Padded(std::int64_t value, int digits);
    // All digits of a 64-bit value.
    static std::string Integer(std::int64_t value);

    // Equal texts when ASCII letters are compared without case ("NaN" and "nan"); other bytes
    // must match exactly.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd".
    static std::string DateTimeText(const DateTime& t) { return t.ToString(); }
    static std::string DateText(const DateTime& t) { return t.DateText(); }
};

} // namespace engine
