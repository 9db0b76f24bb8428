#pragma once

#include <string_view>

namespace Common {

// Wing names by kind; a wing is named by the text of its value.
enum class WingList {
    Velmir羽 = 1,
    初级翅膀 = 2,
    月神羽翼 = 3,
};

// The name of a wing kind; empty for a value outside 1 to 3.
constexpr std::string_view EnumName(WingList value) {
    switch (value) {
        case WingList::Velmir羽: return "Velmir羽";
        case WingList::初级翅膀: return "初级翅膀";
        case WingList::月神羽翼: return "月神羽翼";
    }
    return {};
}

} // namespace Common
