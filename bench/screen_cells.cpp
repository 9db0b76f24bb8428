// A screen of 200 list cells built from the real widgets (a grid layout of cells, each a sliced
// frame image, an item picture, a rich-text name and a count) laid out and drawn per frame on the
// headless renderer, as the bag and shop screens show them. Reports the time per frame and the
// text texture cache's hit rate over repeated frames; the frame budget at 30 fps is 33 ms.
//
// GUAJI_BENCH_SHOT=FILE.png also writes the last frame drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/Widgets.h"

#include "Goal.h"

namespace {

const bench::Goal goal{"a frame of 200 real list cells drawn whole at most 33 ms (the frame at 30 a second); text cache hit rate at least 0.99 once warm"};

constexpr int kCells = 200;

const char* const kItems[] = {"屠龙刀", "倚天剑", "裁决之杖", "骨玉权杖", "龙纹剑", "炼狱", "井中月", "血饮",
                              "无极棍", "天尊道袍", "战神盔甲", "法神披风", "金创药(小)", "魔法药(中)",
                              "强效太阳水", "技能书", "金条", "书页", "祝福油", "魂环碎片"};
const char* const kQualityTags[] = {"white", "green", "blue", "purple", "orange", "red"};

template <class T>
T* Add(engine::Object* o) {
    return o->AddComponent<T>();
}

ui::RectTransform* Rect(engine::Object* o, ui::Vec2 anchorMin, ui::Vec2 anchorMax, ui::Vec2 size) {
    auto* r = ui::RectTransform::Of(o);
    r->SetAnchors(anchorMin, anchorMax);
    r->SetSizeDelta(size);
    return r;
}

struct CellScreen {
    backend::Backend backend{[] {
        backend::BackendOptions o;
        o.headless = true;
        return o;
    }()};
    engine::Engine engine;
    std::vector<ui::Text*> counts;

    CellScreen() {
        engine::Object* canvas = engine::Object::Create("MainCanvas");
        Add<ui::Canvas>(canvas);
        Rect(canvas, {0, 0}, {1, 1}, {0, 0});
        engine::Object* panel = engine::Object::Create("Panel_Bag", canvas);
        Rect(panel, {0, 0}, {1, 1}, {0, 0});
        Add<ui::Image>(panel)->SetColor(ui::Color::FromRgb24(0x15161C));
        engine::Object* grid = engine::Object::Create("Content", panel);
        Rect(grid, {0, 0}, {1, 1}, {-16, -16});
        auto* layout = Add<ui::GridLayoutGroup>(grid);
        layout->cellSize = {84, 48};
        layout->spacing = {4, 4};
        layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 8;
        for (int i = 0; i < kCells; ++i) {
            const std::string name = kItems[i % std::size(kItems)];
            const int quality = 1 + i % 6;
            engine::Object* cell = engine::Object::Create("Cell" + std::to_string(i), grid);
            ui::RectTransform::Of(cell);
            auto* frame = Add<ui::Image>(cell);
            frame->SetSpritePath("UIKit/panel_cell");
            frame->SetType(ui::ImageType::Sliced);
            engine::Object* icon = engine::Object::Create("Icon", cell);
            Rect(icon, {0, 0.5f}, {0, 0.5f}, {36, 36})->SetAnchoredPosition({22, 0});
            Add<ui::Image>(icon)->SetSpritePath("Show_Icon/icon/show_zeph_" + name);
            engine::Object* label = engine::Object::Create("Name", cell);
            Rect(label, {0, 0}, {1, 0.5f}, {-44, 0})->SetAnchoredPosition({20, 0});
            auto* text = Add<ui::Text>(label);
            text->SetFontSize(12);
            text->SetText("<color=" + std::string(kQualityTags[quality - 1]) + ">" + name + "</color>");
            engine::Object* count = engine::Object::Create("Count", cell);
            Rect(count, {0, 0.5f}, {1, 1}, {-44, 0})->SetAnchoredPosition({20, 0});
            auto* countText = Add<ui::Text>(count);
            countText->SetFontSize(12);
            countText->SetAlignment(ui::TextAnchor::LowerRight);
            countText->SetText("x" + std::to_string(1 + (i * 37) % 999));
            counts.push_back(countText);
        }
    }
};

CellScreen& TheScreen() {
    static CellScreen screen;
    return screen;
}

void Report(benchmark::State& state, CellScreen& screen) {
    const backend::TextCacheStats stats = screen.backend.renderer().textCacheStats();
    state.counters["text_hit_rate"] = stats.HitRate();
    state.counters["text_textures"] = static_cast<double>(stats.entries);
    state.counters["cells"] = kCells;
    if (const char* shot = std::getenv("GUAJI_BENCH_SHOT"); shot != nullptr && *shot != 0) {
        screen.backend.renderer().SaveScreenshot(shot);
    }
}

// The same content every frame: layout, drawing and cached text textures.
void BM_ScreenCellsUnchanged(benchmark::State& state) {
    CellScreen& screen = TheScreen();
    screen.engine.Step();
    screen.backend.DrawFrame(screen.engine);  // the first frame fills the caches
    screen.backend.renderer().ResetTextCacheStats();
    for (auto _ : state) {
        screen.engine.Step();
        screen.backend.DrawFrame(screen.engine);
    }
    Report(state, screen);
}
BENCHMARK(BM_ScreenCellsUnchanged)->Unit(benchmark::kMillisecond);

// Ten counts change per frame, as a bag does while loot comes in.
void BM_ScreenCellsTenCountsChange(benchmark::State& state) {
    CellScreen& screen = TheScreen();
    screen.engine.Step();
    screen.backend.DrawFrame(screen.engine);
    screen.backend.renderer().ResetTextCacheStats();
    int frame = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) {
            const int i = (frame * 10 + k) % kCells;
            screen.counts[static_cast<std::size_t>(i)]->SetText("x" + std::to_string(frame % 997));
        }
        ++frame;
        screen.engine.Step();
        screen.backend.DrawFrame(screen.engine);
    }
    Report(state, screen);
}
BENCHMARK(BM_ScreenCellsTenCountsChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
