#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Common {

// The twelve soul-ring types 1 to 12 by their picture names (`Zodiacs`) and their shown names
// (`ZodiacInfos`).
inline constexpr std::array<std::string_view, 12> kZodiacs{"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                           "马", "羊", "猴", "鸡", "狗", "猪"};
inline constexpr std::array<std::string_view, 12> kZodiacInfos{"子鼠", "丑牛", "寅虎", "卯兔", "辰龙", "巳蛇",
                                                               "午马", "未羊", "申猴", "酉鸡", "戌狗", "亥猪"};

// The name of a type; empty outside 1 to 12.
inline std::string ZodiacName(int type) {
    return type >= 1 && type <= 12 ? std::string(kZodiacs[static_cast<std::size_t>(type - 1)]) : std::string();
}
inline std::string ZodiacInfoName(int type) {
    return type >= 1 && type <= 12 ? std::string(kZodiacInfos[static_cast<std::size_t>(type - 1)]) : std::string();
}

} // namespace Common
