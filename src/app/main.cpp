// guaji: the game client. Command line, settings, backend choice and the frame loop.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Composition.h"
#include "app/GameHost.h"
#include "db/DbConnectionSetting.h"
#include "db/MysqlDbAccess.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "game/framework/GameLogin.h"
#include "ui/driver/ScriptRunner.h"

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A window needs an X or Wayland display; an explicit SDL video driver (the dummy driver of the
// tests, say) is the caller's own choice. Without either, SDL may fall back to a console driver
// and the game would run where nobody can see it.
bool HasDisplay() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER"); }

int Run(const app::CommandLine& line) {
    // Debug lines are for the developer who asks for them, not for every player's console.
    engine::Log::SetMinimumLevel(line.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    app::Compose();  // the facade, the start-up list and the hooks, before anything reaches them
    const engine::Settings settings = engine::Settings::Load(line.config);
    if (settings.assetsDir) engine::Application::SetAssetsPath(*settings.assetsDir);
    engine::Log::Info("settings:\n" + settings.Describe());
    // The game's connections and the account service start from these settings, not from a
    // second read of the settings file (which would miss --config).
    db::MysqlDbAccess::SetDefaultSetting(db::DbConnectionSetting::FromSettings(settings));
    GameLogin::UseSettings(settings);

    // The seed fixes the game's draws only: account, player and hero ids stay unique per machine,
    // so two fresh data folders run with one seed still make two accounts.
    if (line.seed) engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(*line.seed));

    if (!line.headless && !HasDisplay()) {
        std::cerr << "guaji: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are "
                     "not set); run with --headless to play without one\n";
        return 2;
    }

    app::HostOptions options;
    options.headless = line.headless;
    if (settings.fontPath) options.font = settings.fontPath->string();
    std::unique_ptr<app::GameHost> host;
    try {
        host = std::make_unique<app::GameHost>(options);
    } catch (const std::runtime_error& e) {
        if (line.headless) throw;
        std::cerr << "guaji: no display to open a window on (" << e.what()
                  << "); run with --headless to play without one\n";
        return 1;
    }

    host->LoadScene();

    // Frames: as fast as they come for a counted headless run, else paced at the frame rate. A
    // run without a window draws nothing: a screenshot draws the picture it writes.
    if (line.frames || !line.script) {
        app::GameHost::Loop loop;
        if (line.frames) loop.frames = *line.frames;
        loop.paced = !(line.headless && line.frames);
        loop.draw = !line.headless;
        host->Run(loop);
    }

    int status = 0;
    if (line.script) {
        ui::ScriptRunner runner(host->driver(), std::cout, std::cerr);
        status = runner.RunFile(*line.script);
    }
    if (line.screenshot) {
        if (host->Screenshot(*line.screenshot)) {
            engine::Log::Info("screenshot written to " + *line.screenshot);
        } else {
            std::cerr << "guaji: cannot write the screenshot " << *line.screenshot << "\n";
            if (status == 0) status = 1;
        }
    }
    host->Quit();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    app::CommandLine line;
    try {
        line = app::CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "guaji: " << e.what() << "\n\n" << app::CommandLine::Usage();
        return 2;
    }
    if (line.help) {
        std::cout << app::CommandLine::Usage();
        return 0;
    }
    try {
        return Run(line);
    } catch (const std::exception& e) {
        std::cerr << "guaji: " << e.what() << "\n";
        return 1;
    }
}
