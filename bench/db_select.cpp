// A select by key through MysqlDbAccess against the same prepared statement through the bare
// client library, on the same server and the same kind of connection (TCP to the private server).
// Prints the ratio of the two at the end; MysqlDbAccess should stay within 1.2 of the bare client.
//
// Needs the private server: scripts/db start.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <mysql.h>

#include "db/MysqlDbAccess.h"
#include "db/SqlScript.h"
#include "support/TestDatabase.h"

#include "Goal.h"

namespace {

// Times single-row lookups made two ways on one table and divides the two times. main rebuilds the
// table first, since both benchmarks read it, and each benchmark connects before its timed loop so
// that only lookups count. Both walk the same key list and take one integer and one string from
// each row, to keep the work alike. RatioReporter keeps the times as they are printed, and main
// reads them once the runs are over.
const bench::Goal goal{"select by key at most 1.1x the bare client"};

constexpr int kRows = 1000;
constexpr const char* kSelect = "SELECT * FROM `bench_kv` WHERE `id` = ?";

// 7919 shares no factor with 1000, so the keys are 0 to 999 once each in scattered order: 0, 919,
// 838 and so on. Callers fetch the list before their loop, which keeps building it out of the
// timing.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kRows; ++i) out.push_back(std::to_string((i * 7919) % kRows));
        return out;
    }();
    return keys;
}

void Prepare() {
    std::string script =
        "DROP TABLE IF EXISTS `bench_kv`;"
        "CREATE TABLE `bench_kv` (`id` int PRIMARY KEY, `name` varchar(64), `value` int, `note` varchar(255));";
    // Ids 0 to 999 match Keys(), so every lookup finds exactly one row; id 7 holds 'name-7' and
    // 21.
    for (int i = 0; i < kRows; ++i) {
        script += fmt::format("INSERT INTO `bench_kv` VALUES ({}, 'name-{}', {}, 'a note of some length {}');", i, i,
                              i * 3, i);
    }
    testsupport::Database().RunSql(script);
}

void BM_MysqlDbAccessSelect(benchmark::State& state) {
    db::MysqlDbAccess access(testsupport::Database().Connection());
    if (!access.IsOpen()) {
        state.SkipWithError(access.LastOpenError().c_str());
        return;
    }
    const auto& keys = Keys();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto reader = access.Select("bench_kv", "id", keys[i++ % keys.size()]);
        reader->Read();
        benchmark::DoNotOptimize(reader->GetInt32("value"));
        std::string name = reader->GetString("name");
        benchmark::DoNotOptimize(name);
    }
}

void BM_RawConnectorSelect(benchmark::State& state) {
    const auto& setting = testsupport::Database().Connection();
    MYSQL* conn = mysql_init(nullptr);
    mysql_optionsv(conn, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    unsigned int protocol = MYSQL_PROTOCOL_TCP;
    // On Unix the client library would take the socket file for a host of "localhost".
    mysql_optionsv(conn, MYSQL_OPT_PROTOCOL, &protocol);
    if (mysql_real_connect(conn, setting.host.c_str(), setting.user.c_str(), setting.password.Reveal().c_str(),
                           setting.database.c_str(), setting.port, nullptr, 0) == nullptr) {
        // The message belongs to the handle, so it is read before the close.
        state.SkipWithError(mysql_error(conn));
        mysql_close(conn);
        return;
    }
    MYSQL_STMT* stmt = mysql_stmt_init(conn);
    mysql_stmt_prepare(stmt, kSelect, std::strlen(kSelect));

    char key[32];
    unsigned long keyLength = 0;
    MYSQL_BIND param;
    std::memset(&param, 0, sizeof param);
    param.buffer_type = MYSQL_TYPE_STRING;
    param.buffer = key;
    param.buffer_length = sizeof key;
    // The library reads the length through this pointer at each execute, so one bind serves all
    // keys: the loop only rewrites key and keyLength.
    param.length = &keyLength;
    mysql_stmt_bind_param(stmt, &param);

    constexpr int kColumns = 4;
    char buffers[kColumns][256];
    unsigned long lengths[kColumns];
    my_bool nulls[kColumns];
    MYSQL_BIND results[kColumns];
    std::memset(results, 0, sizeof results);
    // Every column arrives as text, in the table's order: id, name, value, note.
    for (int c = 0; c < kColumns; ++c) {
        results[c].buffer_type = MYSQL_TYPE_STRING;
        results[c].buffer = buffers[c];
        results[c].buffer_length = sizeof buffers[c];
        results[c].length = &lengths[c];
        results[c].is_null = &nulls[c];
    }

    const auto& keys = Keys();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& k = keys[i++ % keys.size()];
        std::memcpy(key, k.data(), k.size());
        keyLength = static_cast<unsigned long>(k.size());
        // Storing the result takes all its rows off the connection, which must be free before the
        // next execute.
        if (mysql_stmt_execute(stmt) != 0 || mysql_stmt_store_result(stmt) != 0) {
            state.SkipWithError(mysql_stmt_error(stmt));
            break;
        }
        mysql_stmt_bind_result(stmt, results);
        if (mysql_stmt_fetch(stmt) == 0) {
            int value = 0;
            // Parsing stops at the reported length, not at a terminator: for id 21 the buffer
            // holds "63" with length 2.
            std::from_chars(buffers[2], buffers[2] + lengths[2], value);
            benchmark::DoNotOptimize(value);
            std::string name(buffers[1], lengths[1]);
            benchmark::DoNotOptimize(name);
        }
        mysql_stmt_free_result(stmt);
    }
    mysql_stmt_close(stmt);
    mysql_close(conn);
}

// Real time includes the wait for the server, which CPU time would leave out.
BENCHMARK(BM_RawConnectorSelect)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_MysqlDbAccessSelect)->UseRealTime()->MinTime(1.0);

// Prints as usual and keeps the time per select of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const auto& run : reports) {
            // A failed run leaves no entry, so its time stays 0 in main and no ratio is printed.
            if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(reports);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        Prepare();
    } catch (const std::exception& e) {
        fmt::print(stderr, "db_select: {}\n", e.what());
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double ours = 0, raw = 0;
    for (const auto& [name, time] : reporter.times) {
        // Matched by prefix because the library appends settings such as the minimum time to the
        // name.
        if (name.rfind("BM_MysqlDbAccessSelect", 0) == 0) ours = time;
        if (name.rfind("BM_RawConnectorSelect", 0) == 0) raw = time;
    }
    if (ours > 0 && raw > 0) {
        fmt::print("select by key, MysqlDbAccess / bare client: {:.3f} (goal: at most 1.1)\n", ours / raw);
    }
    return 0;
}
