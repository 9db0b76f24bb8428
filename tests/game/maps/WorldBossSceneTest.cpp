// The world boss against the real server, headless with a fixed frame time and a seeded random
// source: the entry screen's limit by VIP level and its refusal without network time, and the
// battle scene "Battle" in mode 77, where the heroes hit the boss, the damage adds up, 300 s end
// the fight, the reward is paid and the fight is booked on the shared rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Template.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/playerBattleAttack.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/cloud/core/RoutingMediator.h"
#include "game/framework/ShowColor.h"
#include "game/maps/BattleCanvas.h"
#include "game/maps/WorldBossPanels.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "support/GameHarness.h"
#include "support/WorldBossRows.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;
using cloudtest::Query;
using cloudtest::Sql;

bool Logged(const engine::LogCapture& log, const std::string& part) {
    const auto texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// What the scene asked of the loader.
class SceneRequests : public RoutingMediator {
public:
    std::vector<std::string> loads, unloads;
    SceneRequests() : RoutingMediator("SceneRequests") {
        Route(NotiList::PLAY_LEVEL, [this](const std::any& b) { loads.push_back(std::any_cast<std::string>(b)); });
        Route(NotiList::UNLOAD_LEVEL, [this](const std::any& b) { unloads.push_back(std::any_cast<std::string>(b)); });
    }
};

class WorldBossScene : public cloudtest::CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    std::shared_ptr<SceneRequests> requests = std::make_shared<SceneRequests>();
    std::string uid;

    void SetUp() override {
        CloudTest::SetUp();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(77));
        Bootstrap();
        EnterZone(FreshTapid());
        Send(NotiList::CREATE_HERO, NewHero("屠龙战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
        uid = SumSave::AccountUid();
        Sql("DELETE FROM `boss_list`;");
        testsupport::StoreTodaysBoss(2, 500000000);
        MVC::AppFacade::I()->RegisterMediator(requests);
    }
    void TearDown() override {
        MVC::AppFacade::I()->RemoveMediator("SceneRequests");
        CloudTest::TearDown();
    }

    // The boss read from the server and the scene "Battle" loaded in mode 77, as the entry does.
    BattleCanvas* EnterTheLair() {
        Send(NotiList::Read_MySql_WorldBoss);
        SumSave::LoadScene = 77;
        engine::Scenes::LoadAdditive("Battle");
        game.Step(3);
        return BattleCanvas::instance.get();
    }

    WorldBossPanels* Entry() {
        auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/WorldBossPanels");
        if (!prefab) return nullptr;
        auto* screen = engine::Instantiate(*prefab)->GetComponent<WorldBossPanels>();
        if (screen != nullptr) screen->Show();
        game.Step();
        return screen;
    }
};

TEST_F(WorldBossScene, TheEntryScreenShowsTheSharedBossAndHoldsTheDaysEntriesByVipLevel) {
    WorldBossPanels* screen = Entry();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->info->text().substr(0, screen->info->text().find('\n')), "世界[boss] 白虎 1阶");
    EXPECT_NE(screen->info->text().find("HP 500000000/500000000"), std::string::npos);
    EXPECT_NE(screen->info->text().find("今日可进入0/3"), std::string::npos);
    // The boss's picture, once however often the screen is shown.
    screen->Show();
    game.Step();
    int pictures = 0;
    for (int i = 0; i < screen->crt->childCount(); ++i) pictures += screen->crt->GetChild(i)->destroyed() ? 0 : 1;
    EXPECT_EQ(pictures, 1);
    engine::Object* label = screen->crt->Find("ShowWorldBoss002(Clone)/Text");
    if (label == nullptr) label = screen->crt->Find("ShowWorldBoss002/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<ui::Text>()->text(), "白虎");
    struct Case {
        int vip, used;
        bool enters;
    };
    for (const Case& c : std::vector<Case>{{2, 2, true}, {2, 3, false}, {3, 3, true}, {3, 4, false},
                                           {4, 4, true}, {9, 4, true}, {9, 5, false}}) {
        SumSave::UserBase->EquityNumberLv = c.vip;
        screen->Show();
        SumSave::WorldBoss->GoWorldBossNumber = c.used;
        SumSave::LoadScene = 1;
        requests->loads.clear();
        screen->GoBattle->Click();
        EXPECT_EQ(SumSave::LoadScene, c.enters ? 77 : 1) << c.vip << " " << c.used;
        EXPECT_EQ(requests->loads, c.enters ? std::vector<std::string>{"Battle"} : std::vector<std::string>{});
    }
    // Entries left but no network time: the toast, and the mode stays.
    SumSave::UserBase->EquityNumberLv = 0;
    screen->Show();
    SumSave::WorldBoss->GoWorldBossNumber = 0;
    SumSave::OpenDateTime = false;
    SumSave::LoadScene = 1;
    engine::LogCapture log;
    screen->GoBattle->Click();
    EXPECT_EQ(SumSave::LoadScene, 1);
    EXPECT_TRUE(Logged(log, "当前网络不可用"));
}

TEST_F(WorldBossScene, HeroesHitTheBossTheDamageAddsUpAndThreeHundredSecondsEndTheFight) {
    crtMaxHeroVO& hero = *SumSave::crtHeroMaxs->front();
    hero.DamageMin = 40000;
    hero.Damage = 50000;
    hero.AttackSpeed = 20;
    hero.MaxHP = 100000000;
    hero.Hit = 100;
    SumSave::baseMapNumber = 3;
    Send(NotiList::Read_MySql_WorldBoss);
    ASSERT_EQ(SumSave::WorldBoss->PetPos, 2);
    const int exploits = SumSave::UserBase->MilitaryExploits;
    SumSave::LoadScene = 77;
    engine::Scenes::LoadAdditive("Battle");
    game.Step(3);
    BattleCanvas* scene = BattleCanvas::instance.get();
    ASSERT_NE(scene, nullptr);
    // The fight is the boss's: its title, its bar and the boss itself stand from the start, and
    // every unit is one of its own (none handed out twice), the guards with their names.
    EXPECT_EQ(scene->WaitTimeInfo->text(), "世界Boss 白虎 1阶 (0/3)");
    EXPECT_FALSE(scene->BossBatttle);
    EXPECT_TRUE(scene->bossSlider->object()->activeSelf());
    EXPECT_EQ(scene->bossSliderInfo->text(), "世界Boss 白虎500000000/500000000");
    int bosses = 0;
    std::set<engine::Object*> objects;
    for (BattleHealth* unit : SumSave::battleMonsterHealths) {
        const auto* monster = unit->GetComponent<MonsterBattleAttack>();
        ASSERT_TRUE(monster && monster->Data());
        EXPECT_FALSE(monster->Data()->show_name.empty()) << monster->Data()->Name;
        bosses += monster->Data()->monsterTypes == MonsterTypes::WorldBoss ? 1 : 0;
        objects.insert(unit->object());
    }
    EXPECT_EQ(bosses, 1);
    EXPECT_EQ(objects.size(), SumSave::battleMonsterHealths.size());
    EXPECT_EQ(SumSave::battleMonsterHealths.size(), 3u) << "the boss and two guards";
    EXPECT_EQ(scene->TimeInfo->text(), "00:05:00");
    EXPECT_EQ(scene->hangInfo->text(), "");
    // The entry counts as the fight starts.
    EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, 1);
    // The scene's monsters are the heroes' targets.
    EXPECT_FALSE(SumSave::battleMonsterHealths.empty());
    game.StepSeconds(60.0f);
    ASSERT_FALSE(scene->BossBatttle);
    EXPECT_TRUE(scene->bossSlider->object()->activeSelf());
    const std::int64_t early = SumSave::WorldBossDamage;
    EXPECT_GT(early, 0);
    game.StepSeconds(100.0f);
    EXPECT_GT(SumSave::WorldBossDamage, early);
    // The bar follows the damage dealt.
    EXPECT_EQ(scene->bossSliderInfo->text(), "世界Boss 白虎" + std::to_string(500000000 - SumSave::WorldBossDamage) +
                                                 "/500000000");
    EXPECT_FALSE(scene->left());
    engine::LogCapture log;
    game.StepSeconds(141.0f);
    ASSERT_TRUE(scene->left());
    const std::int64_t d = SumSave::WorldBossDamage;
    EXPECT_EQ(requests->unloads, std::vector<std::string>{"Battle"});
    EXPECT_EQ(SumSave::LoadScene, 0);
    EXPECT_TRUE(Logged(log, "本次对世界boss造成 " + std::to_string(d) + " 伤害\n攻击奖励 \n技能书 "));
    EXPECT_TRUE(Logged(log, "\n宠物碎片 白虎碎片 * "));
    const int x = std::min<std::int64_t>(d / 20000 + 1, 20);
    EXPECT_TRUE(Logged(log, "\n获得战功 " + MVC::ShowColor::Red(std::to_string(x))));
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + x);
    // Booked on the shared rows: the HP fell by the damage, the day row holds it as one fight.
    EXPECT_EQ(testsupport::BossHPLeft(), 500000000 - d);
    const auto rows = Query("SELECT * FROM `boss_list` WHERE `uid` = ?", {uid});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("damage"), std::to_string(d));
    EXPECT_EQ(rows[0].at("number"), "1");
    EXPECT_EQ(SumSave::WorldBoss->GoWorldBossNumber, 1);
    // The reward reached the bag with the settlement.
    const auto& bag = *SumSave::CrtAllConsumables;
    EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const auto& c) { return c->name == "白虎碎片"; }));
    EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const auto& c) { return c->name == "初矿"; }));
    engine::Scenes::Unload("Battle");
    game.Step(2);
    EXPECT_EQ(BattleCanvas::instance.get(), nullptr);
    EXPECT_TRUE(SumSave::battleMonsterHealths.empty());
}

// The boss's HP passes 2^24, where a single-precision HP would swallow a new hero's small hits:
// every hit of a hero as created moves the boss's card and its bar, by exactly what it dealt.
TEST_F(WorldBossScene, ALevelOneHitOnTheBossChangesItsCard) {
    ASSERT_EQ(SumSave::crtHeroMaxs->front()->Lv, 1);
    BattleCanvas* scene = EnterTheLair();
    ASSERT_NE(scene, nullptr);
    MonsterBattleAttack* boss = nullptr;
    for (BattleHealth* unit : SumSave::battleMonsterHealths) {
        auto* monster = unit->GetComponent<MonsterBattleAttack>();
        if (monster && monster->Data() && monster->Data()->monsterTypes == MonsterTypes::WorldBoss) boss = monster;
    }
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->damageInfo, nullptr);
    game.Step(6);  // the card is drawn at the next motion step
    const std::string full = "500000000/500000000<color=blue></color>";
    EXPECT_EQ(boss->damageInfo->text(), full);
    for (int frame = 0; frame < 30 * 60 && SumSave::WorldBossDamage == 0; ++frame) game.Step();
    ASSERT_GT(SumSave::WorldBossDamage, 0) << "the new hero hits the boss within a minute";
    const std::int64_t dealt = SumSave::WorldBossDamage;
    game.Step(6);
    ASSERT_EQ(SumSave::WorldBossDamage, dealt) << "no second hit before the card is read";
    const std::string left = std::to_string(500000000 - SumSave::WorldBossDamage);
    EXPECT_NE(boss->damageInfo->text(), full);
    EXPECT_EQ(boss->damageInfo->text(), left + "/500000000<color=blue></color>");
    EXPECT_EQ(scene->bossSliderInfo->text(), "世界Boss 白虎" + left + "/500000000");
    EXPECT_EQ(boss->target->HP, 500000000.0 - static_cast<double>(SumSave::WorldBossDamage));
    scene->closeButton->Click();
    engine::Scenes::Unload("Battle");
    game.Step(2);
}

TEST_F(WorldBossScene, LeavingWithoutDamageBooksTheFightAndSaysItPaysNothing) {
    BattleCanvas* scene = EnterTheLair();
    ASSERT_NE(scene, nullptr);
    engine::LogCapture log;
    scene->closeButton->Click();
    EXPECT_TRUE(scene->left());
    // 撤退 answers with the fight's result, which pays nothing.
    EXPECT_TRUE(Logged(log, "本次对世界boss造成 0 伤害\n未造成伤害，本次挑战没有奖励"));
    EXPECT_FALSE(Logged(log, "攻击奖励"));
    EXPECT_EQ(requests->unloads, std::vector<std::string>{"Battle"});
    const auto rows = Query("SELECT * FROM `boss_list` WHERE `uid` = ?", {uid});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("damage"), "0");
    EXPECT_EQ(rows[0].at("number"), "1");
    engine::Scenes::Unload("Battle");
    game.Step(2);
}

TEST_F(WorldBossScene, QuittingTheGameMidFightBooksWhatWasDealt) {
    crtMaxHeroVO& hero = *SumSave::crtHeroMaxs->front();
    hero.DamageMin = 40000;
    hero.Damage = 50000;
    hero.AttackSpeed = 20;
    hero.MaxHP = 100000000;
    hero.Hit = 100;
    SumSave::baseMapNumber = 3;
    BattleCanvas* scene = EnterTheLair();
    ASSERT_NE(scene, nullptr);
    game.StepSeconds(60.0f);
    const std::int64_t d = SumSave::WorldBossDamage;
    ASSERT_GT(d, 0);
    game.engine().NotifyQuit();  // the window closes
    EXPECT_TRUE(scene->left());
    EXPECT_TRUE(requests->unloads.empty()) << "no scene change at quit";
    // A new process reads it back: the fight is booked with its damage.
    const auto rows = Query("SELECT * FROM `boss_list` WHERE `uid` = ?", {uid});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("damage"), std::to_string(d));
    EXPECT_EQ(testsupport::BossHPLeft(), 500000000 - d);
    engine::Scenes::Unload("Battle");
    game.Step(2);
}

// Leaving a fight with damage books it and grants its reward as one operation: with any table it
// writes refusing writes (a trigger), nothing is booked or granted, in the rows or in memory, and
// the player is told once; a fight left without a fault then lands once.
TEST_F(WorldBossScene, LeavingWithAnyOfTheRewardsTablesRefusingBooksAndGrantsNothing) {
    Send(NotiList::Read_MySql_WorldBoss);
    Send(NotiList::RefreshConsumables);
    const auto enter = [&] {
        SumSave::LoadScene = 77;
        engine::Scenes::LoadAdditive("Battle");
        game.Step(3);
        SumSave::WorldBossDamage = 30000;
        return BattleCanvas::instance.get();
    };
    const auto unload = [&] {
        engine::Scenes::Unload("Battle");
        game.Step(2);
    };
    const auto memory = [] {
        const auto& b = *SumSave::UserBase;
        return "silver " + std::to_string(b.Silver) + " exploits " + std::to_string(b.MilitaryExploits) + " stacks " +
               BaseProxy::Instance_Wirte(*SumSave::CrtAllConsumables, 9999);
    };
    BattleCanvas* scene = enter();
    ASSERT_NE(scene, nullptr);
    const cloudtest::WrittenTables written = cloudtest::TraceWrites("世界boss奖励", [&] { scene->closeButton->Click(); });
    unload();
    for (const char* table : {"boss_damage", "boss_list", "boss_list_sum", "lao_bag_consumables", "User_Base"}) {
        EXPECT_EQ(written.tables.count(table), 1u) << table;
    }
    const std::string rows = cloudtest::TableRows(written.tables);
    const std::string held = memory();
    for (const std::string& table : written.tables) {
        SCOPED_TRACE(table);
        scene = enter();
        ASSERT_NE(scene, nullptr);
        screens->toasts.clear();
        cloudtest::RefuseWrites(table, {"INSERT", "UPDATE", "DELETE"});
        scene->closeButton->Click();
        cloudtest::AllowWrites({"INSERT", "UPDATE", "DELETE"});
        EXPECT_TRUE(scene->left());
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(cloudtest::TableRows(written.tables), rows);
        EXPECT_EQ(memory(), held);
        unload();
    }
    scene = enter();
    ASSERT_NE(scene, nullptr);
    screens->toasts.clear();
    scene->closeButton->Click();
    EXPECT_TRUE(screens->toasts.empty());
    EXPECT_EQ(testsupport::BossHPLeft(), 500000000 - 30000);
    const auto day = Query("SELECT * FROM `boss_list` WHERE `uid` = ?", {uid});
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].at("damage"), "30000");
    EXPECT_EQ(day[0].at("number"), "1");
    unload();
}

// The level the entry asks for is the level of the lair's guards in the content.
TEST_F(WorldBossScene, TheSuggestedLevelIsTheLowestGuardsLevel) {
    EXPECT_EQ(Query("SELECT MIN(`Lv`) AS lv FROM `DB_Monster` WHERE `Race` = 77").at(0).at("lv"),
              std::to_string(maps::rules::kWorldBossSuggestedLevel));
}

}  // namespace
