#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ui/Geometry.h"
#include "ui/text/Color.h"

// Readers and writers of the widget properties in screen templates (see Widgets.h).
namespace ui::props {

// [x, y]; anything else throws std::invalid_argument naming the key.
Vec2 ReadVec2(const nlohmann::json& value, std::string_view key);
// [r, g, b] or [r, g, b, a] with channels 0..1, "#RRGGBB", "#RRGGBBAA" or a colour name.
Color ReadColor(const nlohmann::json& value, std::string_view key);
nlohmann::json WriteVec2(Vec2 v);
nlohmann::json WriteColor(const Color& c);

// Sets `out` from a template value; a value of another type throws std::invalid_argument naming
// the key.
void ReadValue(const nlohmann::json& value, std::string_view key, float& out);
void ReadValue(const nlohmann::json& value, std::string_view key, int& out);
void ReadValue(const nlohmann::json& value, std::string_view key, bool& out);
void ReadValue(const nlohmann::json& value, std::string_view key, std::string& out);
void ReadValue(const nlohmann::json& value, std::string_view key, Vec2& out);
void ReadValue(const nlohmann::json& value, std::string_view key, Color& out);

// Sets `out` from p[key] when the key is present.
void Read(const nlohmann::json& p, std::string_view key, float& out);
void Read(const nlohmann::json& p, std::string_view key, int& out);
void Read(const nlohmann::json& p, std::string_view key, bool& out);
void Read(const nlohmann::json& p, std::string_view key, std::string& out);
void Read(const nlohmann::json& p, std::string_view key, Vec2& out);
void Read(const nlohmann::json& p, std::string_view key, Color& out);

// An enumeration written as one of `names` (index = value); throws for other names.
template <class E, std::size_t N>
void ReadEnum(const nlohmann::json& p, std::string_view key, E& out, const char* const (&names)[N]) {
  auto it = p.find(key);
  if (it == p.end()) return;
  if (it->is_number_integer()) {
    const int v = it->get<int>();
    if (v >= 0 && static_cast<std::size_t>(v) < N) {
      out = static_cast<E>(v);
      return;
    }
  } else if (it->is_string()) {
    const std::string s = it->get<std::string>();
    for (std::size_t i = 0; i < N; ++i) {
      if (s == names[i]) {
        out = static_cast<E>(i);
        return;
      }
    }
  }
  throw std::invalid_argument("property \"" + std::string(key) + "\": unknown value " + it->dump());
}

template <class E, std::size_t N>
std::string EnumName(E value, const char* const (&names)[N]) {
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::to_string(i);
}

// The codec of widget properties in engine::Field tables (engine/Properties.h): the readers and
// writers above.
struct Codec {
  template <class V>
  static void Read(const nlohmann::json& value, V& out, std::string_view key) {
    ReadValue(value, key, out);
  }
  static nlohmann::json Write(Vec2 v) { return WriteVec2(v); }
  static nlohmann::json Write(const Color& c) { return WriteColor(c); }
  template <class V>
  static nlohmann::json Write(const V& v) {
    return v;
  }
};

// An enumeration written as one of `Names` (index = value).
template <auto& Names>
struct EnumCodec {
  template <class E>
  static void Read(const nlohmann::json& value, E& out, std::string_view key) {
    const nlohmann::json p{{std::string(key), value}};
    ReadEnum(p, key, out, Names);
  }
  template <class E>
  static nlohmann::json Write(E value) {
    return EnumName(value, Names);
  }
};

}  // namespace ui::props
