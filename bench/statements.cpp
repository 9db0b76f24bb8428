// The statements the real game sends the server (db::StatementObserver) for one player action
// each, through the program's own loop headless, with a player signed in through the sign-in
// screens against the private server:
//   a shop buy (ten potions in the main menu's shop, the dialog's button and the frame after);
//   two minutes of the stage battle (started from the stage's debug entry on the main menu).
// The warm sign-in's statements are counted by bench_signin. Each figure is a count per action,
// with the tables read more than once in a row of the same action, and the statements by table.
//
//   build/bench/bench_statements        (GUAJI_BENCH_STATEMENTS=1 lists every statement)
// Needs the private server: scripts/db start.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "db/StatementObserver.h"
#include "engine/Log.h"
#include "support/TestDatabase.h"

#include "GameRun.h"
#include "Goal.h"

namespace {

const bench::Goal goal{
    "no table read twice in a row within one action where the second read cannot differ from the first; the counts "
    "of a shop buy and of two minutes of stage battle are reported before and after each change"};

std::vector<std::string> g_statements;

void Count(const std::string& action, const std::function<void()>& run) {
    g_statements.clear();
    db::StatementObserver::Set([](std::string_view sql, const std::string_view*, std::size_t) { g_statements.emplace_back(sql); });
    run();
    db::StatementObserver::Set(nullptr);
    std::map<std::string, int> byTable;
    std::map<std::string, int> byVerb;
    for (const std::string& sql : g_statements) {
        ++byVerb[sql.substr(0, sql.find(' '))];
        const auto open = sql.find('`');
        if (open == std::string::npos) continue;
        const auto close = sql.find('`', open + 1);
        ++byTable[sql.substr(open + 1, close - open - 1)];
    }
    fmt::print("{}: {} statements (", action, g_statements.size());
    bool first = true;
    for (const auto& [verb, n] : byVerb) {
        fmt::print("{}{} {}", first ? "" : ", ", n, verb);
        first = false;
    }
    fmt::print(")\n  by table:");
    for (const auto& [table, n] : byTable) fmt::print(" {} {};", table, n);
    fmt::print("\n");
    if (std::getenv("GUAJI_BENCH_STATEMENTS") != nullptr) {
        for (const std::string& sql : g_statements) fmt::print("    {}\n", sql);
    }
}

void ShopBuy() {
    bench::Game game(true);
    game.SignIn();
    auto& driver = game.host().driver();
    game.Tap("MainCanvas/MenuPanel/Buttons/Viewport/Content/StoreBtn");
    driver.StepSeconds(3);
    game.Tap("MainCanvas/Store/bg/list/Scroll View/Viewport/Content/StoreItem0");
    driver.Type("MainCanvas/Store/packageOffect/InputField", "10");
    driver.StepFrames(1);
    Count("a shop buy of ten potions", [&] {
        driver.Tap("MainCanvas/Store/packageOffect/Button");
        driver.StepFrames(1);
    });
}

void StageBattle() {
    bench::Game game(true);
    game.SignIn();
    auto& driver = game.host().driver();
    Count("two minutes of stage battle", [&] {
        game.Tap("MainCanvas/StageDebug");
        driver.StepSeconds(120);
    });
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("GUAJI_DEBUG_STAGE", "1", 1);  // the stage's debug entry on the main menu
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    testsupport::Database().LoadContent();
    try {
        ShopBuy();
        StageBattle();
    } catch (const std::exception& e) {
        fmt::print(stderr, "statements: {}\n", e.what());
        return 1;
    }
    return 0;
}
