#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes one code point starting at `pos` and advances `pos` past it. Malformed input (stray
// continuation bytes, overlong forms, surrogates, truncated sequences, values above U+10FFFF)
// gives U+FFFD and advances by one byte, so decoding always makes progress.
char32_t DecodeUtf8At(std::string_view text, std::size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t code_point);
std::string EncodeUtf8(std::u32string_view code_points);

// Number of code points (malformed bytes count one each).
std::size_t Utf8Length(std::string_view text);

// The first `count` code points of `text`.
std::string Utf8Prefix(std::string_view text, std::size_t count);

// Byte offsets at which each code point starts, plus text.size() at the end.
std::vector<std::size_t> Utf8Boundaries(std::string_view text);

}  // namespace ui
