// The stage battle against the real server, headless with a fixed seed: a region climbed floor by
// floor to its boss and back, the timed modes ending with their rewards, potions, the battle pet
// and soul arrows, and the settlement written and read back after a restart.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/BattleScreen.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/StageKit.h"
#include "game/battle/playerBattleAttack.h"
#include "game/battle/rules/BattleMapList.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/cloud/core/RoutingMediator.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ProgressHooks.h"
#include "game/framework/AudioSource.h"
#include "game/maps/FieldParts.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/rules/StageRules.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/MonsterVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/HideMapSettingVO.h"
#include "game/model/Reference.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

// Records the order of the settlement's notifications.
class SettlementRecorder : public RoutingMediator {
public:
    std::vector<std::string> names;
    SettlementRecorder() : RoutingMediator("SettlementRecorder") {
        for (const std::string& n : {std::string(NotiList::RefreshConsumables), std::string(NotiList::Add_Exp),
                                     std::string(NotiList::Add_Money), std::string(NotiList::CrateEquips)}) {
            Route(n, [this, n](const std::any&) { names.push_back(n); });
        }
    }
};

bool Logged(const engine::LogCapture& log, const std::string& part) {
    const auto texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class StageBattle : public cloudtest::CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    Panel_Battle* screen = nullptr;
    std::string tapid;
    int guideKills = 0;
    std::vector<int> welfare;

    void SetUp() override {
        CloudTest::SetUp();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(16));
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        Send(NotiList::CREATE_HERO, NewHero("闯关战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
        Send(NotiList::Add_Money, 5000);
        framework::ProgressHooks::Get().guide = [this](const framework::GuideReport& r) {
            if (r.kind == framework::GuideReport::Kind::Kill) ++guideKills;
            return true;
        };
        framework::ProgressHooks::Get().welfare = [this](int task) {
            welfare.push_back(task);
            return true;
        };
        // Reports of the sign-in that waited for the trackers go through these handlers now.
        framework::ProgressHooks::FlushGuide();
        framework::ProgressHooks::FlushWelfare();
        guideKills = 0;
        welfare.clear();
    }
    void TearDown() override {
        MVC::AppFacade::I()->RemoveMediator("SettlementRecorder");
        CloudTest::TearDown();
    }

    crtMaxHeroVO& Hero() { return *SumSave::crtHeroMaxs->front(); }
    void Strong() {
        Hero().DamageMin = 4000;
        Hero().Damage = 5000;
        Hero().AttackSpeed = 20;
        Hero().MaxHP = 10000000;
        Hero().Hit = 100;
    }
    // Every monster of the base content as good as unkillable (the records this sign-in read).
    static void ToughMonsters() {
        for (const auto& m : *SumSave::monsters) m->HP = 100000000;
    }
    Panel_Battle& Make() {
        screen = engine::Object::Create("Panel_Battle")->AddComponent<Panel_Battle>();
        return *screen;
    }
    std::string FloorLine() const { return screen->WaitTimeInfo->text(); }
    std::vector<MonsterBattleAttack*> Monsters() const {
        std::vector<MonsterBattleAttack*> out;
        for (BattleHealth* h : SumSave::battleMonsterHealths) {
            if (auto* m = h->GetComponent<MonsterBattleAttack>()) out.push_back(m);
        }
        return out;
    }
    BattleHealth* HeroUnit() const {
        for (BattleHealth* h : SumSave::battleHealths) {
            auto* u = h->GetComponent<playerBattleAttack>();
            if (u != nullptr && u->Data() && u->Data()->index == 1) return h;
        }
        return nullptr;
    }
    // A strong hero against the world boss 白虎 (kind 2), its 300-second countdown running.
    Panel_Battle& WorldBossFight() {
        auto boss = std::make_shared<crtMaxHeroVO>();
        boss->Name = "白虎";
        boss->PetPos = 2;
        boss->MaxHP = 100000000;
        boss->monsterTypes = MonsterTypes::Boss;
        SumSave::WorldBoss = boss;
        Strong();
        Panel_Battle& s = Make();
        SumSave::LoadScene = 77;
        s.Show();
        s.Open_Map(77);
        return s;
    }
    // Materials the fight collected and not yet written: three 强化石.
    static void PendingOre() {
        auto ore = std::make_shared<Bag_Consumables_VO>();
        ore->name = "强化石";
        ore->stdMode = "Material";
        ore->number = 3;
        SumSave::UserConsumables.clear();
        SumSave::UserConsumables.push_back(ore);
    }
    void Restart() {
        screen->object()->Destroy();
        game.Step();
        Unregister();
        SumSave::ResetForTests();
        Register();
        Bootstrap();
        EnterZone(tapid);
    }
};

// Region 2 has six floors; at 2 kills a floor a strong hero climbs them all, meets the boss on
// the last, and the boss's death starts the region again at floor 1.
TEST_F(StageBattle, ARegionIsClimbedFloorByFloorToItsBossAndBack) {
    Strong();
    SumSave::baseMapNumber = 2;
    Panel_Battle& s = Make();
    const int money = SumSave::UserBase->Money;
    ASSERT_TRUE(Panel_Battle::Enter(s, 2));
    EXPECT_EQ(SumSave::UserBase->Money, money - 500);
    EXPECT_EQ(SumSave::LoadScene, 2);
    EXPECT_EQ(FloorLine(), "半兽人古墓一层(1/6) (0/2)");
    std::vector<std::string> floors;
    bool bossSeen = false;
    bool backAtOne = false;
    for (int frame = 0; frame < 30 * 400 && !backAtOne; ++frame) {
        game.Step();
        const std::string line = FloorLine();
        const std::string name = line.substr(0, line.find('('));
        if (floors.empty() || floors.back() != name) floors.push_back(name);
        for (MonsterBattleAttack* m : Monsters()) bossSeen = bossSeen || m->Data()->monsterTypes == MonsterTypes::Boss;
        backAtOne = bossSeen && s.mapCount == 0;
    }
    ASSERT_TRUE(backAtOne);
    EXPECT_EQ(floors, (std::vector<std::string>{"半兽人古墓一层", "半兽人古墓二层", "半兽人古墓三层", "骷髅洞一层",
                                                "骷髅洞二层", "国王的墓室", "半兽人古墓一层"}));
    EXPECT_EQ(FloorLine().substr(FloorLine().find('(')), "(1/6) (0/2)");
    EXPECT_GT(guideKills, 12);
    const std::size_t bag = SumSave::CrtAllBag->size();
    s.Hide();
    const std::size_t items = SumSave::CrtAllBag->size();
    EXPECT_GT(items, bag);
    const int gold = SumSave::UserBase->Money;
    Restart();
    EXPECT_EQ(SumSave::UserBase->Money, gold);
    EXPECT_EQ(SumSave::CrtAllBag->size(), items);
}

TEST_F(StageBattle, TooLittleGoldKeepsThePlayerOut) {
    Panel_Battle& s = Make();
    SumSave::UserBase->Money = 499;
    EXPECT_FALSE(Panel_Battle::Enter(s, 2));
    EXPECT_EQ(SumSave::UserBase->Money, 499);
    EXPECT_EQ(SumSave::LoadScene, 1);
}

// The entry's gold not taken (each table its charge writes refused): no fight, the gold as stored.
TEST_F(StageBattle, AnEntryWhoseGoldIsNotTakenBeginsNoFight) {
    Panel_Battle& s = Make();
    for (const char* table : {"User_Base", "loglist", "commit_token", "user"}) {
        SCOPED_TRACE(table);
        screens->toasts.clear();
        const int money = SumSave::UserBase->Money;
        cloudtest::RefuseWrites(table, {"INSERT", "UPDATE", "DELETE"});
        const bool entered = Panel_Battle::Enter(s, 2);
        cloudtest::AllowWrites({"INSERT", "UPDATE", "DELETE"});
        EXPECT_FALSE(entered);
        EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(SumSave::UserBase->Money, money);
        EXPECT_EQ(cloudtest::Query("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {SumSave::AccountUid()}).at(0).at("Money"),
                  std::to_string(money));
        EXPECT_EQ(SumSave::LoadScene, 1);
    }
    ASSERT_TRUE(Panel_Battle::Enter(s, 2));
    EXPECT_EQ(SumSave::LoadScene, 2);
}

// A hero's death restarts the same region at floor 1 and leaves the map battle's quota clocks alone.
TEST_F(StageBattle, AHeroDeathRestartsAtFloorOneAndKeepsTheQuotaClocks) {
    ASSERT_TRUE(SumSave::user_map_setting && !SumSave::user_map_setting->empty());
    for (auto& m : *SumSave::user_map_setting) m->map_time = "2026-01-01 08:00:00";
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 3));
    s.mapCount = 4;
    s.KillNumber = 31;
    s.object()->GetComponent<battle::BattleScreen>()->Game_Over();
    EXPECT_EQ(SumSave::LoadScene, 3);
    EXPECT_EQ(s.mapCount, 0);
    EXPECT_EQ(s.KillNumber, SumSave::BattleState->Number);
    EXPECT_EQ(FloorLine(), "废矿入口(1/6) (0/50)");
    ASSERT_NE(HeroUnit(), nullptr);
    for (auto& m : *SumSave::user_map_setting) EXPECT_EQ(m->map_time, "2026-01-01 08:00:00");
}

// The world boss lasts 300 s, then pays: the pending materials of the fight are written first,
// the summary labels silver as silver, the mode falls back to region 1, and the countdown ends
// with its fight.
TEST_F(StageBattle, TheWorldBossEndsAfterThreeHundredSecondsWithItsRewards) {
    Panel_Battle& s = WorldBossFight();
    EXPECT_EQ(FloorLine(), "西林虎穴(2/4) (0/50)");
    EXPECT_EQ(s.showtimeText->text(), "剩余时间 00:05:00");
    EXPECT_TRUE(s.BOSSTimes);
    const int silver = SumSave::UserBase->Silver;
    const int exploits = SumSave::UserBase->MilitaryExploits;
    game.StepSeconds(200.0f);
    EXPECT_EQ(s.gameOvers(), 0);
    EXPECT_EQ(SumSave::LoadScene, 77);
    PendingOre();
    SumSave::WorldBossDamage = 99999;
    engine::LogCapture log;
    game.StepSeconds(101.0f);
    EXPECT_EQ(s.gameOvers(), 1);
    EXPECT_EQ(SumSave::LoadScene, 1);
    EXPECT_FALSE(s.BOSSTimes);
    EXPECT_EQ(FloorLine().substr(0, FloorLine().find('(')), "新手村");
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + 5);
    EXPECT_EQ(SumSave::UserBase->Silver, silver + 50);
    EXPECT_TRUE(Logged(log, "\n收益银币50"));
    EXPECT_FALSE(Logged(log, "收益元宝"));
    EXPECT_TRUE(Logged(log, "\n初矿  * 43"));
    EXPECT_TRUE(Logged(log, "本次对世界boss造成 99999 伤害"));
    EXPECT_FALSE(Logged(log, "强化石 * 3"));  // written before the reward list, not listed in it
    // The fight's own 强化石 reached the bag before the reward list was made.
    const auto& bag = *SumSave::CrtAllConsumables;
    const bool stored = std::any_of(bag.begin(), bag.end(), [](const auto& c) { return c->name == "强化石" && c->number >= 3; });
    EXPECT_TRUE(stored);
    // No second game over from the old countdown.
    game.StepSeconds(320.0f);
    EXPECT_EQ(s.gameOvers(), 1);
    EXPECT_EQ(SumSave::LoadScene, 1);
    Restart();
    EXPECT_EQ(SumSave::UserBase->Silver, silver + 50);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + 5);
}

// A write of the fight's materials that fails at the world boss's end fails the reward with it
// (the booking, the reward and the settlement are one operation): the materials stay pending,
// nothing of the reward is granted or listed, and the next write stores the materials.
TEST_F(StageBattle, TheWorldBossKeepsTheFightsMaterialsWhenTheirWriteFails) {
    Panel_Battle& s = WorldBossFight();
    game.StepSeconds(200.0f);
    PendingOre();
    SumSave::WorldBossDamage = 99999;
    cloudtest::Sql("CREATE TRIGGER `test_refuse_bag` BEFORE UPDATE ON `lao_bag_consumables` FOR EACH ROW "
                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    engine::LogCapture log;
    game.StepSeconds(101.0f);
    cloudtest::Sql("DROP TRIGGER `test_refuse_bag`");
    EXPECT_EQ(s.gameOvers(), 1);
    EXPECT_FALSE(Logged(log, "强化石 * 3"));
    const auto& pending = SumSave::UserConsumables;
    EXPECT_TRUE(std::any_of(pending.begin(), pending.end(), [](const auto& c) { return c->name == "强化石" && c->number == 3; }));
    Send(NotiList::RefreshConsumables);
    EXPECT_TRUE(SumSave::UserConsumables.empty());
    Restart();
    Send(NotiList::RefreshConsumables);  // reads the stored stacks
    ASSERT_TRUE(SumSave::CrtAllConsumables);
    const auto& bag = *SumSave::CrtAllConsumables;
    EXPECT_TRUE(std::any_of(bag.begin(), bag.end(), [](const auto& c) { return c->name == "强化石" && c->number >= 3; }));
    EXPECT_FALSE(std::any_of(bag.begin(), bag.end(), [](const auto& c) { return c->name == "初矿"; }));
    EXPECT_FALSE(Logged(log, "本次对世界boss造成"));
}

// The demon tower ends after 300 s too, draws the next sign and falls back; a death before the
// end stops its countdown, so no game over follows later. Floor 8 has a name of its own.
TEST_F(StageBattle, TheDemonTowerEndsOnceAndItsEighthFloorHasAName) {
    SumSave::CrtHideMapSetting = std::make_shared<HideMapSettingVO>();
    SumSave::CrtHideMapSetting->pos = 8;
    SumSave::CrtHideMapSetting->type = 1;
    Strong();
    Panel_Battle& s = Make();
    SumSave::LoadScene = 88;
    s.Show();
    s.Open_Map(88);
    EXPECT_EQ(FloorLine(), "困魔塔八层(8/7) (0/50)");
    game.StepSeconds(100.0f);
    s.object()->GetComponent<battle::BattleScreen>()->Game_Over();
    EXPECT_EQ(s.gameOvers(), 1);
    EXPECT_EQ(SumSave::LoadScene, 1);
    game.StepSeconds(320.0f);
    EXPECT_EQ(s.gameOvers(), 1);

    SumSave::CrtHideMapSetting->pos = 1;
    SumSave::LoadScene = 88;
    s.Open_Map(88);
    EXPECT_EQ(FloorLine(), "困魔塔一层(1/7) (0/50)");
    game.StepSeconds(301.0f);
    EXPECT_EQ(s.gameOvers(), 2);
    EXPECT_EQ(SumSave::LoadScene, 1);
    EXPECT_GE(SumSave::CrtHideMapSetting->type, 1);
    EXPECT_LE(SumSave::CrtHideMapSetting->type, 12);
}

// The menu's idle battle shares the monster list; a field of twenty monsters there must not keep the
// stage (nor the demon tower, the same screen) from bringing waves of its own.
TEST_F(StageBattle, AFullMenuFieldBehindDoesNotStarveTheStageOrTheTower) {
    // The menu's monsters outlast the test; the stage's are as the content makes them.
    std::vector<std::pair<std::shared_ptr<MonsterVO>, int>> kept;
    for (const auto& m : *SumSave::monsters) kept.emplace_back(m, m->HP);
    ToughMonsters();
    ASSERT_TRUE(SumSave::user_OffLine);
    SumSave::user_OffLine->RefreshNumber = 10;
    Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
    auto* menu = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
    menu->Show();
    game.StepSeconds(10.0f);
    ASSERT_GE(maps::CountUnitsOf(*menu->object(), SumSave::battleMonsterHealths), 10u);
    for (auto& [m, hp] : kept) m->HP = hp;

    for (int mode : {1, 88}) {
        SCOPED_TRACE(mode);
        Panel_Battle& s = Make();
        if (mode == 88) {
            SumSave::CrtHideMapSetting = std::make_shared<HideMapSettingVO>();
            SumSave::CrtHideMapSetting->pos = 1;
            SumSave::CrtHideMapSetting->type = 1;
            SumSave::LoadScene = 88;
            s.Show();
            s.Open_Map(88);
        } else {
            ASSERT_TRUE(Panel_Battle::Enter(s, 1));
        }
        game.StepSeconds(10.0f);
        // Its own monsters stand or fell to its heroes.
        EXPECT_GT(maps::CountUnitsOf(*s.object(), SumSave::battleMonsterHealths) + static_cast<std::size_t>(s.kills()), 0u);
        s.object()->Destroy();
        game.Step();
    }
}

// Waves of nine on an unkillable field: every monster stands on a cell of its own inside the
// spawn rectangle, none on another's card, and a full field takes no more.
TEST_F(StageBattle, StageMonstersStandApartInsideTheField) {
    ToughMonsters();
    SumSave::user_OffLine->RefreshNumber = 9;
    const auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/Panel_Battle");
    ASSERT_TRUE(prefab);
    Panel_Battle* made = engine::Instantiate(*prefab)->GetComponent<Panel_Battle>();
    ASSERT_NE(made, nullptr);
    Panel_Battle& s = *made;
    screen = made;
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    game.StepSeconds(30.0f);
    const engine::Vec3 a = s.object()->Find("bg/rect_base/base_Left")->position();
    const engine::Vec3 b = s.object()->Find("bg/rect_base/base_Right")->position();
    const std::vector<MonsterBattleAttack*> field = Monsters();
    EXPECT_EQ(field.size(), maps::rules::SpawnGrid({a.x, a.y}, {b.x, b.y}).size()) << "the field is full";
    for (std::size_t i = 0; i < field.size(); ++i) {
        const engine::Vec3 p = field[i]->object()->position();
        EXPECT_GE(p.x, std::min(a.x, b.x) - 0.5f);
        EXPECT_LE(p.x, std::max(a.x, b.x) + 0.5f);
        EXPECT_GE(p.y, std::min(a.y, b.y) - 0.5f);
        EXPECT_LE(p.y, std::max(a.y, b.y) + 0.5f);
        for (std::size_t j = i + 1; j < field.size(); ++j) {
            const engine::Vec3 q = field[j]->object()->position();
            EXPECT_TRUE(std::fabs(p.x - q.x) >= maps::rules::kCardWidth || std::fabs(p.y - q.y) >= maps::rules::kCardHeight)
                << i << " and " << j << " overlap";
        }
    }
}

// A creature summoned on the stage strikes with its hero's critical chance and damage.
TEST_F(StageBattle, ASummonedCreatureCritsLikeItsHero) {
    Hero().CritRate = 40;
    Hero().CritDamage = 250;
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    auto skill = std::make_shared<SkillVO>();
    skill->magName = "神兽";
    skill->show_name = "召唤神兽";
    skill->expLv = 1;
    s.CrateCallSkill(skill);
    const playerBattleAttack* creature = nullptr;
    for (auto* unit : s.GetComponentsInChildren<playerBattleAttack>()) {
        if (unit->Data() && unit->Data()->monsterTypes == MonsterTypes::Call) creature = unit;
    }
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->Data()->CritRate, 40);
    EXPECT_EQ(creature->Data()->CritDamage, 250);
}

TEST_F(StageBattle, TheSettlementWritesMaterialsExperienceGoldThenEquipment) {
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    auto recorder = std::make_shared<SettlementRecorder>();
    MVC::AppFacade::I()->RegisterMediator(recorder);
    auto stack = std::make_shared<Bag_Consumables_VO>();
    stack->name = "强化石";
    stack->stdMode = "Material";
    stack->number = 1;
    SumSave::UserConsumables.push_back(stack);
    SumSave::Reference->expValue = 10;
    SumSave::Reference->moenyValue = 10;
    SumSave::AllDropBags.push_back(std::make_shared<Bag_Base_VO>());
    s.Settlement();
    EXPECT_EQ(recorder->names, (std::vector<std::string>{NotiList::RefreshConsumables, NotiList::Add_Exp,
                                                         NotiList::Add_Money, NotiList::CrateEquips}));
    recorder->names.clear();
    s.Settlement();
    EXPECT_TRUE(recorder->names.empty());
}

// Potions: a slot per chosen potion, one heal per cool-down, the automatic use under the
// threshold, and the counts written at the settlement and read back after a restart.
TEST_F(StageBattle, PotionSlotsHealByHandAndByThemselvesAndTheirUseIsStored) {
    Send(NotiList::Read_Battle_Setting);
    ASSERT_TRUE(SumSave::CrtBattleSetting);
    SumSave::CrtBattleSetting->hp = "小瓶血药";
    SumSave::CrtBattleSetting->hpValue = 70;
    Send(NotiList::Refresh_Battle_Setting, SumSave::CrtBattleSetting);
    Common::Addition::DropBag("小瓶血药", 5, 3, 1);
    for (auto& c : SumSave::UserConsumables) c->stdMode = "Consume";
    Send(NotiList::RefreshConsumables);
    ASSERT_TRUE(SumSave::CrtAllConsumables);
    auto potion = std::find_if(SumSave::CrtAllConsumables->begin(), SumSave::CrtAllConsumables->end(),
                               [](const auto& c) { return c->name == "小瓶血药"; });
    ASSERT_NE(potion, SumSave::CrtAllConsumables->end());
    const int count = (*potion)->number;
    Hero().MaxHP = 1000;
    Hero().DamageMin = Hero().Damage = 0;
    ToughMonsters();  // no floor is cleared (which would heal the hero) while the slots are watched
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    s.Show();
    s.Show();
    ASSERT_EQ(s.battleSettingItems.size(), 1u);
    BattleHealth* hero = HeroUnit();
    ASSERT_NE(hero, nullptr);
    // By hand at full HP: healed to the cap, one potion used.
    hero->HP = 900;
    s.SelectSetting(*s.battleSettingItems[0], 1);
    EXPECT_FLOAT_EQ(hero->HP, 945);
    s.SelectSetting(*s.battleSettingItems[0], 1);
    EXPECT_FLOAT_EQ(hero->HP, 945);
    EXPECT_EQ((*potion)->number, count - 1);
    game.StepSeconds(3.2f);
    EXPECT_TRUE((*potion)->isCoding);
    // Under 70 % the slot uses itself.
    hero->HP = 500;
    game.StepSeconds(0.2f);
    EXPECT_GE(hero->HP, 545 - 40);  // monsters may hit in between
    EXPECT_EQ((*potion)->number, count - 2);
    s.Hide();
    Restart();
    Send(NotiList::RefreshConsumables);
    Send(NotiList::Read_Battle_Setting);
    ASSERT_TRUE(SumSave::CrtAllConsumables);
    auto stored = std::find_if(SumSave::CrtAllConsumables->begin(), SumSave::CrtAllConsumables->end(),
                               [](const auto& c) { return c->name == "小瓶血药"; });
    ASSERT_NE(stored, SumSave::CrtAllConsumables->end());
    EXPECT_EQ((*stored)->number, count - 2);
    ASSERT_TRUE(SumSave::CrtBattleSetting);
    EXPECT_EQ(SumSave::CrtBattleSetting->hp, "小瓶血药");
    EXPECT_EQ(SumSave::CrtBattleSetting->hpValue, 70);
}

TEST_F(StageBattle, TheBattlePetFightsWithItsSkill) {
    auto pet = std::make_shared<crtMaxHeroVO>();
    pet->Name = "白虎";
    pet->PetPos = 2;
    pet->ProfessionalMedalLv = 3;
    pet->MaxHP = 1000;
    pet->DamageMin = 10;
    pet->Damage = 20;
    pet->AttackSpeed = 40;
    SumSave::CrtAllPetMaxs.emplace();
    SumSave::CrtAllPetMaxs->push_back(pet);
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    playerBattleAttack* unit = nullptr;
    for (BattleHealth* h : SumSave::battleHealths) {
        auto* u = h->GetComponent<playerBattleAttack>();
        if (u != nullptr && u->Data() == pet) unit = u;
    }
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->skills.size(), 1u);
    SkillBattleItem* button = unit->skills[0].get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->info->text(), "虎啸四野LV.3");
    EXPECT_EQ(button->data->minDamage, 240);
    EXPECT_EQ(s.PetSkillPos->childCount(), 1);
    // Ready after 10 s; the pet casts it at its next turn, which starts the cool-down again.
    bool cast = false;
    bool ready = false;
    for (int frame = 0; frame < 30 * 20 && !cast; ++frame) {
        game.Step();
        ready = ready || button->data->isCoding;
        cast = ready && !button->data->isCoding;
    }
    EXPECT_TRUE(cast);
}

// Soul arrows: a tap fires one volley of the chosen size however often the monster was placed;
// only the killing hit counts for the trackers.
TEST_F(StageBattle, ATapFiresOneVolleyAndOnlyTheKillingArrowCounts) {
    Hero().DamageMin = Hero().Damage = 0;
    Hero().MaxHP = 10000000;
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    for (int i = 0; i < 3; ++i) s.Open_Map(1);  // the pool hands the same monsters out again
    std::vector<MonsterBattleAttack*> monsters = Monsters();
    ASSERT_FALSE(monsters.empty());
    MonsterBattleAttack* m = monsters.front();
    auto* button = m->GetComponent<ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    s.Select_Arrow_Number();
    s.Select_Arrow_Number();  // three a volley
    const int stock = s.arrow_bullet;
    button->Click();
    game.StepSeconds(0.35f);
    EXPECT_EQ(stock - s.arrow_bullet, 3);

    SumSave::Reference->Damage = 30;
    m->target->HP = 25;
    guideKills = 0;
    welfare.clear();
    auto* a1 = engine::Object::Create("a1")->AddComponent<::Arrow>();
    a1->Receive(*m);
    a1->Hit();
    const auto killed = std::count(welfare.begin(), welfare.end(), 2010);
    EXPECT_GE(killed, 1);
    EXPECT_LE(m->target->HP, 0.0f);
    a1->Hit();  // one hit per launch
    EXPECT_EQ(std::count(welfare.begin(), welfare.end(), 2010), killed);
    auto* a2 = engine::Object::Create("a2")->AddComponent<::Arrow>();
    a2->Receive(*m);
    const int before = static_cast<int>(std::count(welfare.begin(), welfare.end(), 2010));
    a2->Hit();
    EXPECT_EQ(std::count(welfare.begin(), welfare.end(), 2010), before);
}

// The volley hits with the soul-arrow damage the worn rings give: 10 and the ring's 15.
TEST_F(StageBattle, AVolleyHitsWithTheDamageOfTheWornRings) {
    auto ring = std::make_shared<Animal_Ring_VO>();
    ring->HeroID = SumSave::AccountUid();
    ring->type = 2;
    ring->lv = 1;
    ring->Damage = 15;
    Send(NotiList::Crate_AnimalRings_Setting, ring);
    ring->HeroID = SumSave::CrtAllHero->front()->HeroID;
    ring->Pos = 1;
    Send(NotiList::On_Equip_Animal, ring);
    ASSERT_EQ(SumSave::Reference->Damage, 25);

    Hero().DamageMin = Hero().Damage = 0;
    Hero().MaxHP = 10000000;
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    s.Open_Map(1);
    std::vector<MonsterBattleAttack*> monsters = Monsters();
    ASSERT_FALSE(monsters.empty());
    MonsterBattleAttack* m = monsters.front();
    m->target->HP = 100000;
    s.Select_Arrow_Number();
    s.Select_Arrow_Number();  // three a volley
    const int stock = s.arrow_bullet;
    m->GetComponent<ui::Button>()->Click();
    // Each arrow's hit shows as a drop of its own frame; the fighting around adds other drops.
    std::vector<float> drops;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = m->target->HP;
        game.StepSeconds(0.02f);
        if (m->target->HP != before) drops.push_back(before - m->target->HP);
    }
    EXPECT_GE(stock - s.arrow_bullet, 3);
    EXPECT_GE(std::count(drops.begin(), drops.end(), 25.0f), 3);
    EXPECT_EQ(std::count(drops.begin(), drops.end(), 10.0f), 0);
}

// The card-map copy fights as the stage battle does but asks for no potion settings.
TEST_F(StageBattle, TheCardCopyFightsTheSameRegionWithoutAskingForPotions) {
    auto* card = engine::Object::Create("Panel_Card")->AddComponent<Panel_Card>();
    screen = card;
    EXPECT_FALSE(SumSave::CrtBattleSetting);
    ASSERT_TRUE(Panel_Battle::Enter(*card, 2));
    EXPECT_EQ(FloorLine(), "半兽人古墓一层(1/6) (0/50)");
    auto recorder = std::make_shared<SettlementRecorder>();
    MVC::AppFacade::I()->RegisterMediator(recorder);
    SumSave::Reference->moenyValue = 7;
    // Nine waves come before anything is written; the tenth settles.
    game.StepSeconds(5.0f + 8 * 2.0f + 0.5f);
    EXPECT_EQ(card->waves(), 9);
    EXPECT_TRUE(std::find(recorder->names.begin(), recorder->names.end(), std::string(NotiList::Add_Money)) ==
                recorder->names.end());
    game.StepSeconds(2.0f);
    EXPECT_EQ(card->waves(), 10);
    EXPECT_TRUE(std::find(recorder->names.begin(), recorder->names.end(), std::string(NotiList::Add_Money)) !=
                recorder->names.end());
    EXPECT_FALSE(SumSave::CrtBattleSetting);
}

}  // namespace

namespace {

// The screen from its template under a canvas, as a player sees it on region 2.
TEST_F(StageBattle, TheTemplateShowsTheFloorLineTheSlotsAndTheWayBack) {
    Hero().MaxHP = 10000000;
    engine::Object* canvas = engine::Object::Create("MainCanvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    auto tpl = engine::Resources::LoadOrThrow<engine::Template>("PanelPrefab/Panel_Battle");
    engine::Object* o = engine::Instantiate(*tpl, canvas);
    screen = o->GetComponent<Panel_Battle>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Panel_Battle::Enter(*screen, 2));
    EXPECT_TRUE(o->activeSelf());
    for (const char* path : {"bg/info/info/Text", "bg/info/NextLevel/Text", "bg/pos", "bg/rect_base/base_Left",
                             "bg/potions/5", "bg/Auxiliary_list/Arrow_info_item/base_info", "bg/setting/battle_setting"}) {
        EXPECT_NE(o->Find(path), nullptr) << path;
    }
    EXPECT_NE(o->Find("bg/info/info/Text")->GetComponent<ui::Text>(), nullptr);
    game.StepSeconds(6.0f);
    EXPECT_FALSE(Monsters().empty());
    if (const char* dir = std::getenv("GUAJI_SCREENSHOT_DIR")) game.Screenshot(std::string(dir) + "/stage.png");
    // The way back hides the screen: it fights on behind the others and writes its results.
    o->Find("bg/potions/5")->GetComponent<ui::Button>()->Click();
    EXPECT_TRUE(o->Find("HideMask")->activeSelf());
    EXPECT_LT(o->GetComponent<ui::Canvas>()->sortingOrder(), 0);
}

}  // namespace

namespace {

int ActiveLines(engine::Object* lines) {
    int n = 0;
    for (int i = 0; i < lines->childCount(); ++i) n += lines->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
}

TEST_F(StageBattle, LogLinesStayThirtySecondsAndAreReused) {
    Panel_Battle& s = Make();
    ASSERT_TRUE(Panel_Battle::Enter(s, 1));
    engine::Object* lines = s.object()->Find("bg/battle_info");
    const int before = lines != nullptr ? ActiveLines(lines) : 0;
    s.show_info("");
    s.show_info("鸡 中毒降低3防御");
    s.show_info("鹿 中毒降低2防御");
    lines = s.object()->Find("bg/battle_info");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(ActiveLines(lines), before + 2);
    game.StepSeconds(30.2f);
    EXPECT_EQ(ActiveLines(lines), 0);
    const int made = lines->childCount();
    s.show_info("羊 中毒降低1防御");
    EXPECT_EQ(lines->childCount(), made);  // a pooled line came back
    EXPECT_EQ(ActiveLines(lines), 1);
}

}  // namespace

namespace {

// The pet copy fires its volleys without the click sound the stage battle plays.
TEST_F(StageBattle, ThePetCopyTapsWithoutASound) {
    engine::Object* sound = engine::Object::Create("AudioManager");
    sound->AddComponent<AudioSource>();
    sound->AddComponent<AudioManager>();
    game.Step();
    Hero().DamageMin = Hero().Damage = 0;
    Hero().MaxHP = 10000000;
    const auto tap = [this](Panel_Battle& s) {
        ASSERT_TRUE(Panel_Battle::Enter(s, 1));
        std::vector<MonsterBattleAttack*> monsters = Monsters();
        ASSERT_FALSE(monsters.empty());
        const int stock = s.arrow_bullet;
        monsters.front()->GetComponent<ui::Button>()->Click();
        EXPECT_EQ(s.arrow_bullet, stock - 1);
    };
    const int before = game.audio().Count("购买物品");
    auto* pet = engine::Object::Create("Panel_Pet")->AddComponent<Panel_Pet>();
    screen = pet;
    tap(*pet);
    EXPECT_EQ(game.audio().Count("购买物品"), before);
    pet->object()->Destroy();
    game.Step();
    auto* stage = engine::Object::Create("Panel_Battle")->AddComponent<Panel_Battle>();
    screen = stage;
    tap(*stage);
    EXPECT_EQ(game.audio().Count("购买物品"), before + 1);
}

}  // namespace
