/*
 * Draws a picture, or a plain rectangle of the colour when no picture is named. Setting a path
 * only records it; the picture is loaded by the first call that needs it, such as drawing or
 * measuring, through sprite() and Resolve. RawImage shares all of this and differs in the
 * properties it loads and saves.
 */
#include "ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "ui/PropertyReader.h"
#include "ui/RectTransform.h"
#include "ui/UiServices.h"

namespace ui {

namespace {
const char* const kTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
const char* const kFillNames[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
}  // namespace

void Image::Resolve() {
  if (sprite_ || spritePath_.empty()) return;
  const std::uint64_t generation = UiServices::spriteGeneration();
  // One try per generation, so a missing picture is not looked up again on every draw.
  if (triedGeneration_ == generation) return;
  triedGeneration_ = generation;
  sprite_ = Sprites::Load(spritePath_);
}

const SpritePtr& Image::sprite() {
  Resolve();
  return sprite_;
}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite != sprite_) MarkChanged();
  sprite_ = std::move(sprite);
  // The path follows the sprite, so saving names the picture in use. A null sprite clears the
  // path, which turns the image into a plain colour fill.
  spritePath_ = sprite_ ? sprite_->path() : std::string();
  triedGeneration_ = UiServices::spriteGeneration();
}

void Image::SetSpritePath(std::string path) {
  // The same path passes this check while its picture is not loaded, so setting it again forces
  // another try.
  if (path == spritePath_ && (sprite_ || path.empty())) return;
  MarkChanged();
  spritePath_ = std::move(path);
  sprite_.reset();
  // Zero stands for no try yet, which relies on the current generation not being 0.
  triedGeneration_ = 0;
}

void Image::SetFillAmount(float amount) { Assign(style_.fillAmount, std::clamp(amount, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
  if (const SpritePtr& s = sprite()) {
    RectTransform::Of(object())->SetSize({static_cast<float>(s->width()), static_cast<float>(s->height())});
  }
}

bool Image::PaintsOpaque(float alpha) {
  const bool whole = style_.type != ImageType::Filled || style_.fillAmount >= 1.0f;
  // An image with a picture or a path never counts as opaque: the picture may have transparent
  // pixels, and a missing one paints nothing.
  return alpha >= 1.0f && drawColor().a >= 1.0f && whole && spritePath_.empty() && !sprite();
}

void Image::Draw(Painter& painter, const Rect& rect, float alpha) {
  Color tint = drawColor();
  tint.a *= alpha;
  if (tint.a <= 0) return;
  if (const SpritePtr& s = sprite()) {
    // A copy, so that the tint of this draw does not end up in the stored style.
    SpriteStyle style = style_;
    style.tint = tint;
    painter.DrawSprite(*s, rect, style);
    return;
  }
  if (!spritePath_.empty()) return;  // a picture was asked for and is missing
  Rect r = rect;
  if (style_.type == ImageType::Filled) {
    const float f = style_.fillAmount;
    if (f <= 0) return;
    if (style_.fillMethod == FillMethod::Vertical) {
      // At a fill of 0.25, a rectangle at y 100 and 200 high keeps 50; with origin 0 it moves to y
      // 250, with another origin it stays at 100.
      const float h = r.h * f;
      if (style_.fillOrigin == 0) r.y += r.h - h;  // from the bottom
      r.h = h;
    } else {
      // Also reached by the radial methods, which without a picture fill from the left by width.
      const float w = r.w * f;
      if (style_.fillMethod == FillMethod::Horizontal && style_.fillOrigin == 1) r.x += r.w - w;
      r.w = w;
    }
  }
  painter.FillRect(r, tint);
}

Vec2 Image::preferredSize() {
  if (const SpritePtr& s = sprite()) return {static_cast<float>(s->width()), static_cast<float>(s->height())};
  return Graphic::preferredSize();
}

const engine::Properties<Image>& Image::Table() {
  // The sprite and fill amount go through their setters, so loading clamps the amount and drops
  // the old picture; the other style values are written directly.
  static const engine::Properties<Image> table = engine::Including<Image>(
      GraphicTable(), {
      engine::Accessor("sprite", &Image::spritePath, &Image::SetSpritePath, props::Codec{}),
      engine::Field<&Image::style_, &SpriteStyle::type>("imageType", props::EnumCodec<kTypeNames>{}),
      engine::Field<&Image::style_, &SpriteStyle::fillMethod>("fillMethod", props::EnumCodec<kFillNames>{}),
      engine::Accessor("fillAmount", &Image::fillAmount, &Image::SetFillAmount, props::Codec{}),
      engine::Field<&Image::style_, &SpriteStyle::fillOrigin>("fillOrigin", props::Codec{}),
      engine::Field<&Image::style_, &SpriteStyle::fillClockwise>("fillClockwise", props::Codec{}),
      engine::Field<&Image::style_, &SpriteStyle::preserveAspect>("preserveAspect", props::Codec{}),
                  });
  return table;
}

void Image::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json Image::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

// Built on the graphic's table, not the image's, so type and fill settings are neither read nor
// saved.
const engine::Properties<RawImage>& RawImage::Table() {
  static const engine::Properties<RawImage> table = engine::Including<RawImage>(
      GraphicTable(), {
      engine::Accessor("texture", &RawImage::texturePath, &RawImage::SetTexturePath, props::Codec{}),
                  });
  return table;
}

void RawImage::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json RawImage::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
