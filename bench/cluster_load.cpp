// Clients playing at once against one server or a cluster: 10, 50 and 100 processes, each a whole
// client (its own facade, proxies and connection) that signs a new account in, creates its hero and
// then plays GUAJI_LOAD_ROUNDS rounds (20 unless set) of what
// the map battle and the shop write: a fight booked on the world boss (one row every client
// changes), a settlement's gold with its ledger, and a potion bought in the NPC shop.
// With GUAJI_DB_HOSTS set the clients are spread over its nodes (client i starts at node i).
// Reports statements per second of all clients together, the transactions the server refused and
// the game ran again, the actions that failed ("网络链接失败"), and the wall time of the rounds.
// Needs the private server (scripts/db start) or the cluster (scripts/db cluster start).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Composition.h"
#include "db/MysqlDbAccess.h"
#include "db/StatementObserver.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "game/cloud/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/model/HeroVO.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "support/TestDatabase.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

void Send(const std::string& name, const std::any& body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

int FromEnv(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// What one client did, sent to the parent as one line.
struct Tally {
    long statements = 0;
    long retries = 0;
    long failures = 0;
    long rounds = 0;
};

std::shared_ptr<StoreVO> Potion() {
    for (const auto& entry : *SumSave::AllStore) {
        if (entry->GoodsType == "金币") return entry;
    }
    return nullptr;
}

[[noreturn]] void Client(int index, int rounds, int go, int report) {
    engine::LogCapture log;
    db::DbConnectionSetting setting = db::MysqlDbAccess::DefaultSetting();
    if (!setting.nodes.empty()) {
        std::rotate(setting.nodes.begin(), setting.nodes.begin() + index % static_cast<int>(setting.nodes.size()),
                    setting.nodes.end());
        db::MysqlDbAccess::SetDefaultSetting(setting);
    }
    SumSave::ResetForTests();
    称号中心::SetInstance(nullptr);
    app::Compose();
    MVC::AppFacade::I()->Startup();
    SumSave::Tapid = "cluster-load-" + std::to_string(getpid());
    SumSave::Tap_server = 1;
    Send(NotiList::MySql_Base_Db);
    Send(NotiList::Read_Par);
    Send(NotiList::LOGIN);
    Send(NotiList::MySql_Open);
    Send(NotiList::GET_USER_HERO_LIST);
    auto hero = std::make_shared<HeroVO>();
    hero->UserID = SumSave::AccountUid();
    hero->HeroID = engine::Guid::NewText();
    hero->Name = "压测" + std::to_string(index);
    hero->Type = 1 + index % 3;
    hero->Lv = 1;
    hero->SelectPos = 1;
    Send(NotiList::CREATE_HERO, hero);
    Send(NotiList::HIDE_HERO_STAGE);
    Send(NotiList::Read_Store);
    Send(NotiList::Read_MySql_WorldBoss);

    char byte = 0;
    (void)read(go, &byte, 1);  // every client starts its rounds together

    std::atomic<long> statements{0};
    db::StatementObserver::Set([&](std::string_view, const std::string_view*, std::size_t) { ++statements; });
    Tally tally;
    const auto potion = Potion();
    for (int r = 0; r < rounds; ++r) {
        Send(NotiList::Refresh_MySql_WorldBoss, static_cast<std::int64_t>(1000 + index));
        Send(NotiList::Add_Money, 50);
        if (potion) {
            auto order = std::make_shared<StoreOrder>();
            order->item = potion;
            order->number = 1;
            Send(NotiList::Buy_Store, order);
        }
        ++tally.rounds;
    }
    db::StatementObserver::Set(nullptr);
    tally.statements = statements;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        if (line.find("gave up the transaction") != std::string::npos) ++tally.retries;
    }
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) {
        if (line.find("failed") != std::string::npos) ++tally.failures;
    }
    const std::string text = std::to_string(tally.statements) + " " + std::to_string(tally.retries) + " " +
                             std::to_string(tally.failures) + " " + std::to_string(tally.rounds) + "\n";
    (void)write(report, text.data(), text.size());
    std::_Exit(0);
}

void BM_ClientsPlayingAtOnce(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int rounds = FromEnv("GUAJI_LOAD_ROUNDS", 20);
    db::MysqlDbAccess::SetDefaultSetting(testsupport::Database().Connection());
    testsupport::Database().LoadContent();
    Tally total;
    double seconds = 0;
    for (auto _ : state) {
        int goFds[2];
        int reportFds[2];
        if (pipe(goFds) != 0 || pipe(reportFds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::vector<pid_t> children;
        for (int i = 0; i < clients; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                close(goFds[1]);
                close(reportFds[0]);
                Client(i, rounds, goFds[0], reportFds[1]);
            }
            if (pid > 0) children.push_back(pid);
        }
        close(goFds[0]);
        close(reportFds[1]);
        // The sign-ins are not measured: the rounds start when the go pipe closes.
        sleep(static_cast<unsigned>(2 + clients / 25));
        const auto start = std::chrono::steady_clock::now();
        close(goFds[1]);
        FILE* reports = fdopen(reportFds[0], "r");
        Tally one;
        while (reports && std::fscanf(reports, "%ld %ld %ld %ld", &one.statements, &one.retries, &one.failures, &one.rounds) == 4) {
            total.statements += one.statements;
            total.retries += one.retries;
            total.failures += one.failures;
            total.rounds += one.rounds;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (reports) std::fclose(reports);
        for (pid_t pid : children) waitpid(pid, nullptr, 0);
    }
    state.counters["clients"] = clients;
    state.counters["nodes"] = std::max<double>(1, static_cast<double>(db::MysqlDbAccess::DefaultSetting().nodes.size()));
    state.counters["rounds"] = static_cast<double>(total.rounds);
    state.counters["statements_per_s"] = seconds > 0 ? static_cast<double>(total.statements) / seconds : 0;
    state.counters["refused_commits_run_again"] = static_cast<double>(total.retries);
    state.counters["failed_actions"] = static_cast<double>(total.failures);
    state.counters["wall_s"] = seconds;
}
BENCHMARK(BM_ClientsPlayingAtOnce)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
