// Layout and drawing of a screen of 200 list cells (picture, frame, name, count) on the
// headless renderer, as a bag or shop screen shows them. Reports the time per frame and the hit
// rate of the text texture cache over repeated frames.
//
// GUAJI_BENCH_SHOT=FILE.png also writes the last frame drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backend/SpriteLibrary.h"
#include "backend/art/PlaceholderArt.h"
#include "backend/headless/HeadlessRenderer.h"
#include "backend/sdl/FontLibrary.h"
#include "ui/text/RichText.h"
#include "ui/text/TextLayout.h"

#include "Goal.h"

namespace {

const bench::Goal goal{"a frame of 200 list cells drawn whole at most 33 ms (the frame at 30 a second); text cache hit rate at least 0.99 once warm"};

constexpr int kColumns = 8;
constexpr int kRows = 25;
constexpr int kCells = kColumns * kRows;
constexpr float kCellW = 90;
constexpr float kCellH = 51;

// Thirty names meet six qualities. As 6 divides 30, a name keeps its colour on each round, and
// cell 31 repeats the name text of cell 1, so the 200 cells hold 30 different name strings.
const char* const kItems[] = {
    "屠龙刀", "倚天剑", "裁决之杖", "骨玉权杖", "龙纹剑", "炼狱", "井中月", "血饮", "无极棍",
    "魔杖", "天尊道袍", "战神盔甲", "法神披风", "圣战头盔", "天尊项链", "记忆戒指", "护身戒指",
    "金创药(小)", "魔法药(中)", "强效太阳水", "技能书", "金条", "书页", "祝福油", "魂环碎片",
    "史诗宝石", "随机传送卷", "地牢逃脱卷", "修复神水", "幸运符"};

struct Cell {
  std::string name_rich;  // name in its quality colour
  int count = 0;
  int quality = 1;
  backend::SpritePtr icon;
  backend::SpritePtr frame;
};

// Members are built in the order declared and destroyed in reverse. The renderer and the art are
// given the font library, and the sprite library a pointer to the art, so fonts has to stay first
// and art before sprites.
struct Scene {
  backend::FontLibrary fonts;
  backend::HeadlessRenderer renderer{fonts};
  backend::PlaceholderArt art{fonts};
  backend::SpriteLibrary sprites{backend::AssetLocator::Default(), &art};
  backend::SpritePtr panel;
  std::vector<Cell> cells;

  Scene() {
    static const char* const kQualityTags[] = {"white", "green", "blue", "purple", "orange", "red"};
    panel = sprites.LoadSprite("UIKit/panel_cell");
    for (int i = 0; i < kCells; ++i) {
      Cell c;
      const std::string name = kItems[i % std::size(kItems)];
      c.quality = 1 + i % 6;
      c.name_rich = "<color=" + std::string(kQualityTags[c.quality - 1]) + ">" + name + "</color>";
      // The counts run from 1 to 963 and start over after 27 cells, as 27 * 37 is 999: cell 1 gets
      // 38, cell 26 gets 963 and cell 27 gets 1 again.
      c.count = 1 + (i * 37) % 999;
      c.icon = sprites.LoadSprite("Show_Icon/icon/show_zeph_" + name);
      c.frame = sprites.LoadSprite("Show_Icon/frame/frame_" + std::to_string(c.quality));
      cells.push_back(std::move(c));
    }
  }
};

// One scene serves the whole process, built on first use and before a timed loop starts. Changed
// counts and cached text left by one benchmark carry over to the next.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

ui::TextStyle Style(int size) {
  ui::TextStyle s;
  s.size = size;
  return s;
}

// Parses and lays out both strings of each cell anew every frame; only the renderer can keep text
// from one frame to the next. With counters_change, 20 of the 200 counts rise by one, and the rise
// stays in the scene.
void LayoutAndDraw(Scene& scene, int frame, bool counters_change) {
  backend::Renderer& r = scene.renderer;
  r.BeginFrame(ui::Color::FromRgb24(0x15161C));
  ui::SpriteStyle sliced;
  sliced.type = ui::ImageType::Sliced;
  const ui::SpriteStyle plain;
  for (int i = 0; i < kCells; ++i) {
    Cell& cell = scene.cells[static_cast<std::size_t>(i)];
    // Every tenth cell counts something that changes each frame (a timer, a stack).
    if (counters_change && i % 10 == 0) ++cell.count;
    const float x = (i % kColumns) * kCellW;
    // The division is between integers and drops the remainder: cell 10 is column 2 of row 1, at x
    // 180 and y 51.
    const float y = (i / kColumns) * kCellH;
    r.PushClip(ui::Rect{x, y, kCellW, kCellH});
    if (scene.panel) r.DrawSprite(*scene.panel, ui::Rect{x + 1, y + 1, kCellW - 2, kCellH - 2}, sliced);
    if (cell.icon) r.DrawSprite(*cell.icon, ui::Rect{x + 4, y + 5, 40, 40}, plain);
    if (cell.frame) r.DrawSprite(*cell.frame, ui::Rect{x + 4, y + 5, 40, 40}, plain);
    ui::LayoutOptions name_box;
    // The text column is 42 wide and starts at 46, two units right of the icon, which ends at 44.
    // It ends at 88, just inside the panel's edge at 89.
    name_box.width = kCellW - 48;
    name_box.height = 30;
    name_box.anchor = ui::TextAnchor::UpperLeft;
    const ui::TextLayout name = ui::LayoutText(ui::ParseRichText(cell.name_rich, Style(13)), name_box, r);
    r.DrawText(name, x + 46, y + 4, 1.0f);
    ui::LayoutOptions count_box;
    count_box.width = kCellW - 48;
    count_box.height = 16;
    count_box.anchor = ui::TextAnchor::LowerRight;
    const ui::TextLayout count = ui::LayoutText(
        ui::ParseRichText("x" + std::to_string(cell.count), Style(12)), count_box, r);
    r.DrawText(count, x + 46, y + kCellH - 20, 1.0f);
    r.PopClip();
  }
  r.EndFrame();
  (void)frame;
}

void ReportCache(benchmark::State& state, Scene& scene) {
  const backend::TextCacheStats stats = scene.renderer.textCacheStats();
  state.counters["text_hit_rate"] = stats.HitRate();
  state.counters["text_textures"] = static_cast<double>(stats.entries);
  state.counters["cells"] = kCells;
  // An unset or empty variable writes nothing. The benchmarks that report share one file name, so
  // the last one run leaves its picture.
  if (const char* shot = std::getenv("GUAJI_BENCH_SHOT"); shot != nullptr && *shot != 0) {
    scene.renderer.SaveScreenshot(shot);
  }
}

void BM_RenderCells(benchmark::State& state) {
  Scene& scene = TheScene();
  LayoutAndDraw(scene, 0, true);  // first frame fills the caches
  // Drops the lookups of the warming frame, so that the reported rate covers the timed frames
  // alone.
  scene.renderer.ResetTextCacheStats();
  int frame = 1;
  for (auto _ : state) LayoutAndDraw(scene, frame++, true);
  ReportCache(state, scene);
}
BENCHMARK(BM_RenderCells)->Unit(benchmark::kMillisecond);

// No text changes here, so the gap to BM_RenderCells shows what the 20 changing counts cost per
// frame.
void BM_RenderCellsUnchanged(benchmark::State& state) {
  Scene& scene = TheScene();
  LayoutAndDraw(scene, 0, false);
  scene.renderer.ResetTextCacheStats();
  int frame = 1;
  for (auto _ : state) LayoutAndDraw(scene, frame++, false);
  ReportCache(state, scene);
}
BENCHMARK(BM_RenderCellsUnchanged)->Unit(benchmark::kMillisecond);

// Times parsing and layout of the names alone: no frame is opened, and DoNotOptimize keeps the
// unused results from being optimized away.
void BM_LayoutCellsOnly(benchmark::State& state) {
  Scene& scene = TheScene();
  ui::LayoutOptions box;
  box.width = kCellW - 48;
  box.height = 30;
  for (auto _ : state) {
    for (const Cell& cell : scene.cells) {
      benchmark::DoNotOptimize(
          ui::LayoutText(ui::ParseRichText(cell.name_rich, Style(13)), box, scene.renderer));
    }
  }
  state.counters["cells"] = kCells;
}
BENCHMARK(BM_LayoutCellsOnly)->Unit(benchmark::kMillisecond);

// Text alone on a fresh renderer: every string is new to the cache (the first frame of a screen).
void BM_TextOnlyColdCache(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) {
    // Building the renderer is left out of the time. It is given the scene's font library, so the
    // fonts are not set up again for each round.
    state.PauseTiming();
    backend::HeadlessRenderer fresh(scene.fonts);
    state.ResumeTiming();
    fresh.BeginFrame(ui::colors::kBlack);
    for (const Cell& cell : scene.cells) {
      fresh.DrawRunsAt(ui::ParseRichText(cell.name_rich, Style(13)), 0, 0);
      fresh.DrawRunsAt(ui::ParseRichText("x" + std::to_string(cell.count), Style(12)), 0, 20);
    }
    fresh.EndFrame();
  }
  state.counters["cells"] = kCells;
}
BENCHMARK(BM_TextOnlyColdCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
