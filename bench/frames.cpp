// Frames of the real game: the program's own loop (app::GameHost::Run, drawing what changed each
// frame) with a player signed in through the sign-in screens (tests/app/signin.script) against the
// private server, on the headless backend:
//   the main menu with its map battle running, the bag holding 120 items, the equipment screen,
//   a stage battle and the world boss's scene: CPU milliseconds per frame;
//   the first opening of the bag (the toggle and the frame that shows it).
// With a display (DISPLAY set; run it under xvfb-run for the software driver), the same loop in
// the window, paced at 30 frames a second: the share of a core it takes on the sign-in screen and
// at the main menu, and the resident memory at the main menu, then after an hour of frames drawn.
// Each figure is measured in several runs and printed as min / median / max and as ratios to its
// goal (at most 1 meets it).
//
//   build/bench/bench_frames [RUNS]           (5 runs unless given)
//   build/bench/bench_frames RUNS opening     (the first bag opening alone, RUNS times)
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_frames
// Needs the private server: scripts/db start.
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/SpriteLibrary.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/Log.h"
#include "game/framework/Panels.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagScreensTestSupport.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "support/TestDatabase.h"

#include "GameRun.h"
#include "Goal.h"

namespace {

using Common::SumSave;
using bench::CpuSeconds;
using bench::Game;

const bench::Goal goal{
    "headless frames of the real game: main menu at most 1 ms, bag, equipment, stage battle and world boss at most 2 ms, "
    "the first bag opening at most 30 ms; in the window (software driver): the main menu at most 5 % of a core, the "
    "sign-in screen at most 2 %, resident memory at the main menu at most 80 MB and flat over an hour of drawing"};

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// With GUAJI_BENCH_MEMORY set: the mappings holding the most resident memory, largest first, and
// what the heap holds of the program's own caches.
void PrintResidentMappings(const char* when, Game& game) {
    if (std::getenv("GUAJI_BENCH_MEMORY") == nullptr) return;
    const struct mallinfo2 heap = mallinfo2();
    backend::Renderer& renderer = game.host().backend().renderer();
    const backend::TextCacheStats texts = renderer.textCacheStats();
    const auto* sdl = dynamic_cast<const backend::SdlRenderer*>(&renderer);
    const backend::SpriteLibrary::Held pictures = game.host().backend().sprites().held();
    fmt::print("heap {:.1f} MB in use, {:.1f} MB free in the arena, {:.1f} MB in blocks of their own; text cache {} "
               "entries {:.1f} MB, {} widths; pictures scaled {:.1f} MB; {} pictures {:.1f} MB of pixels; {} font faces "
               "open\n",
               static_cast<double>(heap.uordblks) / 1048576.0, static_cast<double>(heap.fordblks) / 1048576.0,
               static_cast<double>(heap.hblkhd) / 1048576.0, texts.entries, static_cast<double>(texts.bytes) / 1048576.0,
               texts.widths, sdl != nullptr ? static_cast<double>(sdl->scaledBytes()) / 1048576.0 : 0.0, pictures.pictures,
               static_cast<double>(pictures.pixelBytes) / 1048576.0, game.host().backend().fonts().openFaces());
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long> kb;
    std::string line;
    std::string name;
    while (std::getline(smaps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            std::istringstream fields(line);
            std::string range, perms, offset, dev, inode;
            fields >> range >> perms >> offset >> dev >> inode;
            std::getline(fields, name);
            name.erase(0, name.find_first_not_of(' '));
            if (name.empty()) name = "[anonymous]";
        } else if (line.rfind("Rss:", 0) == 0) {
            kb[name] += std::atol(line.c_str() + 4);
        }
    }
    std::vector<std::pair<long, std::string>> order;
    for (const auto& [n, k] : kb) order.emplace_back(k, n);
    std::sort(order.rbegin(), order.rend());
    fmt::print("resident memory {}:\n", when);
    for (std::size_t i = 0; i < order.size() && i < 12; ++i) fmt::print("  {:8.1f} MB  {}\n", order[i].first / 1024.0, order[i].second);
}

struct Figure {
    std::string name;
    std::string unit;
    double goal = 0;
    std::vector<double> runs;
};

std::vector<Figure> figures;

void Record(const std::string& name, const std::string& unit, double goalValue, double value) {
    for (Figure& f : figures) {
        if (f.name == name) {
            f.runs.push_back(value);
            return;
        }
    }
    figures.push_back(Figure{name, unit, goalValue, {value}});
}

void PrintFigures() {
    fmt::print("\n{:<44} {:>26}   {:>24}\n", "figure", "min / median / max", "ratio to goal");
    for (Figure& f : figures) {
        std::sort(f.runs.begin(), f.runs.end());
        const double lo = f.runs.front();
        const double mid = f.runs[f.runs.size() / 2];
        const double hi = f.runs.back();
        fmt::print("{:<44} {:>8.3f} / {:>7.3f} / {:>7.3f} {:<4} {:>5.2f} / {:>5.2f} / {:>5.2f}  (goal {} {}, {} runs)\n", f.name, lo,
                   mid, hi, f.unit, lo / f.goal, mid / f.goal, hi / f.goal, f.goal, f.unit, f.runs.size());
    }
}

const char* const kNames[] = {"新手剑", "木剑", "青铜剑", "铁剑", "短剑", "古铜戒指", "六角戒指", "蓝色水晶戒指",
                              "布衣(男)", "轻型盔甲(男)", "青铜头盔", "Tarvesh腰牌"};
const char* const kKinds[] = {"Weapon", "Clothes", "Ring", "Necklace", "Helmet", "Shoes", "Belt", "Bracelet"};

// The player's bag filled to 120 pieces of every quality (in memory: the screens draw what it holds).
void FillBag() {
    SumSave::List<Bag_Base_VO> bag;
    for (int i = 0; i < 120; ++i) {
        bag.push_back(bagscreens_test::Piece(kNames[i % std::size(kNames)], kKinds[i % std::size(kKinds)], 1 + i % 7, 3 + i % 9));
    }
    SumSave::CrtAllBag = bag;
}

// A scene reached from a signed-in player's main menu; a way that fails is said, not measured.
void Scene(const std::string& name, int frames, const std::function<void(Game&)>& reach) {
    try {
        Game game(true);
        game.SignIn();
        reach(game);
        Record(name, "ms", 2.0, game.FrameMs(frames));
    } catch (const std::exception& e) {
        fmt::print("{}: not measured ({})\n", name, e.what());
    }
}

// With GUAJI_BENCH_PERF=CONTROL,ACK (the fifos of `perf record -D -1 --control fifo:CONTROL,ACK`),
// perf records only while `Profiled` runs.
class Profiled {
public:
    Profiled() { Say("enable"); }
    ~Profiled() { Say("disable"); }
    Profiled(const Profiled&) = delete;
    Profiled& operator=(const Profiled&) = delete;

private:
    static void Say(const char* command) {
        const char* fifos = std::getenv("GUAJI_BENCH_PERF");
        if (fifos == nullptr) return;
        const std::string both(fifos);
        const std::size_t comma = both.find(',');
        if (comma == std::string::npos) return;
        { std::ofstream(both.substr(0, comma)) << command << '\n'; }
        std::ifstream ack(both.substr(comma + 1));
        std::string answer;
        std::getline(ack, answer);
    }
};

// The toggle that opens the bag and the frame that shows it, from a signed-in main menu.
void FirstOpening(Game& game) {
    FillBag();
    double ms = 0;
    {
        Profiled profiled;
        const double cpu0 = CpuSeconds();
        UIManager::I()->TogglePanel(Panels::BagPanels, true);
        game.host().Frame();
        ms = (CpuSeconds() - cpu0) * 1e3;
    }
    Record("first bag opening", "ms", 30.0, ms);
}

void HeadlessRun(int frames) {
    {
        Game game(true);
        game.SignIn();
        Record("main menu frame (headless)", "ms", 1.0, game.FrameMs(frames));

        FirstOpening(game);
        Record("bag with 120 items frame", "ms", 2.0, game.FrameMs(frames));
        UIManager::I()->TogglePanel(Panels::BagPanels, false);
        UIManager::I()->TogglePanel(Panels::Panel_Bag, true);
        Record("equipment screen frame", "ms", 2.0, game.FrameMs(frames));
        UIManager::I()->TogglePanel(Panels::Panel_Bag, false);
    }
    // Each battle scene from a main menu of its own.
    Scene("world boss scene frame", frames, [](Game& g) {
        g.Tap("MainCanvas/MenuPanel/Buttons/Viewport/Content/WorldBossPanelsBtn");
        g.Tap("MainCanvas/WorldBossPanels/bg/GoBattle");
        g.host().driver().StepFrames(10);
    });
    Scene("stage battle frame", frames, [](Game& g) {
        g.Tap("MainCanvas/StageDebug");
        g.host().driver().StepSeconds(3);
    });
}

void WindowRun(double seconds, bool hour) {
    Game game(false);
    Record("sign-in screen in the window", "core", 0.02, game.CoreShare(seconds));
    game.SignIn();
    Record("main menu in the window", "core", 0.05, game.CoreShare(seconds));
    Record("resident memory at the main menu", "MB", 80.0, ResidentMb());
    PrintResidentMappings("at the main menu", game);
    if (!hour) return;
    // An hour of frames drawn as fast as they come; the memory then.
    const double before = ResidentMb();
    game.host().Run(app::GameHost::Loop{30LL * 3600, false, true});
    Record("resident memory after an hour drawn", "MB", 80.0, ResidentMb());
    Record("growth over the hour", "MB", 8.0, ResidentMb() - before);
    PrintResidentMappings("after an hour drawn", game);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("GUAJI_DEBUG_STAGE", "1", 1);  // the stage's debug entry on the main menu
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    testsupport::Database().LoadContent();
    if (argc > 2 && std::string(argv[2]) == "opening") {
        for (int i = 0; i < runs; ++i) {
            Game game(true);
            game.SignIn();
            game.FrameMs(30);  // the main menu as a player sees it before tapping the bag
            FirstOpening(game);
        }
        PrintFigures();
        return 0;
    }
    for (int i = 0; i < runs; ++i) HeadlessRun(300);
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        for (int i = 0; i < runs; ++i) WindowRun(10.0, i == 0);
    } else {
        fmt::print("no display: the window figures need one (xvfb-run -a build/bench/bench_frames)\n");
    }
    PrintFigures();
    return 0;
}
