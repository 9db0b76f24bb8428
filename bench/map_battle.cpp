// One simulated hour (108000 frames) of the map battle in quota mode on map 1, with a fixed seed,
// for a new player whose hero found a weapon, the writes going to the real server through the
// game's own notifications and proxies. Reports the wall time of the hour and its ratio to real
// time, waves, kills, settlements, statements sent, and the pool sizes and log length at the end.
// Needs the private server: scripts/db start.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "db/StatementObserver.h"
#include "engine/Guid.h"
#include "engine/Random.h"
#include "game/battle/BattleField.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/HeroVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"
#include "support/TestDatabase.h"

#include "Goal.h"
#include "kit/Clients.h"

namespace {

const bench::Goal goal{"one hour of the map battle with its writes in at most 36 s (100x real time), no write refused"};

using Common::SumSave;
using MVC::NotiList;

void BM_MapBattleHour(benchmark::State& state) {
    testsupport::Database().LoadContent();
    for (auto _ : state) {
        testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(20261227));
        称号中心::SetInstance(nullptr);
        MVC::AppFacade::I()->Startup();
        bench::SignIn("bench-map-" + engine::Guid::NewText().substr(0, 12));
        bench::CreateHero("挂机战士", 1, 1);
        bench::Send(NotiList::Refresh);
        auto& record = *SumSave::crtHeroMaxs->front();
        record.DamageMin = 150;
        record.Damage = 200;
        record.AttackSpeed = 20;
        SumSave::isye = true;
        Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
        auto* view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
        view->Show();

        std::atomic<long long> statements{0};
        db::StatementObserver::Set([&](std::string_view, const std::string_view*, std::size_t) { ++statements; });
        const auto start = std::chrono::steady_clock::now();
        game.Step(108000);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        db::StatementObserver::Set(nullptr);

        state.SetIterationTime(seconds);
        state.counters["x_realtime"] = 3600.0 / seconds;
        state.counters["waves"] = static_cast<double>(view->waves());
        state.counters["kills"] = static_cast<double>(view->kills());
        state.counters["settlements"] = static_cast<double>(view->settlements());
        state.counters["statements"] = static_cast<double>(statements.load());
        state.counters["hero_level"] = SumSave::crtHero ? SumSave::crtHero->Lv : 0;
        long long pooled = 0;
        if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
            for (const auto& [name, members] : pools->pool) pooled += static_cast<long long>(members.size());
            state.counters["pools"] = static_cast<double>(pools->pool.size());
        }
        state.counters["pooled_units"] = static_cast<double>(pooled);
        state.counters["reply_log"] = static_cast<double>(SumSave::ReplyInfo.size());
        state.counters["pending_items"] = static_cast<double>(SumSave::AllDropBags.size());
        Zeph_Panel_Battle::SceneIndex.reset();
    }
}
BENCHMARK(BM_MapBattleHour)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
