#pragma once

#include <string>
#include <string_view>

// The four pet kinds (also the world boss's kinds), numbered 1 to 4, with the fragment material
// of each kind.
namespace Common::PetKinds {

inline constexpr std::string_view kNames[] = {"九尾狐", "白虎", "青龙", "玄武"};
inline constexpr std::string_view kFragments[] = {"九尾狐碎片", "白虎碎片", "青龙碎片", "玄武碎片"};

inline constexpr bool Known(int kind) { return kind >= 1 && kind <= 4; }

// The kind's name; a kind outside 1 to 4 reads as its number.
inline std::string Name(int kind) { return Known(kind) ? std::string(kNames[kind - 1]) : std::to_string(kind); }

// The kind's fragment material; empty outside 1 to 4.
inline std::string_view Fragment(int kind) { return Known(kind) ? kFragments[kind - 1] : std::string_view(); }

}  // namespace Common::PetKinds
