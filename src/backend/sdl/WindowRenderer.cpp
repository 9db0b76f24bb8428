/*
 * Shows a canvas drawn in memory in a resizable SDL window and collects the window's input.
 * Creation starts SDL's video, makes the window and builds the renderer on top of it and the
 * canvas surface. Each present maps the changed canvas boxes to window pixels, scales them into
 * the window's surface and sends only those to the display; a box covering the whole canvas
 * repaints everything. Polling keeps the input mapping at the current window size and records when
 * the picture must be shown again.
 */
#include "backend/sdl/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <stdexcept>

#include "engine/Log.h"

namespace backend {

namespace {

std::runtime_error SdlFailure(const char* what) {
  return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// A portrait window that fits the display with some room left for panels and title bars.
void DefaultSize(int& width, int& height) {
  // Half the canvas size stands when the display cannot be asked. Otherwise a usable height of
  // 1000 gives a window 900 high, if the canvas is at least that tall.
  width = Renderer::kCanvasWidth / 2;
  height = Renderer::kCanvasHeight / 2;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    height = std::min(Renderer::kCanvasHeight, usable.h * 9 / 10);
    width = height * Renderer::kCanvasWidth / Renderer::kCanvasHeight;
  }
}

// Scales the canvas into the window, one box at a time: each window pixel takes the bilinear
// mix of the canvas pixels under its centre, so a box scaled alone matches the same pixels of the
// whole canvas scaled at once (no seams where boxes meet).
class CanvasScaler {
 public:
  CanvasScaler(const SDL_Surface& canvas, const ui::Rect& view) : canvas_(canvas), view_(view) {}

  // The window pixels that show the canvas box (and the pixel around it that blends with it),
  // within the canvas's viewport.
  SDL_Rect WindowBox(const engine::PixelRect& box, int out_w, int out_h) const {
    const float sx = view_.w / static_cast<float>(canvas_.w);
    const float sy = view_.h / static_cast<float>(canvas_.h);
    // The viewport limits take in the pixels whose centres lie inside it. With a left edge at 10.6
    // the first is 11, because the centre of pixel 10, at 10.5, falls outside.
    const int vx0 = std::max(0, static_cast<int>(std::ceil(view_.x - 0.5f)));
    const int vy0 = std::max(0, static_cast<int>(std::ceil(view_.y - 0.5f)));
    const int vx1 = std::min(out_w, static_cast<int>(std::floor(view_.xMax() + 0.5f)));
    const int vy1 = std::min(out_h, static_cast<int>(std::floor(view_.yMax() + 0.5f)));
    // The box grows by one canvas pixel on each side, since window pixels there blend with it. At
    // scale 0.5 and origin 0, a box from 10 to 20 runs from floor(4.5) = 4 to ceil(10.5) = 11, the
    // end excluded.
    const int x0 = std::max(vx0, static_cast<int>(std::floor(view_.x + static_cast<float>(box.x0 - 1) * sx)));
    const int y0 = std::max(vy0, static_cast<int>(std::floor(view_.y + static_cast<float>(box.y0 - 1) * sy)));
    const int x1 = std::min(vx1, static_cast<int>(std::ceil(view_.x + static_cast<float>(box.x1 + 1) * sx)));
    const int y1 = std::min(vy1, static_cast<int>(std::ceil(view_.y + static_cast<float>(box.y1 + 1) * sy)));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }

  void Scale(SDL_Surface& out, const SDL_Rect& dst) const {
    if (dst.w <= 0 || dst.h <= 0) return;
    const bool direct = out.format->BytesPerPixel == 4 && out.format->Rmask == 0x00FF0000u &&
                        out.format->Gmask == 0x0000FF00u && out.format->Bmask == 0x000000FFu;
    if (direct) {
      ScaleInto(static_cast<Uint8*>(out.pixels) + static_cast<std::ptrdiff_t>(dst.y) * out.pitch +
                    static_cast<std::ptrdiff_t>(dst.x) * 4,
                out.pitch, dst);
      return;
    }
    // Another pixel format: scaled in the canvas's format, then converted.
    SDL_Surface* stage = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (stage == nullptr) return;
    // The stage starts at the box's corner, but dst stays in window coordinates because the taps
    // are computed from them.
    ScaleInto(static_cast<Uint8*>(stage->pixels), stage->pitch, dst);
    // The blit writes the clipped rectangle back, so it gets a copy.
    SDL_Rect to = dst;
    SDL_BlitSurface(stage, nullptr, &out, &to);
    SDL_FreeSurface(stage);
  }

 private:
  struct Tap {
    int a;       // the first canvas pixel
    int b;       // the second
    unsigned w;  // weight of the second, 0..256
  };

  // Maps a window pixel's centre back to the canvas. Pixel 3 at origin 0 and scale 0.5 gives 3.5 /
  // 0.5 - 0.5 = 6.5, so pixels 6 and 7 with weight 128. The clamp repeats the edge pixels instead
  // of reading beyond them.
  static Tap TapAt(int dst, float origin, float scale, int size) {
    float s = (static_cast<float>(dst) + 0.5f - origin) / scale - 0.5f;
    s = std::clamp(s, 0.0f, static_cast<float>(size - 1));
    const int a = static_cast<int>(s);
    const int b = std::min(a + 1, size - 1);
    return Tap{a, b, static_cast<unsigned>(std::lround((s - static_cast<float>(a)) * 256.0f))};
  }

  void ScaleInto(Uint8* first_row, int pitch, const SDL_Rect& dst) const {
    const float sx = view_.w / static_cast<float>(canvas_.w);
    const float sy = view_.h / static_cast<float>(canvas_.h);
    std::vector<Tap> columns(static_cast<std::size_t>(dst.w));
    // The columns' taps are the same for each row, so they are computed once.
    for (int i = 0; i < dst.w; ++i) columns[static_cast<std::size_t>(i)] = TapAt(dst.x + i, view_.x, sx, canvas_.w);
    const auto* pixels = static_cast<const Uint8*>(canvas_.pixels);
    for (int j = 0; j < dst.h; ++j) {
      const Tap row = TapAt(dst.y + j, view_.y, sy, canvas_.h);
      const auto* top = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(row.a) * canvas_.pitch);
      const auto* bottom = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(row.b) * canvas_.pitch);
      auto* out = reinterpret_cast<Uint32*>(first_row + static_cast<std::ptrdiff_t>(j) * pitch);
      for (int i = 0; i < dst.w; ++i) {
        const Tap& c = columns[static_cast<std::size_t>(i)];
        // Blends along both rows, then between them. Alpha is forced to opaque, so the blit from a
        // stage surface replaces what was there.
        out[i] = Mix(Mix(top[c.a], top[c.b], c.w), Mix(bottom[c.a], bottom[c.b], c.w), row.w) | 0xFF000000u;
      }
    }
  }

  // (256 - w) / 256 of p and w / 256 of q, per channel.
  static Uint32 Mix(Uint32 p, Uint32 q, unsigned w) {
    if (w == 0) return p;
    // Two channels are mixed in one word, 16 bits apart. The weights add up to 256, so a sum is at
    // most 255 * 256 = 65280 and cannot carry into its neighbour. Channels 100 and 200 with w = 64
    // give (19200 + 12800) / 256 = 125.
    const Uint32 rb = ((p & 0x00FF00FFu) * (256 - w) + (q & 0x00FF00FFu) * w) >> 8;
    const Uint32 ag = (((p >> 8) & 0x00FF00FFu) * (256 - w) + ((q >> 8) & 0x00FF00FFu) * w) >> 8;
    return (rb & 0x00FF00FFu) | ((ag & 0x00FF00FFu) << 8);
  }

  const SDL_Surface& canvas_;
  ui::Rect view_;
};

}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Create(FontLibrary& fonts,
                                                       const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("video");
  int width = options.width;
  int height = options.height;
  if (width <= 0 || height <= 0) DefaultSize(width, height);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw SdlFailure("window");
  }
  SDL_SetWindowMinimumSize(window, Renderer::kCanvasWidth / 4, Renderer::kCanvasHeight / 4);
  // The window's surface is the display's own memory (shared with the X server where it can),
  // not a texture of a graphics driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  try {
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, fonts));
  } catch (...) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw;
  }
}

// The bases are built in this order because the software renderer draws into surface_, which must
// exist first; destruction runs the other way round.
WindowRenderer::WindowRenderer(SDL_Window* window, FontLibrary& fonts)
    : WindowHolder(window), CanvasSurface(), SdlRenderer(detail::SoftwareRenderer(surface_), fonts, surface_) {
  UpdateWindowSize();
  SDL_StartTextInput();
}

WindowRenderer::~WindowRenderer() { SDL_StopTextInput(); }

namespace detail {
WindowHolder::~WindowHolder() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}
}  // namespace detail

// This size is in window units, as SDL's mouse positions are; on a high-density display it can
// differ from the surface's pixel size that Present scales to.
void WindowRenderer::UpdateWindowSize() {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  input_.SetWindowSize(w, h);
}

void WindowRenderer::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void WindowRenderer::Present(const std::vector<engine::PixelRect>& shown) {
  // Fetched anew on each call, because a resize makes the previous surface invalid.
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (out == nullptr) {
    engine::Log::Errorf("the window has no surface to show the canvas on: {}", SDL_GetError());
    return;
  }
  const ui::Rect view = CanvasMapping(out->w, out->h).viewport();
  const CanvasScaler scaler(*surface_, view);
  // Only a single box covering the whole canvas takes the full path, the one that also paints the
  // bars.
  const bool all = shown.size() == 1 && shown.front() == engine::PixelRect{0, 0, kCanvasWidth, kCanvasHeight};
  if (all) {
    // The bars beside the canvas too: the surface is new after a resize.
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    const SDL_Rect whole = scaler.WindowBox(shown.front(), out->w, out->h);
    scaler.Scale(*out, whole);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  std::vector<SDL_Rect> boxes;
  boxes.reserve(shown.size());
  for (const engine::PixelRect& box : shown) {
    // The grown boxes can overlap; the shared pixels come out the same each time, as they depend
    // only on the canvas and the viewport.
    const SDL_Rect dst = scaler.WindowBox(box, out->w, out->h);
    if (dst.w <= 0 || dst.h <= 0) continue;
    scaler.Scale(*out, dst);
    boxes.push_back(dst);
  }
  if (!boxes.empty()) SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size()));
}

void WindowRenderer::PollInput(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // The size is updated before the event is translated, so later events of the same batch
    // already use the new mapping.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      UpdateWindowSize();
    }
    // Each window event counts, focus changes and moves included. The flag stays set until
    // TakeExposed reads it.
    if (event.type == SDL_WINDOWEVENT) exposed_ = true;
    input_.Translate(event, out);
  }
}

}  // namespace backend
