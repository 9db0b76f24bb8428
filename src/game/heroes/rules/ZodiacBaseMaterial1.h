#pragma once

#include <string_view>

namespace Common {

// The soul-age materials, from the plainest to the oldest. A stack of one of them is named by
// the text of its value and has the kind "ZodiacBaseMaterial1".
enum class ZodiacBaseMaterial1 {
    魂料 = 0,
    十年魂料 = 1,
    百年魂料 = 2,
    千年魂料 = 3,
    万年魂料 = 4,
};

// The name of a soul-age material; empty for a value outside 0 to 4.
constexpr std::string_view EnumName(ZodiacBaseMaterial1 value) {
    switch (value) {
        case ZodiacBaseMaterial1::魂料: return "魂料";
        case ZodiacBaseMaterial1::十年魂料: return "十年魂料";
        case ZodiacBaseMaterial1::百年魂料: return "百年魂料";
        case ZodiacBaseMaterial1::千年魂料: return "千年魂料";
        case ZodiacBaseMaterial1::万年魂料: return "万年魂料";
    }
    return {};
}

} // namespace Common
