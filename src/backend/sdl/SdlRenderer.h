#pragma once

#include <SDL_rect.h>

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backend/Renderer.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/TextTextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace backend {

// The renderer over an SDL_Renderer, shared by the window and the headless backends: frames
// are drawn into its target, the canvas, which keeps its pixels from one frame to the next
// (the window then shows the boxes of it that changed).
class SdlRenderer : public Renderer {
 public:
  // Takes ownership of `renderer`. `fonts` must outlive this renderer; so must `canvas`, the
  // surface a software renderer draws into, when one is given.
  SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, SDL_Surface* canvas = nullptr);
  ~SdlRenderer() override;

  void BeginFrame(const ui::Color& clear) override;
  void EndFrame() override;
  void BeginUpdate() override;
  void EndUpdate(const std::vector<engine::PixelRect>& shown) override;
  void FillRect(const ui::Rect& rect, const ui::Color& color) override;
  void DrawRect(const ui::Rect& rect, const ui::Color& color, float thickness = 1.0f) override;
  void DrawSprite(const ui::Sprite& sprite, const ui::Rect& rect,
                  const ui::SpriteStyle& style) override;
  void DrawRuns(const ui::RunList& runs, float x, float baseline, float alpha = 1.0f) override;
  void PushClip(const ui::Rect& rect) override;
  void PopClip() override;
  TextCacheStats textCacheStats() const override { return text_cache_.stats(); }
  void ResetTextCacheStats() override { text_cache_.ResetStats(); }
  bool SaveScreenshot(const std::string& png_path) override;
  std::uint32_t ReadPixel(int x, int y) override;

  float MeasureWidth(std::string_view utf8, const ui::TextStyle& style) override;
  float LineHeight(int size) override;
  float Ascent(int size) override;

  // Bytes of the pictures kept scaled to the sizes they are drawn at.
  std::size_t scaledBytes() const { return scaled_bytes_; }

  SDL_Renderer* sdl() const { return renderer_.get(); }
  FontLibrary& fonts() { return fonts_; }

 protected:
  // Shows the given boxes of the finished canvas; the headless renderer has nothing to show.
  virtual void Present(const std::vector<engine::PixelRect>& /*shown*/) {}

 private:
  SDL_Texture* TextureOf(const Sprite& sprite);
  // The software renderer stretches with a slow per-pixel loop on every draw; it draws pictures
  // from copies made once at the size they are shown (smoother, too). Like the texts', a copy
  // that kIdleFrames frames did not draw is dropped: what a screen no longer shows, or a size
  // an animation passed through.
  SDL_Texture* ScaledTexture(const Sprite& sprite, int w, int h, bool sliced);
  // Counts a frame begun and drops what the caches kept for frames long past.
  void StartFrame();
  void ApplyClip();
  // The clip as whole pixels, as the renderer applies it.
  SDL_Rect ClipPixels() const;
  // A translucent fill written straight into the canvas: SDL's software renderer blends a fill
  // with a division per channel and pixel, several times slower than its picture blits; this
  // computes the same bytes from a table made once per fill. False when it cannot (no canvas
  // of its own format), and the renderer fills.
  bool BlendFill(const ui::Rect& rect, const ui::Color& color);
  bool ClippedOut() const;
  ui::Rect Fitted(const Sprite& sprite, const ui::Rect& rect, const ui::SpriteStyle& style) const;
  void DrawSliced(SDL_Texture* texture, const Sprite& sprite, const ui::Rect& rect);
  void DrawFilled(SDL_Texture* texture, const ui::Rect& rect, const ui::SpriteStyle& style);

  struct ScaledKey {
    std::uint64_t sprite;
    int w;
    int h;
    bool sliced;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    std::size_t operator()(const ScaledKey& k) const;
  };
  struct Scaled {
    ScaledKey key;
    SDL_Texture* texture;
    std::size_t bytes;
    std::uint64_t drawn;  // `frame_` when last drawn
  };
  void ClearScaled();
  void DropOldestScaled();

  std::shared_ptr<SDL_Renderer> renderer_;
  FontLibrary& fonts_;
  TextTextureCache text_cache_;
  bool software_ = false;
  SDL_Surface* canvas_ = nullptr;
  std::list<Scaled> scaled_;  // most recent first
  std::unordered_map<ScaledKey, std::list<Scaled>::iterator, ScaledKeyHash> scaled_index_;
  std::size_t scaled_bytes_ = 0;
  std::uint64_t frame_ = 0;  // frames begun
  std::vector<ui::Rect> clips_;
};

}  // namespace backend
