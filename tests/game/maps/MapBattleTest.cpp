#include <gtest/gtest.h>

#include "engine/Log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/ConfigBattle.h"
#include "game/battle/playerBattleAttack.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/db_map_lists.h"
#include "game/model/user_pet_vo.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/maps/rules/MapQuota.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/maps/zeph_battle_info_item.h"
#include "game/model/HeroVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/Reference.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/base_map_vo.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/maps/MapFieldStaging.h"
#include "support/GameHarness.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;

// The map battle headless, without the server: one map of two kinds and a boss kind, one hero.
class MapBattleTest : public ::testing::Test {
protected:
    MapBattleTest() {
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(99));
        Zeph_Panel_Battle::SceneIndex.reset();
        Zeph_Panel_Battle::indexMap = 0;
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::UserBase->uid = "0123456789abcdef0123456789abcdef";
        SumSave::BattleState = std::make_shared<StateVO>();
        SumSave::BattleState->exp = 100;
        SumSave::BattleState->moeny = 35;
        SumSave::BattleState->drop = 300;
        SumSave::Reference = std::make_shared<::Reference>();
        SumSave::user_OffLine = std::make_shared<User_OffLineSettingVO>();
        SumSave::user_OffLine->OpenShow = 2;
        SumSave::user_OffLine->RefreshNumber = 3;
        SumSave::user_OffLine->RefreshTime = 1;
        SumSave::crtHero = std::make_shared<HeroVO>();
        SumSave::CrtAllBag.emplace();
        SumSave::isye = true;
        SumSave::OpenDateTime = true;
        SumSave::nowTime = engine::DateTime::ParseOrThrow("2026-12-27 12:00:00");

        mapfield::StageMonsters();
        SumSave::user_map_setting.emplace();
        SumSave::user_map_setting->push_back(mapfield::MapState(1, "新手村"));
        SumSave::crtHeroMaxs.emplace();
        SumSave::crtHeroMaxs->push_back(mapfield::StrongHero("勇士"));

        view = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    }
    ~MapBattleTest() override { Zeph_Panel_Battle::SceneIndex.reset(); }

    std::string Line(const std::string& kind) {
        auto it = view->battle_info_itemDic.find(kind);
        return it != view->battle_info_itemDic.end() && it->second ? it->second->base_info->text() : "";
    }

    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    Zeph_Panel_Battle* view = nullptr;
};

TEST_F(MapBattleTest, WavesSpawnUnderQuotaAndKillsCountAgainstIt) {
    view->Show();
    EXPECT_EQ(SumSave::battleHealths.size(), 1u);
    EXPECT_EQ(Line("鸡"), "鸡 剩余 90");  // an hour elapsed, capped at 1800 s: 3 periods of 600
    game.Step(30 * 60);
    auto& s = *Zeph_Panel_Battle::SceneIndex;
    EXPECT_GT(s.crt_numbers[0] + s.crt_numbers[1], 0);
    EXPECT_EQ(s.crt_numbers[2], 0);  // the boss kind is never counted
    EXPECT_LE(view->crtRefresh, view->MaxRefresh);
    EXPECT_EQ(static_cast<int>(SumSave::battleMonsterHealths.size()), view->crtRefresh);
    EXPECT_EQ(Line("鸡"), "鸡 剩余 " + std::to_string(90 - s.crt_numbers[0]));
    EXPECT_GT(SumSave::crtHero->Exp, 0);
}

TEST_F(MapBattleTest, SettlementSendsThePoolsInOrder) {
    testsupport::NotificationSpy spy({"刷新材料数据", "增加经验", "获取/使用金币", "批量创造装备", "刷新怪物参数"});
    view->Show();
    spy.Clear();
    SumSave::Reference->moenyValue = 1000;
    Common::Addition::DropBag("测试矿", 1, 3, 1);
    SumSave::AllDropBags.push_back(std::make_shared<Bag_Base_VO>());
    Zeph_Panel_Battle::SceneIndex->instance = true;
    view->Settlement();
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{"刷新材料数据", "增加经验=<other>", "获取/使用金币=1350", "批量创造装备=<other>",
                                                     "刷新怪物参数"}));
    EXPECT_TRUE(SumSave::AllDropBags.empty());
    EXPECT_EQ(SumSave::Reference->moenyValue, 0);
    // A gold sum beyond the cap is held to it, never wrapped.
    spy.Clear();
    SumSave::UserConsumables.clear();  // the bag proxy empties them when it writes them
    SumSave::Reference->moenyValue = 2000000000;
    SumSave::BattleState->moeny = 100;
    view->Settlement();
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{"增加经验=<other>", "获取/使用金币=1200000000"}));
}

TEST_F(MapBattleTest, TheBossComesWhenOrdinaryKindsAreUsedUpAndPaysBossPoints) {
    auto& s = *(*SumSave::user_map_setting)[0];
    s.crt_numbers = {90, 90, 0};
    testsupport::NotificationSpy exploits({"获取/使用战功"});
    view->Show();
    game.Step(30 * 20);
    EXPECT_EQ(exploits.Lines(), std::vector<std::string>{"获取/使用战功=1"});  // 1 + map 1 / 3
    EXPECT_TRUE(view->BossBatttle);
    // The boss spawn started the map's quota clock again: kills count from 0.
    EXPECT_EQ(s.map_time, SumSave::nowTime.ToString());
    EXPECT_TRUE(view->reset_state);
}

TEST_F(MapBattleTest, AllHeroesDeadRestartsTheField) {
    view->Show();
    game.Step(5);
    for (BattleHealth* h : std::vector<BattleHealth*>(SumSave::battleHealths)) {
        auto* unit = h->GetComponent<playerBattleAttack>();
        h->TakeDamage(1e9f, *unit, 0);
    }
    EXPECT_TRUE(SumSave::battleHealths.empty());
    game.Step(3);
    EXPECT_EQ(SumSave::battleHealths.size(), 1u);
}

TEST_F(MapBattleTest, WithNoHeroInTheFormationTheFieldWaitsInsteadOfRestartingForEver) {
    // A restart places only deployed heroes; with none, the monsters used to call for the next
    // restart at once, inside the same frame, and the frame never ended.
    view->Show();
    game.Step(5);
    (*SumSave::crtHeroMaxs)[0]->index = 0;
    for (BattleHealth* h : std::vector<BattleHealth*>(SumSave::battleHealths)) {
        auto* unit = h->GetComponent<playerBattleAttack>();
        h->TakeDamage(1e9f, *unit, 0);
    }
    engine::LogCapture capture;
    game.Step(30);
    EXPECT_TRUE(SumSave::battleHealths.empty());
    int restarts = 0;
    for (const auto& line : game.driver().Toasts()) restarts += line.find("角色已阵亡") != std::string::npos;
    EXPECT_LE(restarts, 1);
    // Once a hero stands in the formation again, the next restart brings it back.
    (*SumSave::crtHeroMaxs)[0]->index = 1;
    view->Game_Over();
    game.Step(3);
    EXPECT_EQ(SumSave::battleHealths.size(), 1u);
}

}  // namespace

namespace {

TEST_F(MapBattleTest, TaoistSummonsStandBesideTheHeroesInRows) {
    auto skill = std::make_shared<SkillVO>();
    skill->magName = "月灵";
    skill->show_name = "召唤月灵";
    skill->expLv = 1;
    skill->ZodiacNumber = 1;
    view->Show();
    const engine::Vec3 anchor = view->playerParent->position();
    for (int i = 0; i < 3; ++i) view->CrateCallSkill(skill);
    ASSERT_EQ(SumSave::battleHealths.size(), 4u);
    std::vector<float> rows;
    for (std::size_t i = 1; i < 4; ++i) {
        BattleHealth* h = SumSave::battleHealths[i];
        EXPECT_EQ(h->maxHP, 21000.0f);
        EXPECT_EQ(h->GetComponent<playerBattleAttack>()->base_pos, 1);
        EXPECT_GT(h->object()->position().x, anchor.x);  // a column of their own beside the heroes
        rows.push_back(h->object()->position().y - anchor.y);
    }
    // Rows +1, 0 and -1 from the hero anchor, one row (a card and its labels) apart, the first at the top.
    EXPECT_EQ(rows, (std::vector<float>{-110.0f, 0.0f, 110.0f}));
}

}  // namespace

namespace {

TEST(MapJumpRuleTest, TheJumpTestDividesByThePeriodItself) {
    user_map_setting_state_vo s;
    s.monster_names = {"a"};
    s.monster_numbers = {5};
    s.monster_times = {600};
    s.crt_numbers = {0};
    EXPECT_TRUE(maps::rules::JumpQuotaOpen(s, 600));
    EXPECT_EQ(maps::rules::ObtainState(s, 600, true, {}), -1);  // the spawn rule waits for 601 s
    s.crt_numbers = {5};
    EXPECT_FALSE(maps::rules::JumpQuotaOpen(s, 1199));
}

}  // namespace

namespace {

TEST_F(MapBattleTest, AFullBossProgressIsWrittenAndCallsTheGoldenBoss) {
    auto pet = std::make_shared<user_pet_vo>();
    pet->pet_needs_state = {0, 0, 99};
    SumSave::crt_pets.emplace();
    SumSave::crt_pets->push_back(pet);
    testsupport::NotificationSpy spy({"刷新宠物数据"});
    view->Show();
    view->Show_Boss_State(1);
    EXPECT_EQ(pet->pet_needs_state[2], 100);
    EXPECT_EQ(spy.Lines().size(), 1u);  // the full progress is stored as well
    // Without a summon scroll an ordinary summon costs nothing and places nothing.
    pet->pet_needs_state[2] = 50;
    SumSave::CrtAllConsumables.emplace();
    const int before = view->crtRefresh;
    view->Select_BossRefresh();
    EXPECT_EQ(view->crtRefresh, before);
    // A full progress calls the golden boss, with 300 seconds to kill it.
    pet->pet_needs_state[2] = 100;
    view->Select_BossRefresh();
    EXPECT_EQ(pet->pet_needs_state[1], 1);
    EXPECT_EQ(pet->pet_needs_state[2], 0);
    EXPECT_EQ(view->boss_open_time, 300.0f);
    EXPECT_EQ(view->crtRefresh, before + 1);
    bool golden = false;
    for (BattleHealth* h : SumSave::battleMonsterHealths) {
        auto* m = h->GetComponent<MonsterBattleAttack>();
        golden = golden || (m->Data()->Age == 99 && m->base_pos == 99);
    }
    EXPECT_TRUE(golden);
}

}  // namespace
