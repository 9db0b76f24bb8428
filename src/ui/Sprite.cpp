/*
 * Stores a picture's description and passes lookups on to the source that UiServices holds at the
 * time of the call, so nothing is cached here and a source installed later serves the next lookup.
 */
#include "ui/Sprite.h"

#include "ui/UiServices.h"

namespace ui {

Sprite::Sprite(std::string name, std::string path, int width, int height, SpriteBorder border)
    : name_(std::move(name)), path_(std::move(path)), width_(width), height_(height), border_(border) {}

Sprite::~Sprite() = default;

SpritePtr Sprites::Load(std::string_view path) {
  SpriteSource* source = UiServices::spriteSource();
  return source ? source->Load(path) : nullptr;
}

std::vector<SpritePtr> Sprites::LoadAll(std::string_view folder) {
  SpriteSource* source = UiServices::spriteSource();
  // Callers can loop over the result without checking for a source first.
  return source ? source->LoadAll(folder) : std::vector<SpritePtr>{};
}

SpritePtr Sprites::Find(std::string_view folder, std::string_view name) {
  SpriteSource* source = UiServices::spriteSource();
  return source ? source->Find(folder, name) : nullptr;
}

}  // namespace ui
