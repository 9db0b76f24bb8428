// Frames of the built screens on the headless backend: the main menu, the bag sheet holding 120
// items and the equipment screen with its bag, each one frame after another with nothing moving
// (input, the frame loop, drawing), then the same frame with one touch in it (it has to be drawn),
// and the opening of the bag. The player is held in memory: the screens' notifications reach no
// proxy, so no database is needed.
//
// BM_IdleWindow runs the window backend (SDL_VIDEODRIVER=dummy unless set) at the game's frame
// rate for two seconds on the main menu and reports the share of one core it took.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/Panels.h"
#include "game/framework/UIManager.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/heroes/BagScreensTestSupport.h"
#include "support/GameHarness.h"

namespace {

using bagscreens_test::Piece;
using Common::SumSave;

constexpr int kBagItems = 120;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const char* const kNames[] = {"新手剑", "木剑", "青铜剑", "铁剑", "短剑", "古铜戒指", "六角戒指", "蓝色水晶戒指",
                              "布衣(男)", "轻型盔甲(男)", "青铜头盔", "Tarvesh腰牌"};
const char* const kKinds[] = {"Weapon", "Clothes", "Ring", "Necklace", "Helmet", "Shoes", "Belt", "Bracelet"};

// The in-memory player of the bag tests with a full bag of 120 pieces of every quality.
void FillFullBag() {
    bagscreens_test::RemoveGameMediators();
    bagscreens_test::FillPlayer();
    SumSave::List<Bag_Base_VO> bag;
    for (int i = 0; i < kBagItems; ++i) {
        bag.push_back(Piece(kNames[i % std::size(kNames)], kKinds[i % std::size(kKinds)], 1 + i % 7, 3 + i % 9));
    }
    SumSave::CrtAllBag = bag;
}

// The main menu as the end of the sign-in builds it, the sign-in screen closed.
void ShowMainMenu() {
    engine::Object* canvas = engine::Object::FindWithTag("MainCanvas", true);
    canvas->Find("MenuPanel")->AddComponent(engine::ComponentTypes::Create("MenuPanel", nlohmann::json::object()));
    UIManager::I()->TogglePanel(Panels::LoginPanels, false);
    UIManager::I()->TogglePanel(Panels::MenuPanel, true);
}

void Show(Panels panel) {
    ShowMainMenu();
    if (panel != Panels::MenuPanel) UIManager::I()->TogglePanel(panel, true);
}

struct Screen {
    testsupport::GameHarness game;
    explicit Screen(Panels panel) {
        game.Step();
        FillFullBag();
        Show(panel);
        for (int i = 0; i < 3; ++i) game.host().Frame();
        if (const char* shot = std::getenv("GUAJI_BENCH_SHOT"); shot != nullptr && *shot != 0) {
            game.Screenshot(std::string(shot) + "-" + std::string(EnumName(panel)) + ".png");
        }
    }
};

void Frames(benchmark::State& state, Panels panel) {
    Screen screen(panel);
    const double cpu0 = CpuSeconds();
    for (auto _ : state) screen.game.host().Frame();
    const double cpu = CpuSeconds() - cpu0;
    state.counters["cpu_ms_per_frame"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A frame with a touch that lands on nothing: it counts as a change, so it is drawn.
void FramesDrawn(benchmark::State& state, Panels panel) {
    Screen screen(panel);
    const double cpu0 = CpuSeconds();
    for (auto _ : state) {
        backend::InputEvent wheel;
        wheel.kind = backend::InputKind::Wheel;
        screen.game.backend().Inject(wheel);
        screen.game.host().Frame();
    }
    const double cpu = CpuSeconds() - cpu0;
    state.counters["cpu_ms_per_frame"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MainMenu(benchmark::State& state) { Frames(state, Panels::MenuPanel); }
void BM_BagSheet(benchmark::State& state) { Frames(state, Panels::BagPanels); }
void BM_EquipmentScreen(benchmark::State& state) { Frames(state, Panels::Panel_Bag); }
void BM_MainMenuDrawn(benchmark::State& state) { FramesDrawn(state, Panels::MenuPanel); }
void BM_BagSheetDrawn(benchmark::State& state) { FramesDrawn(state, Panels::BagPanels); }
void BM_EquipmentScreenDrawn(benchmark::State& state) { FramesDrawn(state, Panels::Panel_Bag); }
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquipmentScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainMenuDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagSheetDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquipmentScreenDrawn)->Unit(benchmark::kMillisecond);

// Opening the bag sheet from the main menu and closing it again, with the frame that shows it.
void BM_OpenBag(benchmark::State& state) {
    Screen screen(Panels::MenuPanel);
    // The first opening also makes the pictures of the pieces, which later ones find made.
    UIManager::I()->TogglePanel(Panels::BagPanels, true);
    screen.game.host().Frame();
    UIManager::I()->TogglePanel(Panels::BagPanels, false);
    screen.game.host().Frame();
    double cpu = 0;
    for (auto _ : state) {
        const double cpu0 = CpuSeconds();
        UIManager::I()->TogglePanel(Panels::BagPanels, true);
        screen.game.host().Frame();
        cpu += CpuSeconds() - cpu0;
        state.PauseTiming();
        UIManager::I()->TogglePanel(Panels::BagPanels, false);
        screen.game.host().Frame();
        state.ResumeTiming();
    }
    state.counters["cpu_ms_per_open"] = cpu * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenBag)->Unit(benchmark::kMillisecond)->Iterations(20);

// The window at the game's frame rate on the main menu with nothing moving: CPU seconds per
// second of wall clock.
void BM_IdleWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bagscreens_test::RemoveGameMediators();
    app::HostOptions options;
    options.sound = false;
    double share = 0;
    for (auto _ : state) {
        app::GameHost host(options);
        host.LoadScene();
        host.Frame();
        FillFullBag();
        Show(Panels::MenuPanel);
        for (int i = 0; i < 3; ++i) host.Frame();
        using Clock = std::chrono::steady_clock;
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / host.engine().frameRate()));
        const auto start = Clock::now();
        const double cpu0 = CpuSeconds();
        auto due = start;
        while (Clock::now() - start < std::chrono::seconds(2)) {
            host.Frame();
            due += period;
            std::this_thread::sleep_until(due);
        }
        share = (CpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["cpu_share_of_core"] = share;
}
BENCHMARK(BM_IdleWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
