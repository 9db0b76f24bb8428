#include <gtest/gtest.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "BackendFixtures.h"
#include "backend/headless/HeadlessRenderer.h"
#include "ui/text/RichText.h"
#include "ui/text/TextLayout.h"

namespace {

using backend::HeadlessRenderer;
using ui::Rect;
using backend_test::B;
using backend_test::G;
using backend_test::R;

constexpr ui::Color kBackground = ui::Color::FromRgb24(0x202028);

bool IsRed(std::uint32_t p) { return R(p) > 180 && G(p) < 80 && B(p) < 80; }
bool IsWhitish(std::uint32_t p) { return R(p) > 180 && G(p) > 180 && B(p) > 180; }

struct Counts {
  int red = 0;
  int white = 0;
  int other = 0;  // anything but the background
};

Counts CountIn(SDL_Surface* s, float x0, float y0, float x1, float y1) {
  Counts c;
  const std::uint32_t bg = kBackground.Pack();
  for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
    for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
      const std::uint32_t p = backend_test::PixelAt(s, x, y) | 0xFF;
      if (IsRed(p)) ++c.red;
      else if (IsWhitish(p)) ++c.white;
      if (p != bg) ++c.other;
    }
  }
  return c;
}

TEST(FontLibrary, FontconfigFindsAFontWithChineseAndLatin) {
  const auto font = backend::FindCjkFont();
  ASSERT_TRUE(font.has_value()) << "install fonts-wqy-microhei";
  backend::FontLibrary fonts(font->path + ":" + std::to_string(font->index));
  ASSERT_TRUE(fonts.ok());
  EXPECT_NE(fonts.Get(32), nullptr);
  EXPECT_EQ(fonts.Get(32), fonts.Get(32));
  EXPECT_NE(fonts.Get(32, true), fonts.Get(32));
}

// Sizes share a few faces per style, set to the size asked for: whatever the order sizes are
// asked in, each draws and measures exactly what a face opened at that size does.
TEST(FontLibrary, EverySizeDrawsWhatAFaceOpenedAtItDraws) {
  const auto file = backend::FindCjkFont();
  ASSERT_TRUE(file.has_value());
  backend::FontLibrary fonts(file->path + ":" + std::to_string(file->index));
  ASSERT_TRUE(fonts.ok());
  const int sizes[] = {24, 16, 40, 20, 24, 30, 13, 64, 16, 22, 40, 18, 24};
  const std::string text = "战士 法师 Lv.99 +1,234 暴击！";
  for (const bool bold : {false, true}) {
    for (const int size : sizes) {
      SCOPED_TRACE(testing::Message() << "size " << size << (bold ? " bold" : ""));
      TTF_Font* own = TTF_OpenFontIndex(file->path.c_str(), size, file->index);
      ASSERT_NE(own, nullptr);
      TTF_SetFontStyle(own, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      TTF_SetFontHinting(own, TTF_HINTING_LIGHT);
      const std::optional<backend::FontLibrary::Metrics> metrics = fonts.MetricsOf(size, bold);
      ASSERT_TRUE(metrics.has_value());
      EXPECT_EQ(metrics->ascent, TTF_FontAscent(own));
      EXPECT_EQ(metrics->line_skip, TTF_FontLineSkip(own));
      TTF_Font* shared = fonts.Get(size, bold);
      ASSERT_NE(shared, nullptr);
      int shared_w = 0, shared_h = 0, own_w = 0, own_h = 0;
      TTF_SizeUTF8(shared, text.c_str(), &shared_w, &shared_h);
      TTF_SizeUTF8(own, text.c_str(), &own_w, &own_h);
      EXPECT_EQ(shared_w, own_w);
      SDL_Surface* a = TTF_RenderUTF8_Blended(shared, text.c_str(), SDL_Color{230, 180, 40, 255});
      SDL_Surface* b = TTF_RenderUTF8_Blended(own, text.c_str(), SDL_Color{230, 180, 40, 255});
      ASSERT_TRUE(a != nullptr && b != nullptr);
      ASSERT_EQ(a->w, b->w);
      ASSERT_EQ(a->h, b->h);
      ASSERT_EQ(a->pitch, b->pitch);
      EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h), 0);
      SDL_FreeSurface(a);
      SDL_FreeSurface(b);
      TTF_CloseFont(own);
    }
  }
  EXPECT_LE(fonts.openFaces(), 2 * backend::FontLibrary::kFacesPerStyle);
}

// The screenshot of a frame with Chinese text and a red rich-text span is a 720 x 1280 PNG whose
// pixels show the span in red and the rest of the line in white.
TEST(HeadlessRenderer, ScreenshotShowsChineseTextAndColourSpan) {
  ASSERT_TRUE(backend_test::Fonts().ok());
  HeadlessRenderer renderer(backend_test::Fonts());
  ui::TextStyle base;
  base.size = 48;
  base.color = ui::colors::kWhite;
  const ui::RunList runs = ui::ParseRichText("获得<color=red>屠龙宝刀</color>一把", base);
  ui::LayoutOptions options;
  options.width = 640;
  options.height = 200;
  const ui::TextLayout layout = ui::LayoutText(runs, options, renderer);
  ASSERT_EQ(layout.lines.size(), 1u);

  renderer.BeginFrame(kBackground);
  renderer.DrawText(layout, 40, 100, 1.0f);
  renderer.DrawRichText("第二行：<color=#00FF00>绿色</color>", base, 40, 400);
  renderer.EndFrame();

  backend_test::TempDir dir;
  const std::string file = (dir.path() / "shot.png").string();
  ASSERT_TRUE(renderer.SaveScreenshot(file));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);

  const float line_h = layout.lines[0].height;
  const float white_end = 40 + renderer.MeasureWidth("获得", base);
  const float red_end = white_end + renderer.MeasureWidth("屠龙宝刀", base);
  const Counts before = CountIn(shot, 40, 100, white_end, 100 + line_h);
  const Counts span = CountIn(shot, white_end, 100, red_end, 100 + line_h);
  const Counts after = CountIn(shot, red_end, 100, 40 + layout.lines[0].width, 100 + line_h);
  EXPECT_GT(before.white, 150);
  EXPECT_EQ(before.red, 0);
  EXPECT_GT(span.red, 400);
  EXPECT_EQ(span.white, 0);
  EXPECT_GT(after.white, 150);
  EXPECT_EQ(after.red, 0);
  // Nothing was drawn outside the two lines.
  EXPECT_EQ(CountIn(shot, 0, 700, 720, 1280).other, 0);
  // The green span of the second line.
  int green = 0;
  for (int y = 400; y < 460; ++y) {
    for (int x = 40; x < 700; ++x) {
      const auto p = backend_test::PixelAt(shot, x, y);
      if (G(p) > 180 && R(p) < 80 && B(p) < 80) ++green;
    }
  }
  EXPECT_GT(green, 200);
  SDL_FreeSurface(shot);
}

TEST(HeadlessRenderer, TextTexturesAreReusedAcrossFrames) {
  HeadlessRenderer renderer(backend_test::Fonts());
  ui::TextStyle base;
  base.size = 24;
  const ui::RunList runs = ui::ParseRichText("攻击 <color=red>120</color> 防御 <color=yellow>45</color>", base);
  for (int frame = 0; frame < 10; ++frame) {
    renderer.BeginFrame(kBackground);
    for (int row = 0; row < 5; ++row) renderer.DrawRunsAt(runs, 10, 10 + row * 30.0f);
    // Each colour of a word is a texture of its own; alpha is not.
    ui::RunList recoloured = runs;
    for (auto& run : recoloured) run.style.color = ui::colors::kRed.WithAlpha(0.5f);
    renderer.DrawRunsAt(recoloured, 10, 200);
    renderer.EndFrame();
  }
  const backend::TextCacheStats stats = renderer.textCacheStats();
  // "攻击 ", "120", " 防御 ", "45" in their colours, then "攻击 ", " 防御 ", "45" in red.
  EXPECT_EQ(stats.misses, 7u);
  EXPECT_EQ(stats.hits, 10u * 6u * 4u - 7u);
  EXPECT_GT(stats.HitRate(), 0.97);
  EXPECT_EQ(stats.entries, 7u);
}

// Widths of texts that change every frame do not pile up: the table measured into and the one
// before it are all that is kept, and a width is the same however often it is asked for.
TEST(HeadlessRenderer, TextWidthsStayBounded) {
  HeadlessRenderer renderer(backend_test::Fonts());
  ui::TextStyle style;
  style.size = 20;
  const float first = renderer.MeasureWidth("攻击力 +88", style);
  for (std::size_t i = 0; i < 3 * backend::TextTextureCache::kWidthsPerTable; ++i) {
    renderer.MeasureWidth(std::to_string(i), style);
    if (i % 500 == 0) {
      EXPECT_EQ(renderer.MeasureWidth("攻击力 +88", style), first);
    }
  }
  EXPECT_LE(renderer.textCacheStats().widths, 2 * backend::TextTextureCache::kWidthsPerTable);
  EXPECT_EQ(renderer.MeasureWidth("攻击力 +88", style), first);
}

TEST(HeadlessRenderer, ClipKeepsDrawingInside) {
  HeadlessRenderer renderer(backend_test::Fonts());
  renderer.BeginFrame(ui::colors::kBlack);
  renderer.PushClip(Rect{100, 100, 50, 50});
  renderer.PushClip(Rect{120, 0, 500, 500});  // nested: only 120..150 remains
  renderer.FillRect(Rect{0, 0, 720, 1280}, ui::colors::kWhite);
  renderer.PopClip();
  renderer.PopClip();
  renderer.FillRect(Rect{600, 600, 10, 10}, ui::colors::kRed);
  renderer.EndFrame();
  EXPECT_EQ(renderer.ReadPixel(125, 125) | 0xFF, 0xFFFFFFFFu);
  EXPECT_EQ(renderer.ReadPixel(110, 125) | 0xFF, 0x000000FFu);
  EXPECT_EQ(renderer.ReadPixel(125, 160) | 0xFF, 0x000000FFu);
  EXPECT_EQ(renderer.ReadPixel(605, 605) | 0xFF, 0xFF0000FFu);
}

// A translucent fill is blended into the canvas by the renderer itself. Every byte must be the
// one SDL's own software renderer writes: for every alpha and every value a canvas byte can
// hold, and for rectangles with fractional, negative and outside corners, clipped or not.
TEST(HeadlessRenderer, TranslucentFillsWriteTheBytesSdlsRendererBlends) {
  HeadlessRenderer ours(backend_test::Fonts());
  SDL_Surface* canvas = ours.surface();
  SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, canvas->w, canvas->h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(expected, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
  ASSERT_NE(sdl, nullptr);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  // Each channel of a 256 x 256 block runs through all its values.
  auto pattern = [](SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        const std::uint32_t a = (x + 3 * y) & 0xFF, r = x & 0xFF, g = y & 0xFF, b = (x ^ y) & 0xFF;
        row[x] = a << 24 | r << 16 | g << 8 | b;
      }
    }
  };
  struct Case {
    Rect rect;
    std::optional<Rect> clip;
    std::vector<int> alphas;  // empty: every one from 1 to 254
  };
  const std::vector<Case> cases = {
      {Rect{0, 0, 256, 256}, std::nullopt, {}},
      {Rect{10.7f, 3.2f, 100.5f, 50.9f}, std::nullopt, {64, 200}},
      {Rect{-20.5f, -7.3f, 60, 40}, std::nullopt, {64}},
      {Rect{700.4f, 1270.6f, 50, 50}, std::nullopt, {64}},
      {Rect{5, 5, 0.4f, 0.6f}, std::nullopt, {64}},
      {Rect{0, 0, 720, 1280}, Rect{30.5f, 20.2f, 100.3f, 99.6f}, {64, 128}},
      {Rect{25.5f, 15.5f, 300, 300}, Rect{0, 0, 40.5f, 1280}, {90}},
  };
  const ui::Color colours[] = {ui::Color::FromRgb24(0x00FF25), ui::Color::FromRgb24(0x8001FE), ui::Color::FromRgb24(0xC84D03)};
  for (const Case& c : cases) {
    std::vector<int> alphas = c.alphas;
    if (alphas.empty()) {
      for (int a = 1; a < 255; ++a) alphas.push_back(a);
    }
    pattern(canvas);
    pattern(expected);
    ours.BeginUpdate();
    if (c.clip) {
      ours.PushClip(*c.clip);
      const int x0 = static_cast<int>(std::floor(c.clip->x)), y0 = static_cast<int>(std::floor(c.clip->y));
      const SDL_Rect clip{x0, y0, static_cast<int>(std::ceil(c.clip->xMax())) - x0, static_cast<int>(std::ceil(c.clip->yMax())) - y0};
      SDL_RenderSetClipRect(sdl, &clip);
    } else {
      SDL_RenderSetClipRect(sdl, nullptr);
    }
    for (const int a : alphas) {
      for (ui::Color colour : colours) {
        colour.a = static_cast<float>(a) / 255.0f;
        ours.FillRect(c.rect, colour);
        SDL_SetRenderDrawColor(sdl, colour.R8(), colour.G8(), colour.B8(), colour.A8());
        const SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        SDL_RenderFillRectF(sdl, &r);
      }
    }
    if (c.clip) ours.PopClip();
    ours.EndUpdate({});
    SDL_RenderFlush(sdl);
    SCOPED_TRACE(testing::Message() << "fill " << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h);
    int differ = 0;
    for (int y = 0; y < canvas->h && differ < 5; ++y) {
      const auto* a = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(canvas->pixels) + y * canvas->pitch);
      const auto* b = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch);
      for (int x = 0; x < canvas->w && differ < 5; ++x) {
        if (a[x] == b[x]) continue;
        ++differ;
        ADD_FAILURE() << x << "," << y << ": " << std::hex << a[x] << " != " << b[x];
      }
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(expected);
}

backend::Sprite WhiteSprite() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  return backend::Sprite("white", "test/white", s);
}

// What no frame drew for kIdleFrames frames (a screen left, a number that floated away) is
// dropped: texts and pictures scaled to their size; what every frame draws stays.
TEST(HeadlessRenderer, TexturesNoFrameDrewForAWhileAreDropped) {
  HeadlessRenderer renderer(backend_test::Fonts());
  const backend::Sprite white = WhiteSprite();
  ui::TextStyle style;
  style.size = 24;
  const ui::RunList gone = ui::ParseRichText("-1234", style);
  const ui::RunList stays = ui::ParseRichText("等级 12", style);
  auto frame = [&](bool with_gone) {
    renderer.BeginFrame(kBackground);
    renderer.DrawRunsAt(stays, 10, 10);
    if (with_gone) {
      renderer.DrawRunsAt(gone, 10, 60);
      renderer.DrawSprite(white, Rect{10, 100, 100, 100}, ui::SpriteStyle{});
    }
    renderer.EndFrame();
  };
  frame(true);
  const std::size_t scaled = renderer.scaledBytes();
  EXPECT_EQ(scaled, 100u * 100u * 4u);
  for (std::uint64_t i = 0; i < backend::TextTextureCache::kIdleFrames; ++i) frame(false);
  EXPECT_EQ(renderer.textCacheStats().entries, 2u);
  EXPECT_EQ(renderer.scaledBytes(), scaled);
  frame(false);
  EXPECT_EQ(renderer.textCacheStats().entries, 1u);
  EXPECT_EQ(renderer.scaledBytes(), 0u);
  const std::uint64_t misses = renderer.textCacheStats().misses;
  frame(true);
  EXPECT_EQ(renderer.textCacheStats().misses, misses + 1);
  EXPECT_EQ(renderer.scaledBytes(), scaled);
}

TEST(HeadlessRenderer, SpritesTintAndFill) {
  HeadlessRenderer renderer(backend_test::Fonts());
  const backend::Sprite white = WhiteSprite();
  renderer.BeginFrame(ui::colors::kBlack);
  ui::SpriteStyle tinted;
  tinted.tint = ui::Color{1.0f, 235 / 255.0f, 4 / 255.0f, 1.0f};
  renderer.DrawSprite(white, Rect{0, 0, 100, 100}, tinted);

  ui::SpriteStyle horizontal;
  horizontal.type = ui::ImageType::Filled;
  horizontal.fillMethod = ui::FillMethod::Horizontal;
  horizontal.fillAmount = 0.3f;
  renderer.DrawSprite(white, Rect{200, 0, 100, 100}, horizontal);

  ui::SpriteStyle radial;
  radial.type = ui::ImageType::Filled;
  radial.fillMethod = ui::FillMethod::Radial360;
  radial.fillAmount = 0.25f;  // from the bottom, clockwise: the lower left quarter
  renderer.DrawSprite(white, Rect{400, 0, 100, 100}, radial);

  ui::SpriteStyle half_alpha;
  half_alpha.tint = ui::colors::kWhite.WithAlpha(0.5f);
  renderer.DrawSprite(white, Rect{0, 200, 100, 100}, half_alpha);
  renderer.EndFrame();

  EXPECT_EQ(renderer.ReadPixel(50, 50) | 0xFF, 0xFFEB04FFu);
  EXPECT_EQ(renderer.ReadPixel(220, 50) | 0xFF, 0xFFFFFFFFu);
  EXPECT_EQ(renderer.ReadPixel(240, 50) | 0xFF, 0x000000FFu);
  EXPECT_EQ(renderer.ReadPixel(420, 80) | 0xFF, 0xFFFFFFFFu);  // lower left
  EXPECT_EQ(renderer.ReadPixel(480, 80) | 0xFF, 0x000000FFu);  // lower right
  EXPECT_EQ(renderer.ReadPixel(420, 20) | 0xFF, 0x000000FFu);  // upper left
  const std::uint32_t grey = renderer.ReadPixel(50, 250);
  EXPECT_NEAR(R(grey), 128, 2);
}

// A 30 x 30 red picture (white inside `middle`, when it has one) with `border`, drawn sliced
// at 300 x 200 over a canvas cleared to `clear`.
void DrawSlicedPanel(HeadlessRenderer& renderer, const backend::SpriteBorder& border, const SDL_Rect* middle,
                     const ui::Color& clear) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  if (middle != nullptr) SDL_FillRect(s, middle, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  const backend::Sprite panel("panel", "test/panel", s, border);
  ui::SpriteStyle sliced;
  sliced.type = ui::ImageType::Sliced;
  renderer.BeginFrame(clear);
  renderer.DrawSprite(panel, Rect{0, 0, 300, 200}, sliced);
  renderer.EndFrame();
}

TEST(HeadlessRenderer, SlicedSpriteKeepsItsBorder) {
  HeadlessRenderer renderer(backend_test::Fonts());
  // A 10-pixel red rim around a white middle.
  const SDL_Rect middle{10, 10, 10, 10};
  DrawSlicedPanel(renderer, backend::SpriteBorder{10, 10, 10, 10}, &middle, ui::colors::kBlack);
  EXPECT_EQ(renderer.ReadPixel(5, 100) | 0xFF, 0xFF0000FFu);    // left rim stays 10 wide
  EXPECT_EQ(renderer.ReadPixel(15, 100) | 0xFF, 0xFFFFFFFFu);   // middle starts at 10
  EXPECT_EQ(renderer.ReadPixel(295, 195) | 0xFF, 0xFF0000FFu);  // corner
  EXPECT_EQ(renderer.ReadPixel(150, 185) | 0xFF, 0xFFFFFFFFu);  // bottom rim begins at 190
  EXPECT_EQ(renderer.ReadPixel(150, 195) | 0xFF, 0xFF0000FFu);
}

// Borders wider than their picture leave no middle to stretch: the rims are drawn and the
// place between them stays clear, whatever the canvas showed there.
TEST(HeadlessRenderer, SlicedSpriteWithBordersWiderThanItLeavesItsMiddleClear) {
  HeadlessRenderer renderer(backend_test::Fonts());
  DrawSlicedPanel(renderer, backend::SpriteBorder{20, 10, 20, 10}, nullptr, ui::colors::kWhite);
  EXPECT_EQ(renderer.ReadPixel(5, 100) | 0xFF, 0xFF0000FFu);
  EXPECT_EQ(renderer.ReadPixel(295, 100) | 0xFF, 0xFF0000FFu);
  EXPECT_EQ(renderer.ReadPixel(150, 100) | 0xFF, 0xFFFFFFFFu);
}

}  // namespace
