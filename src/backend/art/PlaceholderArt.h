#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/Sprite.h"
#include "ui/text/Color.h"

struct SDL_Surface;

namespace backend {

class FontLibrary;

// What a placeholder picture shows.
enum class PlaceholderKind {
  ItemIcon,       // a tile in a colour of its own with the item's first character
  CurrencyIcon,   // a coin (gold, yuanbao, silver, exploits...) with its character
  QualityFrame,   // a frame in the colour of quality `number`, clear in the middle
  ClassBadge,     // warrior / mage / Taoist: 战 / 法 / 道
  MonsterBadge,   // a dark round badge with the monster's first character
  SkillIcon,      // a round skill emblem with the first character
  MapBackground,  // a landscape strip with the region's name
  VipBadge,       // "V" and the level
  Gem,            // a white gem (screens tint it) with its level
  Button,         // a sliced button in the colour named by `label`
  Panel,          // a sliced panel background
  Generic,        // a neutral tile with the first character
  Mark,           // a small sign: "lock" (a padlock), "up" (an arrow), "tick", "target" (a red ring)
  Portrait,       // a head and shoulders (the hero counter)
  SoulArrow,      // a glowing arrow flying right, in the colour of class `number` (1 for any)
};

struct PlaceholderSpec {
  PlaceholderKind kind = PlaceholderKind::Generic;
  std::string label;  // text to show (first character(s) used) or variant name
  int number = 0;     // quality, class, level
};

// The colour of an item quality 1..8 (楠木, 青铜, 白银, 黄金, 暗金, 史诗, 天绝史诗, 神话); other values
// give grey.
ui::Color QualityColor(int quality);

// The placeholder a resource path gets when no picture exists: decided by its folder and name.
// Nothing for paths outside the folders the game loads pictures from.
std::optional<PlaceholderSpec> PlaceholderFor(std::string_view resource_path);

// The slicing border of kit pictures (buttons, panels).
SpriteBorder PlaceholderBorder(const PlaceholderSpec& spec);

// Draws placeholder pictures as 32-bit RGBA surfaces. Characters come from the interface font;
// without one the pictures are drawn without characters.
class PlaceholderArt {
 public:
  explicit PlaceholderArt(FontLibrary& fonts) : fonts_(fonts) {}

  // A new surface (caller owns it), never null unless memory runs out.
  SDL_Surface* Draw(const PlaceholderSpec& spec);

 private:
  FontLibrary& fonts_;
};

// The characters a placeholder shows for a name: its first CJK character, else up to two
// leading letters or digits (a third reaches under the marks a cell puts in its corners).
std::string PlaceholderLabel(std::string_view name);

}  // namespace backend
