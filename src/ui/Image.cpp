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
  spritePath_ = sprite_ ? sprite_->path() : std::string();
  triedGeneration_ = UiServices::spriteGeneration();
}

void Image::SetSpritePath(std::string path) {
  if (path == spritePath_ && (sprite_ || path.empty())) return;
  MarkChanged();
  spritePath_ = std::move(path);
  sprite_.reset();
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
  return alpha >= 1.0f && drawColor().a >= 1.0f && whole && spritePath_.empty() && !sprite();
}

void Image::Draw(Painter& painter, const Rect& rect, float alpha) {
  Color tint = drawColor();
  tint.a *= alpha;
  if (tint.a <= 0) return;
  if (const SpritePtr& s = sprite()) {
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
      const float h = r.h * f;
      if (style_.fillOrigin == 0) r.y += r.h - h;  // from the bottom
      r.h = h;
    } else {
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

void Image::LoadProperties(const nlohmann::json& p) {
  LoadGraphicProperties(p);
  std::string path = spritePath_;
  props::Read(p, "sprite", path);
  SetSpritePath(std::move(path));
  props::ReadEnum(p, "imageType", style_.type, kTypeNames);
  props::ReadEnum(p, "fillMethod", style_.fillMethod, kFillNames);
  float amount = style_.fillAmount;
  props::Read(p, "fillAmount", amount);
  SetFillAmount(amount);
  props::Read(p, "fillOrigin", style_.fillOrigin);
  props::Read(p, "fillClockwise", style_.fillClockwise);
  props::Read(p, "preserveAspect", style_.preserveAspect);
}

nlohmann::json Image::SaveProperties() const {
  nlohmann::json p;
  SaveGraphicProperties(p);
  p["sprite"] = spritePath_;
  p["imageType"] = props::EnumName(style_.type, kTypeNames);
  p["fillMethod"] = props::EnumName(style_.fillMethod, kFillNames);
  p["fillAmount"] = style_.fillAmount;
  p["fillOrigin"] = style_.fillOrigin;
  p["fillClockwise"] = style_.fillClockwise;
  p["preserveAspect"] = style_.preserveAspect;
  return p;
}

void RawImage::LoadProperties(const nlohmann::json& p) {
  LoadGraphicProperties(p);
  std::string path = spritePath();
  props::Read(p, "texture", path);
  SetSpritePath(std::move(path));
}

nlohmann::json RawImage::SaveProperties() const {
  nlohmann::json p;
  SaveGraphicProperties(p);
  p["texture"] = spritePath();
  return p;
}

}  // namespace ui
