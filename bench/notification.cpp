// One notification delivered to 1, 10 and 100 observers of its name.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "mvc/IObserver.h"
#include "mvc/NotificationCenter.h"

#include "Goal.h"

namespace {

const bench::Goal goal{"one notification to 100 observers at most 10 us"};

class CountingObserver : public DruvanMVC::IObserver {
public:
    void HandleNotification(const std::string&, const std::any& data) override {
        if (const int* amount = std::any_cast<int>(&data)) {
            total += *amount;
        }
        benchmark::DoNotOptimize(total);
    }
    std::vector<std::string> ListNotificationInterests() const override { return {"获取/使用金币"}; }

    long long total = 0;
};

void BM_DeliverOneNotification(benchmark::State& state) {
    DruvanMVC::NotificationCenter center;
    // Other names in the map, as in the game, so the lookup is not trivially the only entry.
    for (int i = 0; i < 150; ++i) {
        center.AddObserver("其他通知" + std::to_string(i), std::make_shared<CountingObserver>());
    }
    for (int i = 0; i < state.range(0); ++i) {
        center.AddObserver(std::make_shared<CountingObserver>());
    }
    const std::string name = "获取/使用金币";
    const std::any body = 5;
    for (auto _ : state) {
        center.SendNotification(name, body);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_DeliverOneNotification)->Arg(1)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
