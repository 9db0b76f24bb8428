// A full sign-in of a returning account with four heroes and a full bag, through the game's own
// notifications, proxies and connections, against the very same statements replayed through the
// bare client library on one connection in the same run.
//
//   BM_GameSignIn       the sign-in of a client whose proxies already hold their connections
//                       (statements prepared before: the steady cost of the layer)
//   BM_RawReplay        the recorded statements on one connection, prepared once, every result
//                       read to its last row
//   BM_GameSignInCold   a client started anew for every sign-in: new proxies, new connections
//   BM_RawReplayCold    one new connection per replay
//
// At the end it prints the statements of one sign-in, the connections a new client opens, and
// both ratios. Needs the private server: scripts/db start.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <mysql.h>
#include <time.h>

#include "app/Composition.h"
#include "db/MysqlDbAccess.h"
#include "db/StatementObserver.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/core/BaseProxy.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"

#include "Goal.h"

namespace {

const bench::Goal goal{"a warm sign-in at most 1.2x the same statements on the bare client, in wall time and in client CPU"};

using Common::SumSave;
using MVC::NotiList;

constexpr int kBagItems = 120;  // two bag pages of 60
constexpr int kWornItems = 32;  // eight pieces for each of the four heroes
constexpr int kStacks = 40;

std::string g_tapid;

struct Statement {
    std::string sql;
    std::vector<std::string> values;
};
std::vector<Statement> g_recorded;
int g_connections = 0;

void Send(const std::string& name, const std::any& body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

// A client started as the game starts: a fresh game state, the registration list of start-up.
void StartClient() {
    SumSave::ResetForTests();
    称号中心::SetInstance(nullptr);
    app::Compose();
    MVC::AppFacade::I()->Startup();
}

void StopClient() {
    app::Unregister();
    称号中心::SetInstance(nullptr);
}

// The game state as a started client holds it before its sign-in. A game process signs in once
// (there is no road back to the sign-in screen), so freeing what the previous sign-in of this
// bench loaded is the bench's own work and stays outside the timed sign-in.
void ForgetSignIn() { SumSave::ResetForTests(); }

// What the sign-in screen sends for a returning player: the confirm button, then entering zone 1.
// Starts from the state of a started client (ForgetSignIn).
void SignIn() {
    SumSave::Tapid = g_tapid;
    SumSave::Tap_server = 1;
    Send(NotiList::MySql_Base_Db);
    Send(NotiList::Read_Par);
    Send(NotiList::Read_Par);
    Send(NotiList::LOGIN);
    Send(NotiList::MySql_Open);
    Send(NotiList::GET_USER_HERO_LIST);
    Send(NotiList::HIDE_HERO_STAGE);
    Send(NotiList::LoadMainPanelsData);
    if (!SumSave::CrtAllBag || SumSave::CrtAllBag->size() != static_cast<std::size_t>(kBagItems)) {
        throw std::runtime_error("the sign-in did not read the full bag");
    }
}

std::shared_ptr<HeroVO> NewHero(const std::string& name, int type, int selectPos) {
    auto hero = std::make_shared<HeroVO>();
    hero->UserID = SumSave::AccountUid();
    hero->HeroID = engine::Guid::NewText();
    hero->Name = name;
    hero->Type = type;
    hero->Lv = 1;
    hero->StatPoints = 1;
    hero->SelectPos = selectPos;
    return hero;
}

// The account: four heroes (the first with its starter kit), a full bag, worn pieces and stacks.
void PrepareAccount() {
    testsupport::Database().LoadContent();
    g_tapid = "bench-signin-" + engine::Guid::NewText().substr(0, 12);
    StartClient();
    SumSave::Tapid = g_tapid;
    Send(NotiList::MySql_Base_Db);
    Send(NotiList::LOGIN);
    Send(NotiList::MySql_Open);
    Send(NotiList::GET_USER_HERO_LIST);
    Send(NotiList::CREATE_HERO, NewHero("一号战士", 1, 1));
    Send(NotiList::CREATE_HERO, NewHero("二号法师", 2, 2));
    Send(NotiList::CREATE_HERO, NewHero("三号道士", 3, 0));
    Send(NotiList::CREATE_HERO, NewHero("四号战士", 1, 0));

    std::vector<std::string> names;
    for (const auto& item : *SumSave::AllDbStditems) {
        if (item->StdMode == "Weapon" || item->StdMode == "Clothes" || item->StdMode == "Ring" ||
            item->StdMode == "Necklace" || item->StdMode == "Helmet" || item->StdMode == "Shoes") {
            names.push_back(item->show_name);
        }
    }
    std::vector<std::shared_ptr<Bag_Base_VO>> items;
    const int more = kBagItems - static_cast<int>(SumSave::CrtAllBag->size());
    for (int i = 0; i < more; ++i) {
        items.push_back(Common::CrateStditems::CrateStditem(names[static_cast<std::size_t>(i) % names.size()], 1 + i % 7,
                                                            false, 0, false));
    }
    Send(NotiList::CrateEquips, items);

    std::vector<std::shared_ptr<Bag_Base_VO>> worn;
    for (int i = 0; i < kWornItems; ++i) {
        worn.push_back(Common::CrateStditems::CrateStditem(names[static_cast<std::size_t>(i * 7) % names.size()], 5,
                                                           false, 0, false));
    }
    auto access = testsupport::Database().Connect();
    access->UpdateInto("lao_hero_equip", {"value"}, {BaseProxy::Instance_Wirte(worn, 999)}, "userid",
                       SumSave::AccountUid());

    for (int i = 0; i < kStacks; ++i) Common::Addition::DropBag("材料" + std::to_string(i), 10 + i, 3, 1);
    Send(NotiList::RefreshConsumables);
    StopClient();
}

void Record() {
    StartClient();
    SignIn();  // warms every connection
    ForgetSignIn();
    g_recorded.clear();
    db::StatementObserver::Set([](std::string_view sql, const std::string_view* values, std::size_t count) {
        Statement s{std::string(sql), {}};
        for (std::size_t i = 0; i < count; ++i) s.values.emplace_back(values[i]);
        g_recorded.push_back(std::move(s));
    });
    SignIn();
    db::StatementObserver::Set(nullptr);
    StopClient();

    // Counts the server connections the client opens (the proxies' slots share them).
    BaseProxy::SetConnectionFactory([] {
        auto access = db::MysqlDbAccess::Shared(db::MysqlDbAccess::DefaultSetting());
        if (!access->SharesConnection()) ++g_connections;
        return access;
    });
    StartClient();
    SignIn();
    StopClient();
    BaseProxy::SetConnectionFactory(nullptr);
}

void BM_GameSignIn(benchmark::State& state) {
    StartClient();
    SignIn();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetSignIn();
        state.ResumeTiming();
        SignIn();
    }
    StopClient();
    state.counters["statements"] = static_cast<double>(g_recorded.size());
}

void BM_GameSignInCold(benchmark::State& state) {
    for (auto _ : state) {
        StartClient();
        SignIn();
        StopClient();
    }
}

// ---- the bare client library ---------------------------------------------------------------------

class RawConnection {
public:
    RawConnection() {
        const auto& setting = testsupport::Database().Connection();
        conn_ = mysql_init(nullptr);
        mysql_optionsv(conn_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (setting.unixSocket.empty()) {
            unsigned int protocol = MYSQL_PROTOCOL_TCP;
            mysql_optionsv(conn_, MYSQL_OPT_PROTOCOL, &protocol);
        }
        if (mysql_real_connect(conn_, setting.host.c_str(), setting.user.c_str(), setting.password.Reveal().c_str(),
                               setting.database.c_str(), setting.port,
                               setting.unixSocket.empty() ? nullptr : setting.unixSocket.c_str(), 0) == nullptr) {
            error_ = mysql_error(conn_);
        }
    }
    ~RawConnection() {
        for (auto& [sql, stmt] : statements_) mysql_stmt_close(stmt);
        mysql_close(conn_);
    }
    const std::string& error() const { return error_; }

    // Runs one statement and reads its whole result into `sink`; false with error() on failure.
    bool Run(const Statement& s, std::string& sink) {
        MYSQL_STMT*& stmt = statements_[s.sql];
        if (stmt == nullptr) {
            stmt = mysql_stmt_init(conn_);
            if (mysql_stmt_prepare(stmt, s.sql.data(), s.sql.size()) != 0) return Fail(stmt);
        }
        std::vector<MYSQL_BIND> params(s.values.size());
        std::vector<unsigned long> lengths(s.values.size());
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            std::memset(&params[i], 0, sizeof params[i]);
            lengths[i] = static_cast<unsigned long>(s.values[i].size());
            params[i].buffer_type = MYSQL_TYPE_STRING;
            params[i].buffer = const_cast<char*>(s.values[i].data());
            params[i].buffer_length = lengths[i];
            params[i].length = &lengths[i];
        }
        if (!params.empty() && mysql_stmt_bind_param(stmt, params.data()) != 0) return Fail(stmt);
        if (mysql_stmt_execute(stmt) != 0) return Fail(stmt);
        const unsigned columns = mysql_stmt_field_count(stmt);
        if (columns == 0) return true;
        if (mysql_stmt_store_result(stmt) != 0) return Fail(stmt);
        std::vector<MYSQL_BIND> results(columns);
        std::vector<std::string> buffers(columns, std::string(256, '\0'));
        std::vector<unsigned long> resultLengths(columns);
        std::vector<my_bool> nulls(columns);
        for (unsigned c = 0; c < columns; ++c) {
            std::memset(&results[c], 0, sizeof results[c]);
            results[c].buffer_type = MYSQL_TYPE_STRING;
            results[c].buffer = buffers[c].data();
            results[c].buffer_length = buffers[c].size();
            results[c].length = &resultLengths[c];
            results[c].is_null = &nulls[c];
        }
        mysql_stmt_bind_result(stmt, results.data());
        for (;;) {
            const int rc = mysql_stmt_fetch(stmt);
            if (rc == MYSQL_NO_DATA) break;
            if (rc == 1) return Fail(stmt);
            for (unsigned c = 0; c < columns; ++c) {
                if (nulls[c]) continue;
                if (resultLengths[c] > buffers[c].size()) {
                    // A longer value: fetch it whole into a bigger buffer.
                    std::string whole(resultLengths[c], '\0');
                    MYSQL_BIND column;
                    std::memset(&column, 0, sizeof column);
                    column.buffer_type = MYSQL_TYPE_STRING;
                    column.buffer = whole.data();
                    column.buffer_length = whole.size();
                    unsigned long length = 0;
                    column.length = &length;
                    mysql_stmt_fetch_column(stmt, &column, c, 0);
                    sink.append(whole.data(), length);
                } else {
                    sink.append(buffers[c].data(), resultLengths[c]);
                }
            }
        }
        mysql_stmt_free_result(stmt);
        return true;
    }

private:
    bool Fail(MYSQL_STMT* stmt) {
        error_ = mysql_stmt_error(stmt);
        return false;
    }

    MYSQL* conn_ = nullptr;
    std::string error_;
    std::unordered_map<std::string, MYSQL_STMT*> statements_;
};

// Every sign-in writes a new login number, which the server must really store; the replay writes
// a new one too, so that it pays the same write and not the cheaper write of an unchanged row.
int g_replayNumber = 1;

bool ReplayOnce(RawConnection& connection, std::string& error) {
    std::string sink;
    for (const Statement& s : g_recorded) {
        const bool loginNumber = s.sql.rfind("UPDATE `user` SET `Cheating`", 0) == 0;
        if (loginNumber) {
            Statement fresh = s;
            fresh.values[0] = std::to_string(g_replayNumber++ % 99999 + 1);
            if (!connection.Run(fresh, sink)) {
                error = connection.error();
                return false;
            }
            continue;
        }
        if (!connection.Run(s, sink)) {
            error = connection.error();
            return false;
        }
    }
    benchmark::DoNotOptimize(sink);
    return true;
}

bool Replay(RawConnection& connection, benchmark::State& state) {
    std::string error;
    if (ReplayOnce(connection, error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void BM_RawReplay(benchmark::State& state) {
    RawConnection connection;
    if (!connection.error().empty()) {
        state.SkipWithError(connection.error().c_str());
        return;
    }
    if (!Replay(connection, state)) return;
    for (auto _ : state) {
        if (!Replay(connection, state)) break;
    }
    state.counters["statements"] = static_cast<double>(g_recorded.size());
}

void BM_RawReplayCold(benchmark::State& state) {
    for (auto _ : state) {
        RawConnection connection;
        if (!connection.error().empty()) {
            state.SkipWithError(connection.error().c_str());
            break;
        }
        if (!Replay(connection, state)) break;
    }
}

BENCHMARK(BM_RawReplay)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameSignIn)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawReplayCold)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GameSignInCold)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two warm variants taken in turn, many times, so that a busy machine slows both alike; the
// medians give the ratio.
struct Interleaved {
    double game = 0;
    double raw = 0;
    double gameCpu = 0;  // the client's own CPU time (this thread), not the server's
    double rawCpu = 0;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

Interleaved MeasureInterleaved(int rounds) {
    using Clock = std::chrono::steady_clock;
    StartClient();
    SignIn();
    RawConnection connection;
    std::string error;
    if (!connection.error().empty() || !ReplayOnce(connection, error)) {
        StopClient();
        return {};
    }
    std::vector<double> game, raw, gameCpu, rawCpu;
    for (int i = 0; i < rounds; ++i) {
        ForgetSignIn();
        auto t0 = Clock::now();
        const double c0 = ThreadCpuMs();
        SignIn();
        auto t1 = Clock::now();
        const double c1 = ThreadCpuMs();
        if (!ReplayOnce(connection, error)) break;
        auto t2 = Clock::now();
        const double c2 = ThreadCpuMs();
        game.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        raw.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        gameCpu.push_back(c1 - c0);
        rawCpu.push_back(c2 - c1);
    }
    StopClient();
    auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(game), median(raw), median(gameCpu), median(rawCpu)};
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const auto& run : reports) {
            if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(reports);
    }
    double Time(const std::string& prefix) const {
        for (const auto& [name, time] : times) {
            if (name.rfind(prefix + "/", 0) == 0 || name == prefix) return time;
        }
        return 0;
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    // No screens here: dialogs, toasts, sounds and the scheduler are left out.
    cloud::ScreenCalls::Set({[](const std::string&, const std::string&) {}, [](const std::string&) {}, [](int) {},
                             [](std::function<void()>) {}, [](int, bool) {}, [](const std::string&, bool) {}});
    engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(20221201));
    try {
        PrepareAccount();
        Record();
    } catch (const std::exception& e) {
        fmt::print(stderr, "signin: {}\n", e.what());
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::map<std::string, int> shapes;
    for (const Statement& s : g_recorded) ++shapes[s.sql.substr(0, s.sql.find(' '))];
    fmt::print("one sign-in: {} statements (", g_recorded.size());
    bool first = true;
    for (const auto& [verb, n] : shapes) {
        fmt::print("{}{} {}", first ? "" : ", ", n, verb);
        first = false;
    }
    fmt::print("); a new client opens {} connections\n", g_connections);
    if (std::getenv("GUAJI_BENCH_STATEMENTS") != nullptr) {
        for (const Statement& s : g_recorded) fmt::print("  {}\n", s.sql);
    }
    const double game = reporter.Time("BM_GameSignIn"), raw = reporter.Time("BM_RawReplay");
    const double gameCold = reporter.Time("BM_GameSignInCold"), rawCold = reporter.Time("BM_RawReplayCold");
    if (game > 0 && raw > 0) {
        fmt::print("sign-in, game / bare client on one connection: {:.3f} ms / {:.3f} ms = {:.2f}\n", game, raw,
                   game / raw);
    }
    const Interleaved turns = MeasureInterleaved(300);
    if (turns.game > 0 && turns.raw > 0) {
        fmt::print("sign-in taken in turns (medians of 300): {:.3f} ms / {:.3f} ms = {:.2f} (goal: at most 1.2)\n",
                   turns.game, turns.raw, turns.game / turns.raw);
    }
    if (turns.gameCpu > 0 && turns.rawCpu > 0) {
        fmt::print("client CPU of a sign-in in turns (medians of 300): {:.3f} ms / {:.3f} ms = {:.2f} (goal: at most 1.2)\n",
                   turns.gameCpu, turns.rawCpu, turns.gameCpu / turns.rawCpu);
    }
    if (gameCold > 0 && rawCold > 0) {
        fmt::print("new client, game / bare client with one new connection: {:.3f} ms / {:.3f} ms = {:.2f}\n",
                   gameCold, rawCold, gameCold / rawCold);
    }
    return 0;
}
