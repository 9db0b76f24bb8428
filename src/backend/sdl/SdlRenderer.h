#pragma once

#include <memory>
#include <vector>

#include "backend/Renderer.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/TextTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace backend {

// The renderer over an SDL_Renderer, shared by the window and the headless backends. When a
// canvas texture is given, frames are drawn into it (the window then scales it into view);
// otherwise straight into the SDL renderer's own target.
class SdlRenderer : public Renderer {
 public:
  // Takes ownership of `renderer`. `fonts` must outlive this renderer.
  SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~SdlRenderer() override;

  void BeginFrame(ui::Color clear) override;
  void EndFrame() override;
  void FillRect(const RectF& rect, ui::Color color) override;
  void DrawRect(const RectF& rect, ui::Color color, float thickness) override;
  void DrawSprite(const Sprite& sprite, const RectF& rect, const ImageStyle& style) override;
  void DrawRuns(const ui::RunList& runs, float x, float baseline, float alpha) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;
  TextCacheStats textCacheStats() const override { return text_cache_.stats(); }
  void ResetTextCacheStats() override { text_cache_.ResetStats(); }
  bool SaveScreenshot(const std::string& png_path) override;
  std::uint32_t ReadPixel(int x, int y) override;

  float MeasureWidth(std::string_view utf8, const ui::TextStyle& style) override;
  float LineHeight(int size) override;
  float Ascent(int size) override;

  SDL_Renderer* sdl() const { return renderer_.get(); }
  FontLibrary& fonts() { return fonts_; }

 protected:
  // Draw into this texture instead of the renderer's default target (window canvas).
  void SetCanvasTexture(SDL_Texture* canvas) { canvas_ = canvas; }
  // Shows the finished canvas; the headless renderer has nothing to show.
  virtual void Present() {}

 private:
  SDL_Texture* TextureOf(const Sprite& sprite);
  void ApplyClip();
  void DrawSimple(SDL_Texture* texture, const Sprite& sprite, const RectF& rect,
                  const ImageStyle& style);
  void DrawSliced(SDL_Texture* texture, const Sprite& sprite, const RectF& rect);
  void DrawFilled(SDL_Texture* texture, const RectF& rect, const ImageStyle& style);

  std::shared_ptr<SDL_Renderer> renderer_;
  FontLibrary& fonts_;
  TextTextureCache text_cache_;
  SDL_Texture* canvas_ = nullptr;
  std::vector<RectF> clips_;
};

}  // namespace backend
