// Clients playing at once against one server or a cluster: 10, 50 and 100 processes, each a whole
// client (its own facade, proxies and connection) that signs a new account in, creates its hero and
// then plays GUAJI_LOAD_ROUNDS rounds (20 unless set) of what
// the map battle and the shop write: a fight booked on the world boss (the boss every client
// fights), a settlement's gold with its ledger, and a potion bought in the NPC shop.
// With GUAJI_DB_HOSTS set the clients are spread over its nodes (client i starts at node i).
// Reports statements per second of all clients together, the transactions the server refused and
// the game ran again and the actions that failed ("网络链接失败") during the rounds (not the sign-ins),
// and the wall time of the rounds.
// Needs the private server (scripts/db start) or the cluster (scripts/db cluster start).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "db/MysqlDbAccess.h"
#include "db/StatementObserver.h"
#include "engine/Log.h"
#include "game/framework/NotiList.h"
#include "game/model/StoreOrder.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "kit/Clients.h"
#include "support/TestDatabase.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

int FromEnv(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// What the clients did, each sent to the parent as one line.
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

// The refused transactions run again and the failed actions the log holds so far.
Tally Logged(const engine::LogCapture& log) {
    Tally tally;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        if (line.find("gave up the transaction") != std::string::npos) ++tally.retries;
    }
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) {
        if (line.find("failed") != std::string::npos) ++tally.failures;
    }
    return tally;
}

int Client(int index, int rounds, bench::Crowd& crowd) {
    engine::LogCapture log;
    db::DbConnectionSetting setting = db::MysqlDbAccess::DefaultSetting();
    if (!setting.nodes.empty()) {
        std::rotate(setting.nodes.begin(), setting.nodes.begin() + index % static_cast<int>(setting.nodes.size()),
                    setting.nodes.end());
        db::MysqlDbAccess::SetDefaultSetting(setting);
    }
    bench::ComposeClient();
    bench::SignIn("cluster-load-" + std::to_string(getpid()));
    bench::CreateHero("压测" + std::to_string(index), 1 + index % 3);
    bench::Send(NotiList::HIDE_HERO_STAGE);
    bench::Send(NotiList::Read_Store);
    bench::Send(NotiList::Read_MySql_WorldBoss);
    // What the sign-in and the hero's creation met (the zone's ranking row) is not the rounds'.
    const Tally setUp = Logged(log);
    crowd.Ready();  // every client starts its rounds together

    std::atomic<long> statements{0};
    db::StatementObserver::Set([&](std::string_view, const std::string_view*, std::size_t) { ++statements; });
    Tally tally;
    const auto potion = Potion();
    for (int r = 0; r < rounds; ++r) {
        bench::Send(NotiList::Refresh_MySql_WorldBoss, static_cast<std::int64_t>(1000 + index));
        bench::Send(NotiList::Add_Money, 50);
        if (potion) {
            auto order = std::make_shared<StoreOrder>();
            order->item = potion;
            order->number = 1;
            bench::Send(NotiList::Buy_Store, order);
        }
        ++tally.rounds;
    }
    db::StatementObserver::Set(nullptr);
    tally.statements = statements;
    const Tally all = Logged(log);
    tally.retries = all.retries - setUp.retries;
    tally.failures = all.failures - setUp.failures;
    crowd.Report(std::to_string(tally.statements) + " " + std::to_string(tally.retries) + " " +
                 std::to_string(tally.failures) + " " + std::to_string(tally.rounds));
    return 0;
}

void BM_ClientsPlayingAtOnce(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int rounds = FromEnv("GUAJI_LOAD_ROUNDS", 20);
    db::MysqlDbAccess::SetDefaultSetting(testsupport::Database().Connection());
    testsupport::Database().LoadContent();
    Tally total;
    double seconds = 0;
    for (auto _ : state) {
        bench::Crowd crowd(clients, [rounds](int index, bench::Crowd& c) { return Client(index, rounds, c); });
        // The sign-ins are not measured: the rounds start when every client is in.
        crowd.Go();
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& line : crowd.Reports()) {
            Tally one;
            if (std::sscanf(line.c_str(), "%ld %ld %ld %ld", &one.statements, &one.retries, &one.failures, &one.rounds) != 4) {
                continue;
            }
            total.statements += one.statements;
            total.retries += one.retries;
            total.failures += one.failures;
            total.rounds += one.rounds;
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        crowd.Wait();
    }
    // Each round is three player actions.
    const double actions = 3.0 * static_cast<double>(total.rounds);
    state.counters["clients"] = clients;
    state.counters["nodes"] = std::max<double>(1, static_cast<double>(db::MysqlDbAccess::DefaultSetting().nodes.size()));
    state.counters["rounds"] = static_cast<double>(total.rounds);
    state.counters["statements_per_s"] = seconds > 0 ? static_cast<double>(total.statements) / seconds : 0;
    state.counters["refused_commits_run_again"] = static_cast<double>(total.retries);
    state.counters["failed_actions"] = static_cast<double>(total.failures);
    state.counters["failed_pct"] = actions > 0 ? 100.0 * static_cast<double>(total.failures) / actions : 0;
    state.counters["wall_s"] = seconds;
}
BENCHMARK(BM_ClientsPlayingAtOnce)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
