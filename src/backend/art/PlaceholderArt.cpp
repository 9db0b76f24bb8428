/*
 * Draws placeholder pictures by rules on their resource paths. PlaceholderFor turns a path into a
 * spec of kind, label and number; PlaceholderArt::Draw picks a canvas size and a drawing routine
 * by the kind, and PlaceholderBorder gives the slicing margins for the same spec. The routines
 * describe shapes as distance functions in pixels, negative inside, and Canvas turns those
 * distances into soft edges and blends the paint over what is already there. The order of calls in
 * a routine is therefore the stacking order. Where a kind has no fixed colour, the hue comes from
 * a hash of the label, so a name keeps its colour from run to run.
 */
#include "backend/art/PlaceholderArt.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "backend/sdl/FontLibrary.h"
#include "ui/text/LineBreaker.h"
#include "ui/text/Utf8.h"

namespace backend {

namespace {

using ui::Color;

// The cast matters for UTF-8 names: where char is signed, a byte such as 0xE6 would be
// sign-extended to 0xFFFFFFE6 and change the hash. The hues and the map ridges depend on this
// value, so a change here recolours those pictures.
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// Takes the hue in degrees, with any sign or size, and `s` and `v` in 0..1. The double fmod brings
// negative hues round: -30 becomes 330, which is 5.5 after the division by 60. Hsv(120, 1, 1)
// gives h = 2, c = 1, x = 0 and so pure green.
Color Hsv(float h, float s, float v, float a = 1.0f) {
  h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
  // `c` is the spread between the strongest and the weakest channel, `x` the middle channel's
  // share of it, and `m` is added to all three to reach the brightness `v`.
  const float c = v * s;
  const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  // One case for each 60 degrees of the colour wheel; the default is the last one, from 300
  // degrees up.
  switch (static_cast<int>(h)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return Color{r + m, g + m, b + m, a};
}

// `t` = 0 gives `a` and `t` = 1 gives `b`. It is not clamped, so a value outside that range goes
// past the end colours, and Byte cuts the result later.
Color Mix(const Color& a, const Color& b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t};
}

// The target takes over the alpha of `c`, so lightening or darkening leaves the transparency as it
// was.
Color Lighter(const Color& c, float t) { return Mix(c, Color{1, 1, 1, c.a}, t); }
Color Darker(const Color& c, float t) { return Mix(c, Color{0, 0, 0, c.a}, t); }

// Turns the distance at a pixel's centre into an edge one pixel wide: -0.5 or less is full cover,
// 0 is half, 0.5 or more is none. A distance of -0.2 covers 0.7.
float Coverage(float sd) { return std::clamp(0.5f - sd, 0.0f, 1.0f); }

// Signed distances (negative inside) of the shapes the pictures are made of.
float RoundedBox(float px, float py, float x, float y, float w, float h, float r) {
  // `qx` and `qy` measure from the box shrunk by `r` on each side, so that adding the radius back
  // rounds the corners. In the middle of the right edge `qx` is `r` and `qy` is negative, which
  // gives r + 0 - r = 0, exactly on the outline.
  const float qx = std::fabs(px - (x + w * 0.5f)) - (w * 0.5f - r);
  const float qy = std::fabs(py - (y + h * 0.5f)) - (h * 0.5f - r);
  const float ox = std::max(qx, 0.0f);
  const float oy = std::max(qy, 0.0f);
  // The root counts outside the shrunk box and forms the corner arcs; the min term counts inside
  // it, where the root is zero.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float px, float py, float cx, float cy, float r) {
  return std::hypot(px - cx, py - cy) - r;
}

// A line from (ax, ay) to (bx, by), `r` wide on each side.
float Segment(float px, float py, float ax, float ay, float bx, float by, float r) {
  const float dx = bx - ax;
  const float dy = by - ay;
  // The nearest point of the line as a fraction of its length. The clamp stops it at the ends,
  // which gives round caps. The two ends must differ, or this divides zero by zero.
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + dx * t), py - (ay + dy * t)) - r;
}

// `a` is half the width and `b` half the height. Dividing by the hypotenuse turns the value into
// pixels from the edge, so that Coverage and outline widths work here too; at (cx + a, cy) it is
// 0.
float Diamond(float px, float py, float cx, float cy, float a, float b) {
  return (std::fabs(px - cx) * b + std::fabs(py - cy) * a - a * b) / std::hypot(a, b);
}

// std::lround of a value in 0..255: a float plus one half is exact in double, so its floor is
// the rounding half away from zero without the library call (an icon rounds 50k channels).
std::uint8_t Round255(float v) { return static_cast<std::uint8_t>(static_cast<double>(v) + 0.5); }

// The clamp has to come before the conversion, since Round255 expects at most 255. A channel of
// 0.5 becomes 127.5 and then 128.
std::uint8_t Byte(float v) { return Round255(std::clamp(v, 0.0f, 1.0f) * 255); }

// A paint whose colour changes only from row to row (a vertical gradient): asked once a row.
template <class F>
struct RowPaint {
  F colour;  // of the row's centre
};
// Lets a routine write RowPaint{lambda} and have F deduced, as the type of a lambda has no name to
// spell out.
template <class F>
RowPaint(F) -> RowPaint<F>;
// Tells Canvas at compile time whether a paint is a RowPaint of some callable or a callable asked
// for each pixel.
template <class T>
struct IsRowPaint : std::false_type {};
template <class F>
struct IsRowPaint<RowPaint<F>> : std::true_type {};

// An RGBA32 surface painted with straight-alpha "over" compositing.
class Canvas {
 public:
  // Check ok() before anything else: when the surface could not be created, w(), h() and the
  // drawing calls would go through a null pointer. The fill with zero makes the canvas fully
  // transparent, so what no shape covers stays see-through.
  Canvas(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (surface_ != nullptr) SDL_FillRect(surface_, nullptr, 0);
  }
  ~Canvas() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  bool ok() const { return surface_ != nullptr; }
  int w() const { return surface_->w; }
  int h() const { return surface_->h; }
  // Hands the surface to the caller, who must free it. The pointer is cleared so that the
  // destructor does not free it as well; the canvas cannot be drawn on after this.
  SDL_Surface* Release() {
    SDL_Surface* s = surface_;
    surface_ = nullptr;
    return s;
  }

  // A colour with the bytes it leaves where it covers a pixel fully.
  struct Ink {
    // Converts the channels once, so that large covered areas copy four bytes instead of
    // converting each pixel. The stored alpha is 255 whatever c.a is, because the bytes are used
    // only where the paint is fully opaque.
    explicit Ink(const Color& c) : colour(c), opaque{Byte(c.r), Byte(c.g), Byte(c.b), 255} {}
    Color colour;
    std::array<std::uint8_t, 4> opaque;
  };

  void Blend(int x, int y, const Color& c, float coverage) { Blend(x, y, Ink(c), coverage); }

  // Does not check (x, y) against the canvas: ForEachPixel stays inside by its loops and Glyphs
  // clips before calling.
  void Blend(int x, int y, const Ink& ink, float coverage) {
    const Color& c = ink.colour;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    // Rows lie `pitch` bytes apart, which can be more than four bytes times the width.
    auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    if (a >= 1.0f) {
      // Opaque over anything is the source itself: the same bytes as the general blend below.
      std::copy(ink.opaque.begin(), ink.opaque.end(), p);
      return;
    }
    const float da = p[3] / 255.0f;
    // `out_a` is at least `a`, which is above zero here, so the division below is defined. Over an
    // empty pixel the source colour stays unchanged and only the alpha is reduced; half-covering
    // white over opaque black gives 0.5, stored as 128.
    const float out_a = a + da * (1 - a);
    auto channel = [&](int i, float src) {
      const float dst = p[i] / 255.0f;
      const float v = (src * a + dst * da * (1 - a)) / out_a;
      p[i] = Byte(v);
    };
    channel(0, c.r);
    channel(1, c.g);
    channel(2, c.b);
    p[3] = Round255(out_a * 255);
  }

  // Paints every pixel with the shape's coverage and the colour at that pixel: a Color, a
  // RowPaint (a callable of the row's centre, asked once a row) or a callable of the pixel's
  // centre. Templates, not std::function: an icon is 16k pixels.
  template <class Shape, class Paint>
  void Fill(const Shape& shape, const Paint& paint) {
    // A plain colour is turned into an Ink once and the function calls itself; the second call has
    // Ink as its paint and takes the other branch.
    if constexpr (std::is_same_v<Paint, Color>) {
      Fill(shape, Ink(paint));
    } else {
      ForEachPixel([&](int x, int y, float px, float py, const Ink& row) {
        Put(x, y, px, py, row, paint, Coverage(shape(px, py)));
      }, paint);
    }
  }
  // An outline `t` pixels wide just inside the shape's edge.
  template <class Shape>
  void Stroke(const Shape& shape, float t, const Color& color) {
    // The outline is itself a shape, made by folding the distance around a band, so it goes
    // through the same fill as others.
    Fill([&](float px, float py) { return StrokeDistance(shape(px, py), t); }, color);
  }
  // Fill(shape, paint) then Stroke(shape, t, color) in one pass: each pixel takes both in that
  // order, as the two passes give it, with the shape's distance worked out once.
  template <class Shape, class Paint>
  void FillAndStroke(const Shape& shape, const Paint& paint, float t, const Color& color) {
    if constexpr (std::is_same_v<Paint, Color>) {
      FillAndStroke(shape, Ink(paint), t, color);
    } else {
      // `stroke` is passed as the paint in the second Put, which then ignores `row`, although the
      // fill may have used it for the same pixel.
      const Ink stroke(color);
      ForEachPixel([&](int x, int y, float px, float py, const Ink& row) {
        const float sd = shape(px, py);
        Put(x, y, px, py, row, paint, Coverage(sd));
        Put(x, y, px, py, row, stroke, Coverage(StrokeDistance(sd, t)));
      }, paint);
    }
  }

  // Text centred on (cx, cy), shrunk to fit `max_width`, with a soft shadow.
  void Text(FontLibrary& fonts, std::string_view text, int size, float cx, float cy,
            float max_width, const Color& color, bool shadow = true) {
    // Text is optional decoration: with an empty string, no font or a failed rendering, the method
    // returns and leaves the picture without it.
    if (text.empty()) return;
    TTF_Font* font = fonts.Get(size, true, false);
    if (font == nullptr) return;
    // A string_view need not end in a zero byte, and the renderer takes a C string.
    const std::string owned(text);
    // The rendered line is as wide as TTF_SizeUTF8 measures it, so it is measured by rendering.
    SDL_Surface* glyphs = RenderGlyphs(font, owned);
    if (glyphs == nullptr) return;
    const int tw = glyphs->w;
    if (tw > max_width && tw > 0) {
      SDL_FreeSurface(glyphs);
      size = std::max(8, static_cast<int>(size * max_width / static_cast<float>(tw)));
      font = fonts.Get(size, true, false);
      if (font == nullptr) return;
      glyphs = RenderGlyphs(font, owned);
      if (glyphs == nullptr) return;
    }
    // The shadow is the same white glyphs, blended in its own colour.
    if (shadow) Glyphs(glyphs, cx + size * 0.05f, cy + size * 0.06f, Color{0, 0, 0, 0.55f});
    // Comes after the shadow so that the text lies on top of it.
    Glyphs(glyphs, cx, cy, color);
    SDL_FreeSurface(glyphs);
  }

  // FillAndStroke of a convex shape (a rounded box) under a row paint. Where a row lies deep
  // inside the shape the fill covers each pixel fully and the outline not at all, so those pixels
  // take the row's opaque bytes without their distance worked out; the shape being convex, the
  // deep part of a row is the one run between its first and last deep pixel.
  template <class Shape, class F>
  void FillAndStrokeConvex(const Shape& shape, const RowPaint<F>& paint, float t, const Color& color) {
    // The shape must be convex at its deep part too: with a ring, the run between the first and
    // last deep pixel would paint over the hole.
    const Ink stroke(color);
    // With t = 3 the limit is -3.51. There the fill's coverage is clamped to 1, and the outline's
    // distance is 3.51 - 3 = 0.51, which covers nothing.
    const float deep = -(t + 0.5f) - 0.01f;  // both edges' depth, with room for rounding
    for (int y = 0; y < h(); ++y) {
      const float py = y + 0.5f;
      const Ink row(paint.colour(py));
      // Paints one pixel the full way, fill first and outline over it, and returns the distance so
      // that the scans below know when to stop.
      auto pixel = [&](int x) {
        const float px = x + 0.5f;
        const float sd = shape(px, py);
        Put(x, y, px, py, row, paint, Coverage(sd));
        Put(x, y, px, py, row, stroke, Coverage(StrokeDistance(sd, t)));
        return sd;
      };
      // A translucent row has to be blended with what lies under it, so the shortcut of copying
      // bytes does not apply and each pixel is worked out.
      if (row.colour.a < 1.0f) {
        for (int x = 0; x < w(); ++x) pixel(x);
        continue;
      }
      int left = 0;
      while (left < w() && pixel(left) > deep) ++left;
      // No deep pixel in this row: the scan from the left has already painted all of it, and a
      // second scan would blend the soft edges twice.
      if (left == w()) continue;
      // Scans inwards from the other side. The bound `right > left` keeps it from painting the
      // pixel at `left` again.
      int right = w() - 1;
      while (right > left && pixel(right) > deep) --right;
      auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
      // Both ends of the run were painted by the scans, so only the pixels strictly between them
      // are copied. When `left` and `right` meet, there is nothing to copy.
      for (int x = left + 1; x < right; ++x) std::copy(row.opaque.begin(), row.opaque.end(), p + x * 4);
    }
  }

 private:
  // Negative only where `sd` lies between -t and 0. With t = 4, a depth of -2 gives -2, inside the
  // band; a depth of -6 gives 2, beyond its inner edge.
  static float StrokeDistance(float sd, float t) { return std::max(sd, -sd - t); }

  // Calls each(x, y, px, py, row) for every pixel, row being the ink of a RowPaint's row (unused
  // for other paints).
  template <class Each, class Paint>
  void ForEachPixel(const Each& each, const Paint& paint) {
    Ink row(Color{});
    for (int y = 0; y < h(); ++y) {
      const float py = y + 0.5f;
      if constexpr (IsRowPaint<Paint>::value) row = Ink(paint.colour(py));
      // Shapes and paints are sampled at pixel centres, hence the half.
      for (int x = 0; x < w(); ++x) each(x, y, x + 0.5f, py, row);
    }
  }

  // A Color paint comes as its Ink, made once per pass.
  template <class Paint>
  void Put(int x, int y, float px, float py, const Ink& row, const Paint& paint, float cover) {
    // Returns before the paint is asked, so a per-pixel colour is computed only where the shape
    // shows.
    if (cover <= 0) return;
    if constexpr (std::is_same_v<Paint, Ink>) {
      Blend(x, y, paint, cover);
    } else if constexpr (IsRowPaint<Paint>::value) {
      Blend(x, y, row, cover);
    } else {
      Blend(x, y, paint(px, py), cover);
    }
  }

  // The white glyphs of a text in RGBA (only their alpha is used), or null.
  static SDL_Surface* RenderGlyphs(TTF_Font* font, const std::string& text) {
    // Drawn in white because the colour comes later from Glyphs, which lets one rendering serve
    // both the shadow and the text.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return nullptr;
    // RGBA32 puts the alpha in the fourth byte on any byte order, which is where Glyphs reads it.
    // The conversion can fail and return null; the source is freed in both cases.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    return rgba;
  }

  void Glyphs(const SDL_Surface* rgba, float cx, float cy, const Color& color) {
    // Centre the ink itself: line boxes of CJK fonts sit the glyphs above their middle.
    int ink_x0 = rgba->w, ink_y0 = rgba->h, ink_x1 = -1, ink_y1 = -1;
    // Finds the smallest box around pixels with some alpha. The bounds start inside out, so a text
    // of blanks leaves `ink_x1` at -1 and nothing is drawn.
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        if (row[x * 4 + 3] == 0) continue;
        ink_x0 = std::min(ink_x0, x);
        ink_x1 = std::max(ink_x1, x);
        ink_y0 = std::min(ink_y0, y);
        ink_y1 = std::max(ink_y1, y);
      }
    }
    if (ink_x1 >= 0) {
      const Ink ink(color);
      // The last ink column is inclusive, hence the + 1. Ink in columns 10 to 19 has its middle at
      // 15; centred on 64 it moves by 49 and lands in columns 59 to 68.
      const int dx = static_cast<int>(std::lround(cx - (ink_x0 + ink_x1 + 1) * 0.5f));
      const int dy = static_cast<int>(std::lround(cy - (ink_y0 + ink_y1 + 1) * 0.5f));
      for (int y = ink_y0; y <= ink_y1; ++y) {
        const int ty = y + dy;
        // Blend has no bounds check, so rows and columns that fall outside the canvas are skipped
        // here.
        if (ty < 0 || ty >= h()) continue;
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = ink_x0; x <= ink_x1; ++x) {
          const int tx = x + dx;
          if (tx < 0 || tx >= w()) continue;
          const float cover = row[x * 4 + 3] / 255.0f;
          if (cover > 0) Blend(tx, ty, ink, cover);
        }
      }
    }
  }

  // Owned by the canvas until Release; null after a failed creation or a release.
  SDL_Surface* surface_;
};

// `name` is the label as it stands in the path after its prefix, `glyph` the character struck on
// the coin, and `rgb` the coin's colour as 0xRRGGBB.
struct Currency {
  std::string_view name;
  std::string_view glyph;
  std::uint32_t rgb;
};

// The currencies and counters the screens show as icons.
constexpr std::array<Currency, 10> kCurrencies{{
    {"金币", "金", 0xF2B233},
    {"元宝", "元", 0xE8742A},
    {"银币", "银", 0xB8C4CE},
    {"战功", "功", 0xC0392B},
    {"Boss点", "功", 0xC0392B},
    {"金条", "条", 0xE0B030},
    {"体力", "体", 0x4CAF50},
    {"经验", "经", 0x3F8FD8},
    {"钻石", "钻", 0x5AC8FA},
    {"积分", "积", 0x9B59B6},
}};

// Matches the whole name and returns a pointer into the constant table, or null. PlaceholderFor
// uses it to choose between coin and item tile, and Draw to get the glyph and colour, so a new row
// here changes both.
const Currency* FindCurrency(std::string_view name) {
  for (const auto& c : kCurrencies) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Quality colours: wood, bronze, silver, gold, dark gold, epic, peerless epic, myth.
constexpr std::array<std::uint32_t, 8> kQualityColors{
    0x9C6B3C, 0x3FAE6A, 0x4A90E2, 0xF5C518, 0xC8860B, 0xA335EE, 0xFF7A00, 0xE8213A};

std::string_view StripPrefix(std::string_view s, std::string_view prefix) {
  return s.starts_with(prefix) ? s.substr(prefix.size()) : s;
}

// Strips only when something is left over, so a name that consists of just the suffix keeps its
// text and still gives a label.
std::string_view StripSuffix(std::string_view s, std::string_view suffix) {
  return s.size() > suffix.size() && s.ends_with(suffix) ? s.substr(0, s.size() - suffix.size()) : s;
}

// "frame_7" gives 7 and "Character_VIPIcon_10" gives 10; a name that does not end in a digit gives
// the fallback.
int TrailingNumber(std::string_view s, int fallback) {
  std::size_t i = s.size();
  while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
  if (i == s.size()) return fallback;
  int value = 0;
  // Reads at most six digits, from the front of the run, so the value stays below a million and
  // cannot overflow an int.
  for (std::size_t k = i; k < s.size() && k < i + 6; ++k) value = value * 10 + (s[k] - '0');
  return value;
}

// The characters are tried before the number, so "法师" gives 2 by its character and "type3" gives 3
// by its digit. 0 means no class, which PlaceholderFor turns into a monster badge.
int ClassOf(std::string_view label) {
  if (label.find("战") != std::string_view::npos) return 1;
  if (label.find("法") != std::string_view::npos) return 2;
  if (label.find("道") != std::string_view::npos) return 3;
  const int n = TrailingNumber(label, 0);
  return n >= 1 && n <= 3 ? n : 0;
}

// Takes the size from the width alone, so it needs a square canvas, as do the other routines that
// work with a single `s`.
void DrawItemTile(Canvas& c, FontLibrary& fonts, const Color& base, std::string_view label) {
  const float s = static_cast<float>(c.w());
  auto box = [s](float px, float py) { return RoundedBox(px, py, 4, 4, s - 8, s - 8, s * 0.16f); };
  c.FillAndStrokeConvex(box, RowPaint{[&](float py) { return Mix(Lighter(base, 0.25f), Darker(base, 0.35f), py / s); }}, 3,
                  Lighter(base, 0.5f).WithAlpha(0.9f));
  // The label is cut down to one character or two Latin letters, so the text is large enough to
  // read on a small tile.
  c.Text(fonts, PlaceholderLabel(label), static_cast<int>(s * 0.5f), s * 0.5f, s * 0.5f, s * 0.8f,
         ui::colors::kWhite);
}

void DrawCoin(Canvas& c, FontLibrary& fonts, const Color& base, std::string_view glyph) {
  const float s = static_cast<float>(c.w());
  const float r = s * 0.44f;
  auto disc = [&](float px, float py) { return Circle(px, py, s * 0.5f, s * 0.5f, r); };
  c.FillAndStroke(disc, [&](float px, float py) {
    // Runs along the diagonal, from 0 at the top left corner to 1 at the bottom right, so the coin
    // looks lit from the top left.
    const float t = ((px + py) / (2 * s));
    return Mix(Lighter(base, 0.45f), Darker(base, 0.25f), t);
  }, s * 0.06f, Darker(base, 0.35f));
  // A thin bright ring at 78 percent of the radius, drawn over the fill and under the glyph,
  // stands for the raised rim.
  c.Stroke([&](float px, float py) { return Circle(px, py, s * 0.5f, s * 0.5f, r * 0.78f); }, 2,
           Lighter(base, 0.55f).WithAlpha(0.8f));
  c.Text(fonts, glyph, static_cast<int>(s * 0.46f), s * 0.5f, s * 0.5f, s * 0.7f,
         Darker(base, 0.6f), false);
}

// Draws outlines and studs only, so the middle stays transparent and the item under the frame
// shows through.
void DrawFrame(Canvas& c, int quality) {
  const float s = static_cast<float>(c.w());
  const Color color = QualityColor(quality);
  auto box = [s](float px, float py) { return RoundedBox(px, py, 2, 2, s - 4, s - 4, s * 0.14f); };
  c.Stroke(box, s * 0.07f, color);
  c.Stroke([s](float px, float py) {
    return RoundedBox(px, py, s * 0.08f, s * 0.08f, s * 0.84f, s * 0.84f, s * 0.09f);
  }, 2, Lighter(color, 0.6f).WithAlpha(0.7f));
  // Small studs mark the corners, more of them for the better qualities.
  const float inset = s * 0.1f;
  const std::array<std::pair<float, float>, 4> corners{
      {{inset, inset}, {s - inset, inset}, {inset, s - inset}, {s - inset, s - inset}}};
  // Qualities 0 and 1 get no studs, 2 and 3 get two, and 4 and above get four. The corner table
  // starts with the two upper corners, so a pair of studs sits at the top.
  const int studs = std::clamp(quality >= 4 ? 4 : quality >= 2 ? 2 : 0, 0, 4);
  for (int i = 0; i < studs; ++i) {
    const float cx = corners[static_cast<std::size_t>(i)].first;
    const float cy = corners[static_cast<std::size_t>(i)].second;
    c.Fill([cx, cy, s](float px, float py) { return Circle(px, py, cx, cy, s * 0.04f); },
           Lighter(color, 0.4f));
  }
}

void DrawBadge(Canvas& c, FontLibrary& fonts, const Color& base, std::string_view glyph,
               bool spiky) {
  const float s = static_cast<float>(c.w());
  const float cx = s * 0.5f;
  const float r = s * 0.43f;
  auto shape = [&](float px, float py) {
    float d = Circle(px, py, cx, cx, r);
    if (spiky) {
      const float angle = std::atan2(py - cx, px - cx);
      // Lowering the distance pushes the edge outwards. The cosine peaks eight times round the
      // circle, which makes eight spikes, and the max with 0 leaves the plain circle between them.
      // On 128 pixels the radius of 55.04 grows by at most 5.12 to 60.16, which still fits in the
      // half width of 64.
      d -= std::max(0.0f, std::cos(angle * 8)) * s * 0.04f;
    }
    return d;
  };
  c.FillAndStroke(shape, [&](float px, float py) {
    // Distance from a point up and to the left of the centre, so the lightest spot sits there; the
    // factor 1.4 with its cap reaches the darkest tone before the far edge.
    const float t = std::hypot(px - cx * 0.8f, py - cx * 0.7f) / s;
    return Mix(Lighter(base, 0.2f), Darker(base, 0.5f), std::min(1.0f, t * 1.4f));
  }, s * 0.05f, Lighter(base, 0.45f));
  c.Text(fonts, glyph, static_cast<int>(s * 0.5f), cx, cx, s * 0.7f, ui::colors::kWhite);
}

void DrawMap(Canvas& c, FontLibrary& fonts, std::string_view name) {
  const float w = static_cast<float>(c.w());
  const float h = static_cast<float>(c.h());
  // The hue depends only on the name, and the sky and the hills are offset from it, so each region
  // keeps a matching set of colours.
  const float hue = static_cast<float>(Fnv1a(name) % 360);
  const Color sky_top = Hsv(hue, 0.45f, 0.55f);
  const Color sky_low = Hsv(hue + 30, 0.25f, 0.9f);
  // A distance of -1 at each point means full cover, so the sky fills the whole canvas.
  c.Fill([](float, float) { return -1.0f; }, RowPaint{[&](float py) { return Mix(sky_top, sky_low, py / h); }});
  // Works from back to front: each layer starts lower (0.55, 0.68, 0.81 of the height), is flatter
  // and darker, and covers part of the one before it.
  for (int layer = 0; layer < 3; ++layer) {
    const float base_y = h * (0.55f + layer * 0.13f);
    const float amp = h * (0.12f - layer * 0.025f);
    const float freq = 2.0f + layer * 1.3f;
    // Each layer takes the hash shifted by 5 more bits; the remainder gives 0 to 6.27, about one
    // full turn in radians, so the ridges of a map do not run in step.
    const float phase = static_cast<float>((Fnv1a(name) >> (layer * 5)) % 628) / 100.0f;
    const Color ground = Hsv(hue + 120 + layer * 15, 0.45f, 0.45f - layer * 0.1f);
    c.Fill([&](float px, float py) {
      // Two sine waves make the ridge less regular. In the first layer the main one completes one
      // wave over the width, and the second is faster with 40 percent of the height.
      const float ridge = base_y - amp * std::sin(px / w * freq * 3.14159f + phase) -
                          amp * 0.4f * std::sin(px / w * freq * 7.1f + phase * 2);
      // Negative below the ridge line. This is the vertical distance, not the shortest one, which
      // is close enough for a soft edge on gentle slopes.
      return ridge - py;
    }, ground);
  }
  c.Text(fonts, name, static_cast<int>(h * 0.22f), w * 0.5f, h * 0.82f, w * 0.9f,
         ui::colors::kWhite);
}

void DrawButton(Canvas& c, FontLibrary&, std::string_view variant) {
  const float w = static_cast<float>(c.w());
  const float h = static_cast<float>(c.h());
  // Yellow is the starting colour, so it also serves a variant that names none of the colours
  // below.
  Color base = Color::FromRgb24(0xE0A82E);
  if (variant.find("blue") != std::string_view::npos) base = Color::FromRgb24(0x3A7BD5);
  if (variant.find("red") != std::string_view::npos) base = Color::FromRgb24(0xC8453B);
  if (variant.find("green") != std::string_view::npos) base = Color::FromRgb24(0x3FA652);
  if (variant.find("grey") != std::string_view::npos) base = Color::FromRgb24(0x7D8590);
  // With the inset of 2 and the radius of 18 the corner ends 20 pixels in, inside the 24 pixel
  // margin of PlaceholderBorder. Keep the two in step, or slicing would stretch the corners.
  auto box = [&](float px, float py) { return RoundedBox(px, py, 2, 2, w - 4, h - 4, 18); };
  c.FillAndStrokeConvex(box, RowPaint{[&](float py) { return Mix(Lighter(base, 0.3f), Darker(base, 0.2f), py / h); }}, 3,
                  Darker(base, 0.45f));
  c.Stroke([&](float px, float py) { return RoundedBox(px, py, 6, 6, w - 12, h - 12, 14); }, 2,
           Lighter(base, 0.55f).WithAlpha(0.6f));
}

void DrawPanel(Canvas& c, std::string_view variant) {
  const float w = static_cast<float>(c.w());
  const float h = static_cast<float>(c.h());
  // Opaque, so nothing of the screen underneath shows through a panel.
  Color fill = Color{0.10f, 0.11f, 0.16f, 1.0f};
  // The starting fill and edge are those of the dark panel. The title variant below replaces only
  // the fill and keeps this edge.
  Color edge = Color::FromRgb24(0xB8925A);
  if (variant.find("light") != std::string_view::npos) {
    fill = Color{0.93f, 0.88f, 0.78f, 1.0f};
    edge = Color::FromRgb24(0x8A6A3A);
  } else if (variant.find("cell") != std::string_view::npos) {
    fill = Color{0.18f, 0.19f, 0.25f, 1.0f};
    edge = Color::FromRgb24(0x5A6275);
  } else if (variant.find("title") != std::string_view::npos) {
    fill = Color{0.35f, 0.20f, 0.12f, 1.0f};
  }
  // The corners end 22 pixels in, and so do those of the inner line below (9 + 13), which keeps
  // both inside the 32 pixel margin of PlaceholderBorder.
  auto box = [&](float px, float py) { return RoundedBox(px, py, 2, 2, w - 4, h - 4, 20); };
  c.FillAndStrokeConvex(box, RowPaint{[&](float py) { return Mix(Lighter(fill, 0.08f), fill, py / h); }}, 4, edge);
  c.Stroke([&](float px, float py) { return RoundedBox(px, py, 9, 9, w - 18, h - 18, 13); }, 1.5f,
           edge.WithAlpha(0.5f));
}

void DrawGem(Canvas& c, FontLibrary& fonts, int level) {
  const float s = static_cast<float>(c.w());
  // On 128 pixels the diamond is 92.16 wide and 115.2 high, so its upper tip is 6.4 pixels from
  // the edge.
  auto shape = [s](float px, float py) { return Diamond(px, py, s * 0.5f, s * 0.5f, s * 0.36f, s * 0.45f); };
  c.FillAndStroke(shape, [s](float px, float py) {
    // 0 at the bottom left corner and 1 at the top right, so the stone turns from white to light
    // grey along that diagonal.
    const float t = std::clamp((px - py) / s * 0.5f + 0.5f, 0.0f, 1.0f);
    return Mix(Color{1, 1, 1, 1}, Color{0.7f, 0.7f, 0.75f, 1}, t);
  }, 3, Color{0.45f, 0.45f, 0.5f, 1});
  c.Text(fonts, std::to_string(level), static_cast<int>(s * 0.34f), s * 0.5f, s * 0.52f, s * 0.5f,
         Color{0.25f, 0.25f, 0.3f, 1}, false);
}

void DrawVip(Canvas& c, FontLibrary& fonts, int level) {
  const float s = static_cast<float>(c.w());
  const Color gold = Color::FromRgb24(0xF2B233);
  // The plate spans 0.22 to 0.78 of the height, and as the gradient is measured over the whole
  // canvas, only that middle part of it shows.
  auto box = [s](float px, float py) { return RoundedBox(px, py, 4, s * 0.22f, s - 8, s * 0.56f, s * 0.2f); };
  c.FillAndStrokeConvex(box, RowPaint{[&](float py) { return Mix(Lighter(gold, 0.4f), Darker(gold, 0.3f), py / s); }}, 3,
                  Darker(gold, 0.5f));
  c.Text(fonts, "V" + std::to_string(level), static_cast<int>(s * 0.38f), s * 0.5f, s * 0.5f,
         s * 0.85f, Color::FromRgb24(0x7A2E00), false);
}

}  // namespace

ui::Color QualityColor(int quality) {
  // Qualities count from 1, the table from 0. A value outside 1 to 8, such as frame 0, gets a
  // neutral grey.
  if (quality < 1 || quality > static_cast<int>(kQualityColors.size())) {
    return Color::FromRgb24(0x8A8F98);
  }
  return Color::FromRgb24(kQualityColors[static_cast<std::size_t>(quality - 1)]);
}

// Picks what fits on an icon: the first non-ASCII character, or up to two letters or digits. "新手村"
// gives "新", "Boss点" gives "Bo", and "--" gives "?".
std::string PlaceholderLabel(std::string_view name) {
  std::size_t pos = 0;
  std::string latin;
  while (pos < name.size()) {
    const std::size_t start = pos;
    const char32_t c = ui::DecodeUtf8At(name, pos);
    // Bytes that do not decode come back as the replacement character and are treated like
    // punctuation. A wide character after a Latin letter ends the label, so the two kinds are not
    // mixed.
    if (c >= 0x80 && c != ui::kReplacementChar) {
      if (!latin.empty()) break;
      return std::string(name.substr(start, pos - start));
    }
    const bool word = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (word) {
      latin.push_back(static_cast<char>(c));
      if (latin.size() == 2) break;
    } else if (!latin.empty()) {
      // Punctuation before the first letter is skipped, while punctuation after it ends the label.
      break;
    }
  }
  return latin.empty() ? std::string("?") : latin;
}

// The first matching branch decides the kind. "Show_Icon/icon/show_zeph_金币" has the folder
// "Show_Icon/icon/", loses its prefix, is found among the currencies and becomes a CurrencyIcon
// labelled "金币".
std::optional<PlaceholderSpec> PlaceholderFor(std::string_view path) {
  static constexpr std::array<std::string_view, 9> kRoots{
      "Show_Icon/", "Show/",  "AAANew/", "icon/",          "kestrunvale/",
      "PanelPrefab/", "skill/", "UIKit/", "ResourcesBagImg/"};
  // Only paths under these roots get a placeholder; for others the result is empty, and the caller
  // decides what that means.
  if (std::none_of(kRoots.begin(), kRoots.end(), [&](auto root) { return path.starts_with(root); })) {
    return std::nullopt;
  }
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::string_view folder = path.substr(0, slash == std::string_view::npos ? 0 : slash + 1);
  PlaceholderSpec spec;
  // The file name is the default label; the branches below replace it where a prefix or suffix
  // would spoil the hash or the text.
  spec.label = std::string(name);
  if (path.starts_with("Show_Icon/frame/")) {
    spec.kind = PlaceholderKind::QualityFrame;
    spec.number = TrailingNumber(name, 1);
  } else if (folder == "Show_Icon/icon/" || folder == "icon/") {
    const std::string_view item = StripPrefix(name, "show_zeph_");
    spec.label = std::string(item);
    spec.kind = FindCurrency(item) != nullptr ? PlaceholderKind::CurrencyIcon
                                              : PlaceholderKind::ItemIcon;
  } else if (path.starts_with("Show_Icon/Show_Monster/")) {
    spec.kind = PlaceholderKind::MonsterBadge;
  } else if (path.starts_with("Show_Icon/BattlePlayer/") || path.starts_with("Show/HeroStages/") ||
             path.starts_with("AAANew/Panels/Bag/type")) {
    spec.number = ClassOf(name);
    // A name without a recognisable class still gets a picture, but as a monster badge.
    spec.kind = spec.number != 0 ? PlaceholderKind::ClassBadge : PlaceholderKind::MonsterBadge;
  } else if (path.starts_with("Show_Icon/Show_Map/") || path.starts_with("AAANew/Panels/Map/") ||
             path.starts_with("Show/HideMapSelectPanels/Bg/")) {
    spec.kind = PlaceholderKind::MapBackground;
    // A sign's picture ("鼠图标") shows the sign, not the word for a picture.
    spec.label = std::string(StripSuffix(StripPrefix(name, "maplist_"), "图标"));
  } else if (path.starts_with("Show_Icon/Show_Skill/") || path.starts_with("AAANew/Skill/") ||
             path.starts_with("skill/")) {
    spec.kind = PlaceholderKind::SkillIcon;
    spec.label = std::string(StripPrefix(name, "skill_"));
  } else if (path.starts_with("Show/bullet/bullet-")) {
    spec.kind = PlaceholderKind::SoulArrow;
    spec.number = TrailingNumber(name, 1);
  } else if (path.starts_with("Show/VIPIcon/")) {
    spec.kind = PlaceholderKind::VipBadge;
    spec.number = TrailingNumber(name, 0);
  } else if (path.starts_with("Show_Icon/gem/")) {
    spec.kind = PlaceholderKind::Gem;
    spec.number = TrailingNumber(StripPrefix(name, "gem00"), 1);
  } else if (folder == "ResourcesBagImg/") {
    // The counters of the main menu's resource bar.
    spec.kind = FindCurrency(name) != nullptr ? PlaceholderKind::CurrencyIcon : PlaceholderKind::Portrait;
  } else if (path.starts_with("UIKit/mark_")) {
    spec.kind = PlaceholderKind::Mark;
    // DrawMark compares this label as a whole, so the prefix has to go. Buttons and panels keep
    // the full name, because their routines only search it for a word.
    spec.label = std::string(StripPrefix(name, "mark_"));
  } else if (path.starts_with("UIKit/button")) {
    spec.kind = PlaceholderKind::Button;
  } else if (path.starts_with("UIKit/panel")) {
    spec.kind = PlaceholderKind::Panel;
  } else {
    // Anything else under a known root, such as the zodiac pictures, becomes a pale tile with its
    // first character.
    spec.kind = PlaceholderKind::Generic;
    spec.label = std::string(StripSuffix(name, "图标"));
    for (std::string_view prefix : {"Pet00", "wing00", "Animal00", "ShowWorldBoss00"}) {
      // The length check keeps the label from becoming empty when the name is just the prefix.
      // "Pet0012" gets the label "12".
      if (name.starts_with(prefix) && name.size() > prefix.size()) {
        spec.label = std::string(name.substr(prefix.size()));
      }
    }
  }
  return spec;
}

// The margins must contain the rounded corners and inner lines that DrawButton and DrawPanel
// paint. On a button 160 by 64 they leave a middle of 112 by 16 to stretch.
SpriteBorder PlaceholderBorder(const PlaceholderSpec& spec) {
  switch (spec.kind) {
    case PlaceholderKind::Button:
      return SpriteBorder{24, 24, 24, 24};
    case PlaceholderKind::Panel:
      return SpriteBorder{32, 32, 32, 32};
    default:
      return SpriteBorder{};
  }
}

// Signs a player reads at a glance on a cell: they sit in a corner over the item's letter.
void DrawMark(Canvas& c, std::string_view kind) {
  const float s = static_cast<float>(c.w());
  // Each sign is first painted a little larger in this dark tone, except the tick on its disc, so
  // that it stands out on any item colour.
  const Color ink{0.08f, 0.08f, 0.1f, 0.9f};
  if (kind == "lock") {
    const Color gold = Color::FromRgb24(0xF0C040);
    auto shackle = [s](float px, float py) {
      // The absolute value of a circle's distance is a thin ring; subtracting 0.06 of the size
      // gives it that thickness on each side.
      const float ring = std::fabs(Circle(px, py, s * 0.5f, s * 0.42f, s * 0.2f)) - s * 0.06f;
      // The larger of two distances is the overlap of two shapes, here the ring and the area above
      // the middle.
      return std::max(ring, py - s * 0.5f);  // the upper half of the ring
    };
    // The legs continue the ring from its sides at 0.3 and 0.7 and end below the top of the body,
    // so no gap shows.
    auto legs = [s](float px, float py) {
      return std::min(Segment(px, py, s * 0.3f, s * 0.42f, s * 0.3f, s * 0.55f, s * 0.06f),
                      Segment(px, py, s * 0.7f, s * 0.42f, s * 0.7f, s * 0.55f, s * 0.06f));
    };
    auto body = [s](float px, float py) { return RoundedBox(px, py, s * 0.16f, s * 0.48f, s * 0.68f, s * 0.44f, s * 0.08f); };
    // The smaller distance joins shapes, and subtracting a constant grows the result, here by 6.4
    // pixels on a canvas of 128.
    auto outline = [&](float px, float py) { return std::min({shackle(px, py), legs(px, py), body(px, py)}) - s * 0.05f; };
    c.Fill(outline, ink);
    c.Fill(shackle, Color::FromRgb24(0xD8DCE0));
    c.Fill(legs, Color::FromRgb24(0xD8DCE0));
    // Painted after the legs so that it hides their lower ends; the keyhole has to follow.
    c.Fill(body, RowPaint{[&](float py) { return Mix(Lighter(gold, 0.3f), Darker(gold, 0.3f), py / s); }});
    c.Fill([s](float px, float py) { return Circle(px, py, s * 0.5f, s * 0.66f, s * 0.07f); }, ink);
    c.Fill([s](float px, float py) { return Segment(px, py, s * 0.5f, s * 0.66f, s * 0.5f, s * 0.8f, s * 0.035f); }, ink);
  } else if (kind == "up") {
    const Color green = Color::FromRgb24(0x3CD070);
    // The slanted sides of the head use the factors 0.8 and 0.6, whose squares add up to 1, so the
    // results are real pixel distances. The tip is at 0.12 of the height, the base at 0.5, and the
    // stem starts above the base to join without a seam.
    auto arrow = [s](float px, float py) {
      // A head (a triangle of three half-planes) over a stem.
      const float head = std::max({py - s * 0.5f, (s * 0.5f - px) * 0.8f - (py - s * 0.12f) * 0.6f,
                                   (px - s * 0.5f) * 0.8f - (py - s * 0.12f) * 0.6f});
      const float stem = RoundedBox(px, py, s * 0.37f, s * 0.45f, s * 0.26f, s * 0.42f, s * 0.04f);
      return std::min(head, stem);
    };
    c.Fill([&](float px, float py) { return arrow(px, py) - s * 0.06f; }, ink);
    c.Fill(arrow, RowPaint{[&](float py) { return Mix(Lighter(green, 0.35f), Darker(green, 0.2f), py / s); }});
  } else if (kind == "target") {
    // The mark of the monster a hero has locked on: a red ring with four ticks.
    const Color red = Color::FromRgb24(0xFF4040);
    auto ring = [s](float px, float py) { return std::fabs(Circle(px, py, s * 0.5f, s * 0.5f, s * 0.3f)) - s * 0.06f; };
    auto ticks = [s](float px, float py) {
      return std::min({Segment(px, py, s * 0.5f, s * 0.04f, s * 0.5f, s * 0.26f, s * 0.05f),
                       Segment(px, py, s * 0.5f, s * 0.74f, s * 0.5f, s * 0.96f, s * 0.05f),
                       Segment(px, py, s * 0.04f, s * 0.5f, s * 0.26f, s * 0.5f, s * 0.05f),
                       Segment(px, py, s * 0.74f, s * 0.5f, s * 0.96f, s * 0.5f, s * 0.05f)});
    };
    // The same ring and ticks, grown by 0.04 of the size, must be painted first to remain visible
    // as a dark rim round the red.
    c.Fill([&](float px, float py) { return std::min(ring(px, py), ticks(px, py)) - s * 0.04f; }, ink);
    c.Fill([&](float px, float py) { return std::min(ring(px, py), ticks(px, py)); }, red);
  } else {
    // Also taken for a kind that matches none of the names above, so an unknown mark shows a tick.
    const Color green = Color::FromRgb24(0x2EAA55);
    auto disc = [s](float px, float py) { return Circle(px, py, s * 0.5f, s * 0.5f, s * 0.44f); };
    c.FillAndStroke(disc, green, s * 0.05f, Darker(green, 0.4f));
    c.Fill([s](float px, float py) {
      // The short and the long stroke share the point (0.44, 0.68), where their round caps form
      // the elbow.
      return std::min(Segment(px, py, s * 0.28f, s * 0.52f, s * 0.44f, s * 0.68f, s * 0.07f),
                      Segment(px, py, s * 0.44f, s * 0.68f, s * 0.74f, s * 0.34f, s * 0.07f));
    }, ui::colors::kWhite);
  }
}

void DrawPortrait(Canvas& c) {
  const float s = static_cast<float>(c.w());
  const Color base = Color::FromRgb24(0x8C5A2B);
  auto frame = [s](float px, float py) { return RoundedBox(px, py, 4, 4, s - 8, s - 8, s * 0.18f); };
  c.FillAndStrokeConvex(frame, RowPaint{[&](float py) { return Mix(Lighter(base, 0.2f), Darker(base, 0.45f), py / s); }}, 3,
                  Color::FromRgb24(0xF2C46A));
  const Color skin = Color::FromRgb24(0xF1D2A8);
  c.Fill([s](float px, float py) {
    // The shoulders' box reaches below the canvas; the overlap with the area above s - 8 cuts it
    // flat at the inside of the frame instead of showing its rounded bottom.
    return std::max(RoundedBox(px, py, s * 0.22f, s * 0.62f, s * 0.56f, s * 0.5f, s * 0.22f), py - (s - 8));
  }, Color::FromRgb24(0xC0392B));
  c.Fill([s](float px, float py) { return Circle(px, py, s * 0.5f, s * 0.4f, s * 0.17f); }, skin);
}

// A soul arrow seen from the side, flying to the right: a bright shaft, fletching at the tail and a
// broad head, in the colour of the class that shoots it.
void DrawSoulArrow(Canvas& c, int cls) {
  static constexpr std::array<std::uint32_t, 3> kArrowColors{0xFFB030, 0x50A8FF, 0x50E080};
  // A number outside 1 to 3 is pulled to the nearest class, which keeps the index inside the
  // table.
  const Color base = Color::FromRgb24(kArrowColors[static_cast<std::size_t>(std::clamp(cls, 1, 3) - 1)]);
  const float w = static_cast<float>(c.w());
  const float h = static_cast<float>(c.h());
  const float mid = h * 0.5f;
  const float headStart = w * 0.7f;
  auto head = [=](float px, float py) {
    // Half the head's height divided by its length, so the sides meet at the tip two pixels from
    // the right edge. On 96 by 32 that is 13.44 / 26.8, about 0.5.
    const float slope = (h * 0.42f) / (w - 2.0f - headStart);
    // The overlap of everything right of the head's base with the wedge that narrows towards the
    // tip.
    return std::max(headStart - px, std::fabs(py - mid) - (w - 2.0f - px) * slope);
  };
  // Runs two pixels into the head so that the joint does not show.
  auto shaft = [=](float px, float py) { return Segment(px, py, w * 0.16f, mid, headStart + 2.0f, mid, h * 0.09f); };
  auto fletching = [=](float px, float py) {
    return std::min(Segment(px, py, w * 0.08f, mid - h * 0.3f, w * 0.24f, mid, h * 0.07f),
                    Segment(px, py, w * 0.08f, mid + h * 0.3f, w * 0.24f, mid, h * 0.07f));
  };
  const Color ink = Darker(base, 0.55f);
  // The dark rim goes first, 1.5 pixels larger than all parts together. The fletching, shaft and
  // head follow, each over the one before.
  c.Fill([&](float px, float py) { return std::min({head(px, py), shaft(px, py), fletching(px, py)}) - 1.5f; }, ink);
  c.Fill(fletching, Lighter(base, 0.2f));
  c.Fill(shaft, Lighter(base, 0.55f));
  // Lightest on the middle line and darker towards both sides, which makes the head look ridged.
  c.Fill(head, RowPaint{[&](float py) { return Mix(Lighter(base, 0.6f), base, std::fabs(py - mid) / (h * 0.45f)); }});
}

// Returns a new surface that the caller must free, or null when none could be created. Kinds
// without a size of their own get 128 by 128, the square that the routines with one `s` count on.
SDL_Surface* PlaceholderArt::Draw(const PlaceholderSpec& spec) {
  int w = 128;
  int h = 128;
  if (spec.kind == PlaceholderKind::MapBackground) {
    w = 512;
    h = 256;
  } else if (spec.kind == PlaceholderKind::Button) {
    w = 160;
    h = 64;
  } else if (spec.kind == PlaceholderKind::SoulArrow) {
    w = 96;
    h = 32;
  }
  Canvas c(w, h);
  if (!c.ok()) return nullptr;
  const float hue = static_cast<float>(Fnv1a(spec.label) % 360);
  switch (spec.kind) {
    case PlaceholderKind::ItemIcon:
      DrawItemTile(c, fonts_, Hsv(hue, 0.5f, 0.7f), spec.label);
      break;
    case PlaceholderKind::CurrencyIcon: {
      const Currency* currency = FindCurrency(spec.label);
      // Covers a spec whose label is not in the table: the first character of the label on a gold
      // coin.
      const std::string glyph =
          currency ? std::string(currency->glyph) : PlaceholderLabel(spec.label);
      DrawCoin(c, fonts_, Color::FromRgb24(currency ? currency->rgb : 0xF2B233), glyph);
      break;
    }
    case PlaceholderKind::QualityFrame:
      DrawFrame(c, spec.number);
      break;
    case PlaceholderKind::ClassBadge: {
      static constexpr std::array<std::uint32_t, 3> kClassColors{0xB83A2E, 0x2E6FD8, 0x2E9E5B};
      static constexpr std::array<std::string_view, 3> kClassGlyphs{"战", "法", "道"};
      // Both tables follow the numbers of ClassOf, 1 to 3; the clamp keeps other numbers inside
      // them.
      const std::size_t i = static_cast<std::size_t>(std::clamp(spec.number, 1, 3) - 1);
      DrawBadge(c, fonts_, Color::FromRgb24(kClassColors[i]), kClassGlyphs[i], false);
      break;
    }
    case PlaceholderKind::MonsterBadge:
      // Squeezes the hue into a narrow span: 0 to 359 becomes 330 to about 384, which Hsv wraps to
      // 24, so monsters stay in the reds but still differ by name.
      DrawBadge(c, fonts_, Hsv(hue * 0.15f + 330.0f, 0.65f, 0.45f),
                PlaceholderLabel(spec.label), true);
      break;
    case PlaceholderKind::SkillIcon:
      DrawBadge(c, fonts_, Hsv(hue, 0.6f, 0.65f), PlaceholderLabel(spec.label), false);
      break;
    case PlaceholderKind::MapBackground:
      DrawMap(c, fonts_, spec.label);
      break;
    case PlaceholderKind::VipBadge:
      DrawVip(c, fonts_, spec.number);
      break;
    case PlaceholderKind::Gem:
      DrawGem(c, fonts_, spec.number);
      break;
    case PlaceholderKind::Button:
      DrawButton(c, fonts_, spec.label);
      break;
    case PlaceholderKind::Panel:
      DrawPanel(c, spec.label);
      break;
    case PlaceholderKind::Generic:
      // The same tile as for items, with half the saturation and a darker tone, so a picture
      // without its own rule looks plainer.
      DrawItemTile(c, fonts_, Hsv(hue, 0.25f, 0.55f), spec.label);
      break;
    case PlaceholderKind::Mark:
      DrawMark(c, spec.label);
      break;
    case PlaceholderKind::Portrait:
      DrawPortrait(c);
      break;
    case PlaceholderKind::SoulArrow:
      DrawSoulArrow(c, spec.number);
      break;
  }
  // Without the release, the canvas would free the surface on return and the caller would get a
  // dangling pointer.
  return c.Release();
}

}  // namespace backend
