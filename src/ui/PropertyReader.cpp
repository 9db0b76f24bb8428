/*
 * Converts template JSON into widget property values and back, throwing std::invalid_argument for
 * a value of the wrong type. The keyed Read overloads go through ReadKey, which finds the key and
 * hands its value to the ReadValue overload for the target's type. That overload checks the type
 * before it converts, so a target keeps its old value when a read throws. WriteVec2 and WriteColor
 * produce arrays that ReadVec2 and ReadColor accept again.
 */
#include "ui/PropertyReader.h"

#include <stdexcept>

namespace ui::props {

namespace {
// The message carries the offending value as JSON text. Being [[noreturn]], it lets ReadColor end
// on a call to it without returning a value.
[[noreturn]] void Bad(std::string_view key, const nlohmann::json& value, std::string_view want) {
  throw std::invalid_argument("property \"" + std::string(key) + "\": expected " + std::string(want) + ", got " +
                              value.dump());
}
}  // namespace

Vec2 ReadVec2(const nlohmann::json& value, std::string_view key) {
  // The size test comes before the indexing because [] on a const array does not check its range.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    Bad(key, value, "[x, y]");
  }
  return Vec2{value[0].get<float>(), value[1].get<float>()};
}

Color ReadColor(const nlohmann::json& value, std::string_view key) {
  if (value.is_string()) {
    if (auto c = ParseColor(value.get<std::string>())) return *c;
    Bad(key, value, "a colour name or #RRGGBB[AA]");
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 1, so [1, 0, 0] gives opaque red; channels are stored as written, without
    // clamping.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) Bad(key, value, "[r, g, b, a]");
      ch[i] = value[i].get<float>();
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
  }
  Bad(key, value, "[r, g, b, a] or a colour text");
}

nlohmann::json WriteVec2(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }

nlohmann::json WriteColor(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

void ReadValue(const nlohmann::json& value, std::string_view key, float& out) {
  if (!value.is_number()) Bad(key, value, "a number");
  out = value.get<float>();
}

void ReadValue(const nlohmann::json& value, std::string_view key, int& out) {
  if (!value.is_number()) Bad(key, value, "an integer");
  out = value.get<int>();
}

void ReadValue(const nlohmann::json& value, std::string_view key, bool& out) {
  // Numbers do not stand in for booleans here: 0 and 1 throw.
  if (!value.is_boolean()) Bad(key, value, "true or false");
  out = value.get<bool>();
}

void ReadValue(const nlohmann::json& value, std::string_view key, std::string& out) {
  if (!value.is_string()) Bad(key, value, "a text");
  out = value.get<std::string>();
}

void ReadValue(const nlohmann::json& value, std::string_view key, Vec2& out) { out = ReadVec2(value, key); }

void ReadValue(const nlohmann::json& value, std::string_view key, Color& out) { out = ReadColor(value, key); }

namespace {
template <class V>
void ReadKey(const nlohmann::json& p, std::string_view key, V& out) {
  // An absent key leaves `out` alone, but a key present with null reaches ReadValue and throws.
  if (auto it = p.find(key); it != p.end()) ReadValue(*it, key, out);
}
}  // namespace

void Read(const nlohmann::json& p, std::string_view key, float& out) { ReadKey(p, key, out); }
void Read(const nlohmann::json& p, std::string_view key, int& out) { ReadKey(p, key, out); }
void Read(const nlohmann::json& p, std::string_view key, bool& out) { ReadKey(p, key, out); }
void Read(const nlohmann::json& p, std::string_view key, std::string& out) { ReadKey(p, key, out); }
void Read(const nlohmann::json& p, std::string_view key, Vec2& out) { ReadKey(p, key, out); }
void Read(const nlohmann::json& p, std::string_view key, Color& out) { ReadKey(p, key, out); }

}  // namespace ui::props
