// The frame loop with many components that each have a frame hook: the cost of one frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/Object.h"

#include "Goal.h"

namespace {

const bench::Goal goal{"a frame of 1000 components with a frame hook at most 0.1 ms"};

class Counter : public engine::Component {
public:
    void OnFrame() override { total_ += engine::Time::deltaTime() > 0.0f ? 1 : 0; }
    std::int64_t total_ = 0;
};

// Components spread over objects ten to a parent, like rows under lists.
void BM_FrameLoop(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    engine::Engine e;
    engine::Object* list = nullptr;
    for (int i = 0; i < components; ++i) {
        if (i % 10 == 0) list = engine::Object::Create("list");
        engine::Object::Create("row", list)->AddComponent<Counter>();
    }
    e.Step();  // start hooks
    for (auto _ : state) {
        e.Step();
    }
    state.SetItemsProcessed(state.iterations() * components);
    state.counters["components"] = components;
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame with a tenth of the objects inactive (pooled units waiting for reuse).
void BM_FrameLoopWithInactive(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    engine::Engine e;
    for (int i = 0; i < components; ++i) {
        engine::Object* o = engine::Object::Create("unit");
        o->AddComponent<Counter>();
        if (i % 10 == 0) o->SetActive(false);
    }
    e.Step();
    for (auto _ : state) {
        e.Step();
    }
    state.SetItemsProcessed(state.iterations() * components);
}
BENCHMARK(BM_FrameLoopWithInactive)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
