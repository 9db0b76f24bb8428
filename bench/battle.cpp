// The battle engine headless: one hero with a skill bar, three summons and twenty monsters
// fighting under a fixed seed, the field refilled as a battle screen would (dead monsters
// replaced, the party placed again after a wipe, the pending pools settled every ten waves).
//
//   BM_BattleFrames   simulated frames per second of wall time (sim_fps) and as a multiple of
//                     the 30 frames a second of real time (x_realtime)
//   BM_BattleHour     one hour of simulated time (108000 frames): heap allocations per frame
//                     after the warm-up, and the pool sizes at the end (they must stay flat)
//
// Runs without the database: the game's mediators are removed once the scene has started, so
// what the fight and the scene's scheduler report (a level reached, the leaderboard's refresh)
// reaches no proxy, and every connection a proxy would still ask for is
// counted (server_opens, which must stay 0) and refused.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleField.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/BattleTexts.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBar.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/playerBattleAttack.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/model/HeroVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/base_map_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/battle/BattleTestSupport.h"
#include "game/cloud/core/BaseProxy.h"
#include "game/heroes/BagScreensTestSupport.h"
#include "support/GameHarness.h"

#include "Goal.h"

// Every heap allocation of the program is counted; GCC cannot see that the replaced operators
// pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {

const bench::Goal goal{"the battle alone at least 100x real time (3000 simulated frames a second) with no server connection opened in its timed frames; heap allocations per frame and pool sizes flat over the hour"};
std::atomic<long long> gAllocations{0};
std::atomic<long long> gServerOpens{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Common::SumSave;

constexpr int kMonsters = 20;
constexpr int kSummons = 3;
constexpr std::uint64_t kSeed = 20261227;

std::shared_ptr<crtMaxHeroVO> Record(const std::string& name, MonsterTypes kind, int type) {
    auto r = std::make_shared<crtMaxHeroVO>();
    r->Name = r->show_name = name;
    r->monsterTypes = kind;
    r->Type = type;
    r->Lv = 30;
    r->Hit = 10;
    return r;
}

// The screen of the bench: it places the units and refills the field.
class BenchField : public engine::Component {
public:
    std::shared_ptr<engine::Template> player;
    std::shared_ptr<engine::Template> monster;
    engine::Object* heroes = nullptr;
    engine::Object* monsters = nullptr;
    engine::Object* skillRow = nullptr;
    std::shared_ptr<crtMaxHeroVO> hero;
    std::shared_ptr<crtMaxHeroVO> summon;
    std::shared_ptr<crtMaxHeroVO> beast;
    std::shared_ptr<crtMaxHeroVO> boss;
    long long kills = 0;
    long long wipes = 0;
    long long waves = 0;
    long long settlements = 0;
    int killsThisWave = 0;

    void Setup() {
        player = engine::Resources::LoadOrThrow<engine::Template>(BattleField::kPlayerTemplate);
        monster = engine::Resources::LoadOrThrow<engine::Template>(BattleField::kMonsterTemplate);
        heroes = engine::Object::Create("heroes", object());
        monsters = engine::Object::Create("monsters", object());
        skillRow = engine::Object::Create("crt_skill_pos", object());
        hero = Record("战神", MonsterTypes::player, 1);
        hero->MaxHP = 30000;
        hero->MaxMP = 600;
        hero->HPHeal = 40;
        hero->MPHeal = 8;
        hero->AttackSpeed = 45;
        hero->DamageMin = 150;
        hero->Damage = 300;
        hero->CritRate = 20;
        hero->CritDamage = 50;
        hero->DefMin = 20;
        hero->Def = 60;
        summon = Record("骷髅", MonsterTypes::Call, 11);
        summon->MaxHP = 8000;
        summon->AttackSpeed = 60;
        summon->DamageMin = 60;
        summon->Damage = 120;
        beast = Record("半兽人", MonsterTypes::Nothing, 0);
        beast->MaxHP = 1500;
        beast->Exp = 40;
        beast->AttackSpeed = 60;
        beast->DamageMin = 30;
        beast->Damage = 70;
        beast->DefMin = 5;
        beast->Def = 20;
        beast->CritRate = 10;
        beast->CritDamage = 150;
        boss = Record("半兽王", MonsterTypes::Boss, 0);
        *boss = *beast;
        boss->Name = boss->show_name = "半兽王";
        boss->monsterTypes = MonsterTypes::Boss;
        boss->MaxHP = 9000;
        boss->Exp = 400;
        RegisterMethod("RefreshPos", [this](const std::any&) { Killed(); });
        RegisterMethod("Game_Over", [this](const std::any&) { wiped_ = true; });
        PlaceParty();
    }

    void PlaceParty() {
        const SkillBar::Bar bar = battletest::BattleFixture::BuildBar(skillRow);
        BattleField::PlaceHeroSide({object(), hero->Name, player.get(), heroes, {0, 0, 0}, 1, bar}, hero);
        for (int i = 0; i < kSummons; ++i) {
            BattleField::PlaceHeroSide(
                {object(), summon->Name, player.get(), heroes, {0, static_cast<float>(100 + 100 * i), 0}, 1, {}}, summon);
        }
    }

    void Killed() {
        ++kills;
        if (++killsThisWave < kMonsters) return;
        killsThisWave = 0;
        if (++waves % 10 == 0) Settle();
    }

    // What a screen's settlement empties.
    void Settle() {
        ++settlements;
        SumSave::UserConsumables.clear();
        SumSave::AllDropBags.clear();
        SumSave::Reference->moenyValue = 0;
    }

    void OnFrame() override {
        if (wiped_ || SumSave::battleHealths.empty()) {
            wiped_ = false;
            ++wipes;
            BattleField::ClearField();
            PlaceParty();
        }
        int missing = kMonsters - static_cast<int>(SumSave::battleMonsterHealths.size());
        for (int i = 0; missing > 0; ++i, --missing) {
            const bool isBoss = (kills + i) % 50 == 49;
            const float y = static_cast<float>((next_++ % kMonsters) * 40);
            BattleField::PlaceMonster({object(), isBoss ? boss->Name : beast->Name, monster.get(), monsters,
                                       {600, y, 0}, 1, {}},
                                      isBoss ? boss : beast, true);
        }
    }

private:
    bool wiped_ = false;
    int next_ = 0;
};

struct Battle {
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = true}};
    BenchField* field = nullptr;

    explicit Battle(int openShow = 1) {
        BaseProxy::SetConnectionFactory([]() -> std::unique_ptr<db::MysqlDbAccess> {
            gServerOpens.fetch_add(1, std::memory_order_relaxed);
            return nullptr;
        });
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(kSeed));
        ConfigBattle::Instance();
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::UserBase->uid = "0123456789abcdef0123456789abcdef";
        SumSave::UserBase->BagPage = 100;
        SumSave::BattleState = std::make_shared<StateVO>();
        SumSave::BattleState->exp = 100;
        SumSave::BattleState->moeny = 100;
        SumSave::BattleState->drop = 30;
        SumSave::Reference = std::make_shared<::Reference>();
        SumSave::user_OffLine = std::make_shared<User_OffLineSettingVO>();
        // 1: damage numbers shown, kill toasts hidden; 2: damage numbers hidden too.
        SumSave::user_OffLine->OpenShow = openShow;
        SumSave::crtHero = std::make_shared<HeroVO>();
        SumSave::crtHeroMaxs.emplace();
        SumSave::CrtAllBag.emplace();
        battletest::BattleFixture::Loot("试炼短刀", {"半兽人", "半兽王"}, {"1/40 金币 120", "1/400 试炼短刀", "1/300 试炼铁矿"});
        SumSave::AllHeroSkills.emplace();
        SumSave::AllHeroSkills->push_back(battletest::BattleFixture::BarSkill("半月弯刀", 2, 3, 20, 80, 120, 30, 1));
        SumSave::crtHeroMaxs->push_back(std::make_shared<crtMaxHeroVO>());
        engine::Object* screen = engine::Object::Create("zeph_Panel_battle");
        field = screen->AddComponent<BenchField>();
        field->Setup();
        game.Step();
        // The first frame's start-up registered them.
        bagscreens_test::RemoveGameMediators();
    }
};

void BM_BattleFrames(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.game.Step(3000);  // warm-up: pools and queues at their working size
    const long long opens = gServerOpens.load();
    for (auto _ : state) battle.game.Step();
    state.SetItemsProcessed(state.iterations());
    state.counters["server_opens"] = static_cast<double>(gServerOpens.load() - opens);
    state.counters["sim_fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 30.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleFrames)->Arg(1)->Arg(2)->ArgName("OpenShow")->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_BattleHour(benchmark::State& state) {
    // The same scene and frame loop without the battle, for what the frame costs by itself.
    double sceneAllocations = 0;
    {
        testsupport::GameHarness scene;
        scene.Step(100);
        const long long before = gAllocations.load();
        scene.Step(3000);
        sceneAllocations = static_cast<double>(gAllocations.load() - before) / 3000;
    }
    for (auto _ : state) {
        Battle battle(static_cast<int>(state.range(0)));
        battle.game.Step(3000);
        const long long before = gAllocations.load();
        const long long opens = gServerOpens.load();
        battle.game.Step(18000 - 3000);
        // The pools after ten minutes, to compare with the hour.
        long long early = 0;
        if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
            for (const auto& [name, members] : pools->pool) early += static_cast<long long>(members.size());
        }
        state.counters["pooled_units_10min"] = static_cast<double>(early);
        battle.game.Step(108000 - 18000);
        const long long after = gAllocations.load();
        const double perFrame = static_cast<double>(after - before) / (108000 - 3000);
        state.counters["alloc_per_frame"] = perFrame;
        state.counters["scene_alloc_per_frame"] = sceneAllocations;
        state.counters["battle_alloc_per_frame"] = perFrame - sceneAllocations;
        long long pooled = 0;
        if (ObjectPoolManager* pools = ObjectPoolManager::instance.get()) {
            for (const auto& [name, members] : pools->pool) {
                pooled += static_cast<long long>(members.size());
                state.counters["pool_" + name] = static_cast<double>(members.size());
            }
        }
        state.counters["pooled_units"] = static_cast<double>(pooled);
        if (DamageTextManager* texts = DamageTextManager::Existing()) {
            state.counters["damage_texts"] = texts->made();
        }
        state.counters["server_opens"] = static_cast<double>(gServerOpens.load() - opens);
        state.counters["kills"] = static_cast<double>(battle.field->kills);
        state.counters["waves"] = static_cast<double>(battle.field->waves);
        state.counters["wipes"] = static_cast<double>(battle.field->wipes);
        state.counters["reply_log"] = static_cast<double>(SumSave::ReplyInfo.size());
        state.counters["pending_items"] = static_cast<double>(SumSave::AllDropBags.size());
    }

}
BENCHMARK(BM_BattleHour)->Arg(1)->Arg(2)->ArgName("OpenShow")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
