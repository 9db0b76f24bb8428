/*
 * Converts colours between float channels, bytes and text. ParseColor takes a tag's value: without
 * a leading '#' it goes to the name table, otherwise its hex digits are decoded, and either way
 * the Color is built from 8-bit channels. Going out, the four byte accessors share one
 * clamp-and-round step, and Pack and ToHex both read through them, so the two agree on each
 * channel.
 */
#include "ui/text/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/TextFormat.h"

namespace ui {

namespace {

std::uint8_t ToByte(float channel) {
  const float clamped = std::clamp(channel, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

struct NamedEntry {
  std::string_view name;
  std::uint32_t rgb;
};

// The names screens write in colour tags, with the values players know from the usual
// rich-text toolkits. "green" is the bright green (as "lime") so that it reads on dark panels;
// "pink" is the web pink.
constexpr std::array<NamedEntry, 24> kNamedColors{{
    {"red", 0xFF0000},       {"white", 0xFFFFFF},     {"green", 0x00FF00},
    {"blue", 0x0000FF},      {"purple", 0x800080},    {"yellow", 0xFFFF00},
    {"orange", 0xFFA500},    {"pink", 0xFFC0CB},      {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},     {"aqua", 0x00FFFF},
    {"cyan", 0x00FFFF},      {"brown", 0xA52A2A},     {"darkblue", 0x0000A0},
    {"fuchsia", 0xFF00FF},   {"magenta", 0xFF00FF},   {"lightblue", 0xADD8E6},
    {"lime", 0x00FF00},      {"maroon", 0x800000},    {"navy", 0x000080},
    {"olive", 0x808000},     {"silver", 0xC0C0C0},    {"teal", 0x008080},
}};

// Returns -1 for a character that is no hex digit; ParseColor relies on the negative value to
// reject the whole string.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::uint8_t Color::R8() const { return ToByte(r); }
std::uint8_t Color::G8() const { return ToByte(g); }
std::uint8_t Color::B8() const { return ToByte(b); }
std::uint8_t Color::A8() const { return ToByte(a); }

std::uint32_t Color::Pack() const {
  return (static_cast<std::uint32_t>(R8()) << 24) | (static_cast<std::uint32_t>(G8()) << 16) |
         (static_cast<std::uint32_t>(B8()) << 8) | static_cast<std::uint32_t>(A8());
}

// The product is not clamped here; channels above 1 stay so until a byte accessor reads them.
Color Color::operator*(const Color& other) const {
  return Color{r * other.r, g * other.g, b * other.b, a * other.a};
}

std::optional<Color> NamedColor(std::string_view name) {
  for (const auto& entry : kNamedColors) {
    if (engine::TextFormat::EqualsIgnoreCase(entry.name, name)) return Color::FromRgb24(entry.rgb);
  }
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') return NamedColor(value);
  const std::string_view hex = value.substr(1);
  std::array<int, 8> digits{};
  // Checked before the loop, since `digits` holds only eight entries. A lone "#" has length 0 and
  // is rejected here too.
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < hex.size(); ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  auto byte_at = [&](std::size_t i) {
    return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]);
  };
  // A short digit stands for itself doubled, and 17 is 0x11: 'A' is 10, giving 170, the same as
  // "AA".
  auto short_at = [&](std::size_t i) { return static_cast<std::uint8_t>(digits[i] * 17); };
  switch (hex.size()) {
    case 3:
      return Color::FromRgba8(short_at(0), short_at(1), short_at(2));
    case 4:
      return Color::FromRgba8(short_at(0), short_at(1), short_at(2), short_at(3));
    case 6:
      return Color::FromRgba8(byte_at(0), byte_at(2), byte_at(4));
    // Only length 8 is left after the check above.
    default:
      return Color::FromRgba8(byte_at(0), byte_at(2), byte_at(4), byte_at(6));
  }
}

std::string ToHex(const Color& color) {
  // '#', eight digits and the terminator take 10 bytes, so the text cannot be cut off.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", color.R8(), color.G8(), color.B8(),
                color.A8());
  return buffer;
}

}  // namespace ui
