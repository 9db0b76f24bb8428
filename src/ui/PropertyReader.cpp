#include "ui/PropertyReader.h"

#include <stdexcept>

namespace ui::props {

namespace {
[[noreturn]] void Bad(std::string_view key, const nlohmann::json& value, std::string_view want) {
  throw std::invalid_argument("property \"" + std::string(key) + "\": expected " + std::string(want) + ", got " +
                              value.dump());
}
}  // namespace

Vec2 ReadVec2(const nlohmann::json& value, std::string_view key) {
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

void Read(const nlohmann::json& p, std::string_view key, float& out) {
  auto it = p.find(key);
  if (it == p.end()) return;
  if (!it->is_number()) Bad(key, *it, "a number");
  out = it->get<float>();
}

void Read(const nlohmann::json& p, std::string_view key, int& out) {
  auto it = p.find(key);
  if (it == p.end()) return;
  if (!it->is_number()) Bad(key, *it, "an integer");
  out = it->get<int>();
}

void Read(const nlohmann::json& p, std::string_view key, bool& out) {
  auto it = p.find(key);
  if (it == p.end()) return;
  if (!it->is_boolean()) Bad(key, *it, "true or false");
  out = it->get<bool>();
}

void Read(const nlohmann::json& p, std::string_view key, std::string& out) {
  auto it = p.find(key);
  if (it == p.end()) return;
  if (!it->is_string()) Bad(key, *it, "a text");
  out = it->get<std::string>();
}

void Read(const nlohmann::json& p, std::string_view key, Vec2& out) {
  auto it = p.find(key);
  if (it != p.end()) out = ReadVec2(*it, key);
}

void Read(const nlohmann::json& p, std::string_view key, Color& out) {
  auto it = p.find(key);
  if (it != p.end()) out = ReadColor(*it, key);
}

}  // namespace ui::props
