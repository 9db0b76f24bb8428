// Many clients signing in at once against one server: GUAJI_LOAD_CLIENTS processes (300 unless
// set), each a whole client (its own facade, proxies and connections) that signs a new account in
// and then opens every proxy's two connection slots, as a run of the game does; all of them hold
// their connections until the last one is in. Reports the clients refused a connection ("网络链接
// 失败"), the most connections the server was seen holding at once (this bench's own included)
// and its max_connections.
// Needs the private server: scripts/db start.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Composition.h"
#include "db/MysqlDbAccess.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "game/cloud/core/BaseProxy.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"

#include "Goal.h"

namespace {

const bench::Goal goal{"300 clients signing in at once, none refused"};

using Common::SumSave;
using MVC::NotiList;

const char* const kProxies[] = {"UserProxy", "BagProxy", "HeroProxy", "StoreProxy",
                                "PetProxy",  "SkillProxy", "MonsterProxy", "MySqlProxy"};

void Send(const std::string& name) { MVC::AppFacade::I()->SendNotification(name, {}); }

std::string ServerValue(const std::string& sql) {
    auto access = testsupport::Database().Connect();
    auto reader = access->ExecuteQuery(sql);
    return reader->Read() ? reader->GetValueText(1) : std::string();
}

// One client: signs in, opens every slot, waits for the go to end. Its exit status is the number
// of opens the server refused.
[[noreturn]] void Client(int index, int go) {
    engine::LogCapture log;
    SumSave::ResetForTests();
    称号中心::SetInstance(nullptr);
    app::Compose();
    MVC::AppFacade::I()->Startup();
    SumSave::Tapid = "load-" + std::to_string(getpid()) + "-" + std::to_string(index);
    SumSave::Tap_server = 1;
    Send(NotiList::MySql_Base_Db);
    Send(NotiList::Read_Par);
    Send(NotiList::LOGIN);
    Send(NotiList::MySql_Open);
    Send(NotiList::GET_USER_HERO_LIST);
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
    char byte = 0;
    if (read(go, &byte, 1) < 0) refused = 255;
    std::_Exit(refused > 255 ? 255 : refused);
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
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::vector<pid_t> children;
        for (int i = 0; i < clients; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                close(pipeFds[1]);
                Client(i, pipeFds[0]);
            }
            if (pid > 0) children.push_back(pid);
        }
        close(pipeFds[0]);
        // Every client is in once the server holds them all (or a minute went by); then let them go.
        for (int tries = 0; tries < 600; ++tries) {
            const int now = std::atoi(ServerValue("SHOW STATUS LIKE 'Threads_connected'").c_str());
            peak = std::max(peak, now);
            if (now >= clients + 1) break;
            usleep(100000);
        }
        close(pipeFds[1]);  // the clients' reads end: they exit
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            const int refused = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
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
