#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// A colour with straight (not premultiplied) alpha, each channel 0..1, the way screens and
// templates write them, e.g. (1, 235/255, 4/255, 1).
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color FromRgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                   std::uint8_t a8 = 255) {
    return Color{r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  // 0xRRGGBB, opaque.
  static constexpr Color FromRgb24(std::uint32_t rgb) {
    return FromRgba8(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb));
  }

  // Channels rounded to 0..255, clamped.
  std::uint8_t R8() const;
  std::uint8_t G8() const;
  std::uint8_t B8() const;
  std::uint8_t A8() const;
  // 0xRRGGBBAA of the rounded channels; equal packs mean equal on screen.
  std::uint32_t Pack() const;

  // Channel-wise product (a tint applied to a colour).
  Color operator*(const Color& other) const;
  Color WithAlpha(float alpha) const { return Color{r, g, b, alpha}; }

  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color kWhite = Color::FromRgb24(0xFFFFFF);
inline constexpr Color kBlack = Color::FromRgb24(0x000000);
inline constexpr Color kRed = Color::FromRgb24(0xFF0000);
inline constexpr Color kClear = Color{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace colors

// The colour a rich-text colour name stands for ("red", "grey", ...), case-insensitive.
std::optional<Color> NamedColor(std::string_view name);

// A colour value as a rich-text tag writes it: a name, or "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA". Anything else gives nothing.
std::optional<Color> ParseColor(std::string_view value);

// "#RRGGBBAA" of the rounded channels (logs and test messages).
std::string ToHex(const Color& color);

}  // namespace ui
