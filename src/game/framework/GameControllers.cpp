#include "game/framework/GameControllers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/framework/AppFacade.h"
#include "game/framework/Tags.h"
#include "game/framework/UIManager.h"
#include "game/model/SumSave.h"
#include "mvc/Log.h"
#include "stand_in/Analytics.h"

using Common::SumSave;

void GameControllers::OnCreated() {
    auto& analytics = stand_in::Analytics::Switches();
    analytics.enabled = false;
    analytics.deviceStatsEnabled = false;
    analytics.initializeOnStartup = false;
    analytics.limitUserTracking = false;
    analytics.performanceReportingEnabled = false;
}

void GameControllers::OnStarted() {
    instance = this;
    Startup();
}

void GameControllers::Startup() {
    engine().SetFrameRate(30);
    // The core's own debug lines (the observer listing) go to the game log.
    DruvanMVC::SetDebugLogHook([](const std::string& line) { engine::Log::Debug(line); });
    MVC::AppFacade::I()->Startup();
    UIManager::I()->ToggleObjects(Tags::MainObjects, false);
    UIManager::I()->ToggleObjects(Tags::HeroObjects, false);
}

namespace {

// Whole seconds from the stored time to the network time. Counted in 64 bits so that a span
// across the earliest date (a network time never read) stays negative instead of wrapping.
std::int64_t ElapsedSeconds(const std::string& time) {
    const engine::DateTime stored = engine::DateTime::ParseOrThrow(time);
    return SumSave::nowTime.ToUnixSeconds() - stored.ToUnixSeconds();
}

int Settle(const std::string& time, int type) {
    if (time.empty()) return -1;
    const std::int64_t seconds = ElapsedSeconds(time);
    if (seconds <= 0) return 0;
    if (type == 2) return static_cast<int>(seconds / 86400 + 1);
    return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

} // namespace

int GameControllers::SettlementTransport(const std::string& time, int type) {
    if (!SumSave::OpenDateTime) return 0;
    return Settle(time, type);
}

int GameControllers::SettlementNowTransport(const std::string& time, int type) { return Settle(time, type); }

void GameControllers::CheckDB() {
    const std::filesystem::path target = engine::Application::persistentDataPath() / dbName;
    dbPath = target.string();
    if (std::filesystem::exists(target)) {
        Startup();
        return;
    }
    const std::filesystem::path source = engine::Application::assetsPath() / dbName;
    StartRoutine(CopyDB(source.string(), dbPath));
}

engine::Routine GameControllers::CopyDB(std::string source, std::string target) {
    // The packaged copy is read like a request the frame loop completes: one frame later.
    co_await engine::NextFrame{};
    std::vector<char> bytes;
    if (std::ifstream in(source, std::ios::binary); in) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        engine::Log::Warning("no packaged database at " + source);
    }
    {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    Startup();
}
