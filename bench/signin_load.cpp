// Many clients signing in at once against one server: GUAJI_LOAD_CLIENTS processes (300 unless
// set), each a whole client (its own facade, proxies and connections) that signs a new account in
// and then opens every proxy's two connection slots, as a run of the game does; all of them hold
// their connections until the last one is in. Reports the clients refused a connection ("网络链接
// 失败"), the most connections the server was seen holding at once (this bench's own included)
// and its max_connections.
// Needs the private server: scripts/db start.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "db/MysqlDbAccess.h"
#include "engine/Log.h"
#include "game/cloud/core/BaseProxy.h"
#include "game/framework/AppFacade.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"

#include "Goal.h"
#include "kit/Clients.h"

namespace {

const bench::Goal goal{"300 clients signing in at once, none refused"};

using Common::SumSave;

const char* const kProxies[] = {"UserProxy", "BagProxy", "HeroProxy", "StoreProxy",
                                "PetProxy",  "SkillProxy", "MonsterProxy", "MySqlProxy"};

std::string ServerValue(const std::string& sql) {
    auto access = testsupport::Database().Connect();
    auto reader = access->ExecuteQuery(sql);
    return reader->Read() ? reader->GetValueText(1) : std::string();
}

// One client: signs in, opens every slot, waits for the go. Its exit status is the number of
// opens the server refused.
int Client(int index, bench::Crowd& crowd) {
    engine::LogCapture log;
    bench::ComposeClient();
    bench::SignIn("load-" + std::to_string(getpid()) + "-" + std::to_string(index));
    for (const char* name : kProxies) {
        if (auto proxy = std::dynamic_pointer_cast<BaseProxy>(MVC::AppFacade::I()->RetrieveProxy(name))) {
            proxy->OpenMySqlDB();
            proxy->OpenDB();
        }
    }
    int refused = 0;
    for (const std::string& line : log.Texts(engine::LogLevel::Warning)) {
        if (line.find("did not open") != std::string::npos) ++refused;
    }
    // A client that did not get signed in counts as refused too.
    if (!SumSave::UserBase) refused = std::max(refused, 1);
    crowd.Ready();
    return refused;
}

void BM_SignInAtOnce(benchmark::State& state) {
    const char* env = std::getenv("GUAJI_LOAD_CLIENTS");
    const int clients = env ? std::atoi(env) : 300;
    db::MysqlDbAccess::SetDefaultSetting(testsupport::Database().Connection());
    testsupport::Database().LoadContent();
    int refusedClients = 0;
    int refusedOpens = 0;
    int peak = 0;
    for (auto _ : state) {
        bench::Crowd crowd(clients, Client);
        // Every client is in and holds its connections once it is ready; then let them go.
        crowd.Go();
        peak = std::max(peak, std::atoi(ServerValue("SHOW STATUS LIKE 'Threads_connected'").c_str()));
        for (const int refused : crowd.Wait()) {
            refusedOpens += refused;
            if (refused != 0) ++refusedClients;
        }
    }
    state.counters["clients"] = clients;
    state.counters["clients_refused"] = refusedClients;
    state.counters["opens_refused"] = refusedOpens;
    state.counters["server_peak_connections"] = peak;
    state.counters["server_max_connections"] = std::atof(ServerValue("SHOW VARIABLES LIKE 'max_connections'").c_str());
}
BENCHMARK(BM_SignInAtOnce)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
