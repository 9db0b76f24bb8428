/*
 * Converts between UTF-8 bytes and code points. Reading goes through DecodeUtf8At, so counting,
 * cutting and boundary listing agree on how malformed bytes are split. Writing goes through
 * AppendUtf8, which picks the byte count from the size of the value.
 */
#include "ui/text/Utf8.h"

namespace ui {

// The caller must keep pos below text.size(), because the lead byte is read without a check.
char32_t DecodeUtf8At(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t value = 0;
  // Smallest value that needs this many bytes; C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    ++pos;
    return kReplacementChar;
  }
  // Has to come before the loop, which reads the continuation bytes unchecked.
  if (pos + length > text.size()) {
    ++pos;
    return kReplacementChar;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      // Skipping only the lead lets the byte that broke the sequence be decoded afresh: E4 41 42
      // gives U+FFFD, then A and B.
      ++pos;
      return kReplacementChar;
    }
    // Each continuation byte adds six bits: E4 BD A0 goes from 4 to 0x13D to 0x4F60.
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return kReplacementChar;
  }
  pos += length;
  return value;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) out.push_back(DecodeUtf8At(text, pos));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Replacing these values first keeps the output decodable by DecodeUtf8At.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view code_points) {
  std::string out;
  // Three bytes cover values up to U+FFFF; a text of larger ones may still make the string grow.
  out.reserve(code_points.size() * 3);
  for (char32_t cp : code_points) AppendUtf8(out, cp);
  return out;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    DecodeUtf8At(text, pos);
    ++count;
  }
  return count;
}

// A count beyond the end returns the whole text, and malformed bytes are copied as they are, not
// replaced.
std::string Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count && pos < text.size(); ++i) DecodeUtf8At(text, pos);
  return std::string(text.substr(0, pos));
}

std::vector<std::size_t> Utf8Boundaries(std::string_view text) {
  std::vector<std::size_t> bounds;
  std::size_t pos = 0;
  while (pos < text.size()) {
    bounds.push_back(pos);
    DecodeUtf8At(text, pos);
  }
  // Empty text therefore gives the single boundary 0.
  bounds.push_back(text.size());
  return bounds;
}

}  // namespace ui
