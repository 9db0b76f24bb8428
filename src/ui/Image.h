#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/Graphic.h"
#include "ui/Sprite.h"

namespace ui {

// A picture (or, with no picture at all, a rectangle of its colour). The colour tints the
// picture, alpha included. A picture named by path loads through the installed sprite source;
// a path that finds nothing draws nothing (the screen shows no picture) and is tried again when
// another source is installed.
class Image : public Graphic {
 public:
  const SpritePtr& sprite();
  void SetSprite(SpritePtr sprite);
  // The resource path of the picture ("Show_Icon/frame/frame_3"); "" clears it.
  const std::string& spritePath() const { return spritePath_; }
  void SetSpritePath(std::string path);

  ImageType type() const { return style_.type; }
  void SetType(ImageType t) { Assign(style_.type, t); }
  FillMethod fillMethod() const { return style_.fillMethod; }
  void SetFillMethod(FillMethod m) { Assign(style_.fillMethod, m); }
  float fillAmount() const { return style_.fillAmount; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return style_.fillOrigin; }
  void SetFillOrigin(int origin) { Assign(style_.fillOrigin, origin); }
  bool fillClockwise() const { return style_.fillClockwise; }
  void SetFillClockwise(bool v) { Assign(style_.fillClockwise, v); }
  bool preserveAspect() const { return style_.preserveAspect; }
  void SetPreserveAspect(bool v) { Assign(style_.preserveAspect, v); }

  // Sizes the rectangle to the picture's pixel size.
  void SetNativeSize();

  void Draw(Painter& painter, const Rect& rect, float alpha) override;
  // A plain colour fill of the whole rectangle with full alpha.
  bool PaintsOpaque(float alpha) override;
  Vec2 preferredSize() override;

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<Image>& Table();

 protected:
  void Resolve();

  SpritePtr sprite_;
  std::string spritePath_;
  std::uint64_t triedGeneration_ = 0;
  SpriteStyle style_;
};

// A picture shown whole (no slicing or fill); `texture` is its resource path.
class RawImage : public Image {
 public:
  const std::string& texturePath() const { return spritePath(); }
  void SetTexturePath(std::string path) { SetSpritePath(std::move(path)); }

  void LoadProperties(const nlohmann::json& p);
  nlohmann::json SaveProperties() const;
  // The template properties, both directions (engine/Properties.h).
  static const engine::Properties<RawImage>& Table();
};

}  // namespace ui
