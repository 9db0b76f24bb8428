// A new player's first minutes with the base content: a hero of every class, as created and left
// alone, wins on map 1 of the main menu's idle battle and levels; the starter sword and skills make
// it faster; and a stage fought with the menu's battle running behind it brings its own monsters.
// Fixed seed, fixed frame time, five minutes of frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/heroes/rules/AddLv.h"
#include "game/maps/Panel_Battle.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"
#include "support/TestDatabase.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

constexpr int kFiveMinutes = 30 * 300;

struct Outcome {
    long long kills = 0;
    long long deaths = 0;
    int level = 0;
};

class NewPlayerBalance : public cloudtest::CloudTest, public testing::WithParamInterface<int> {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    Zeph_Panel_Battle* menu = nullptr;
    long long stageKills = 0;

    void SetUp() override {
        CloudTest::SetUp();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(33));
        Bootstrap();
        EnterZone(FreshTapid());
        Send(NotiList::CREATE_HERO, NewHero("新手" + std::to_string(GetParam()), GetParam(), 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
        ASSERT_TRUE(SumSave::user_map_setting && !SumSave::user_map_setting->empty());
        framework::ProgressHooks::Get().guide = [this](const framework::GuideReport& r) {
            if (r.kind == framework::GuideReport::Kind::Kill) ++stageKills;
            return true;
        };
        framework::ProgressHooks::FlushGuide();
        stageKills = 0;
    }

    // The main menu's idle battle on map 1, as the menu starts it for a new player.
    void StartMenuBattle() {
        Zeph_Panel_Battle::SceneIndex = SumSave::user_map_setting->front();
        ASSERT_EQ(Zeph_Panel_Battle::SceneIndex->index, 1);
        menu = engine::Object::Create("zeph_Panel_battle")->AddComponent<Zeph_Panel_Battle>();
        menu->Show();
    }

    // The starter sword from the bag on the hero, as the bag's 穿戴 does.
    void WearStarterSword() {
        std::shared_ptr<Bag_Base_VO> sword;
        for (const auto& item : *SumSave::CrtAllBag) {
            if (item->Name == "新手剑") sword = item;
        }
        ASSERT_TRUE(sword) << "the starter kit holds the sword";
        Send(NotiList::OnEquip, sword);
        Send(NotiList::Refresh);
    }

    // Every starter skill of the hero in a battle slot, as the skill screen's 装备 does.
    void SlotStarterSkills() {
        ASSERT_TRUE(SumSave::AllHeroSkills && !SumSave::AllHeroSkills->empty());
        int slot = 0;
        for (const auto& skill : *SumSave::AllHeroSkills) skill->isselet = ++slot;
        Send(NotiList::Refresh);
    }

    Outcome Hero() const { return {menu ? menu->kills() : 0, menu ? menu->deaths() : 0, SumSave::crtHero->Lv}; }
};

// Five minutes of the idle battle alone: kills from the first minute, no death, a level or more.
TEST_P(NewPlayerBalance, AsCreatedTheIdleBattleOnMapOneWinsAndLevels) {
    StartMenuBattle();
    game.Step(30 * 60);
    const long long firstMinute = menu->kills();
    EXPECT_GE(firstMinute, 3) << "kills in the first minute";
    game.Step(kFiveMinutes - 30 * 60);
    menu->Settlement();
    const Outcome o = Hero();
    EXPECT_GE(o.kills, 20);
    EXPECT_EQ(o.deaths, 0);
    EXPECT_GE(o.level, 2);
    std::printf("as created: %lld kills (%lld in the first minute), %lld deaths, level %d\n", o.kills, firstMinute, o.deaths, o.level);
}

// The bar never holds more than its level needs: the kill that fills it takes the level on the next
// frame, stored at once (the hero's row has the level shown, not only after the settlement).
TEST_P(NewPlayerBalance, TheKillThatFillsTheBarTakesTheLevel) {
    StartMenuBattle();
    int overFull = 0;
    int longest = 0;
    for (int frame = 0; frame < kFiveMinutes; ++frame) {
        game.Step();
        const bool over = SumSave::crtHero->Exp >= AddLv::LV(SumSave::crtHero->Lv);
        overFull = over ? overFull + 1 : 0;
        longest = std::max(longest, overFull);
    }
    EXPECT_LE(longest, 1) << "frames in a row with the bar over full";
    EXPECT_GE(SumSave::crtHero->Lv, 3);
    auto access = testsupport::Database().Connect();
    auto row = access->ExecuteQuery("SELECT `Lv` FROM `user_base_hero` WHERE `HeroId` = ?", {SumSave::crtHero->HeroID});
    ASSERT_TRUE(row->Read());
    EXPECT_EQ(row->GetValueText(0), std::to_string(SumSave::crtHero->Lv)) << "the stored level";
}

// The sword worn and every skill slotted: more kills than the bare hero in the same five minutes.
TEST_P(NewPlayerBalance, TheSwordAndTheSkillsKillFaster) {
    StartMenuBattle();
    game.Step(kFiveMinutes);
    const long long bare = menu->kills();
    menu->object()->Destroy();
    game.Step();

    WearStarterSword();
    SlotStarterSkills();
    StartMenuBattle();
    game.Step(kFiveMinutes);
    std::printf("bare %lld kills; sword and skills %lld kills, %lld deaths\n", bare, menu->kills(), menu->deaths());
    EXPECT_GT(menu->kills(), bare);
    EXPECT_EQ(menu->deaths(), 0);
}

// A skill slotted in the middle of the fight, one at a time, never stops the kills: a passive
// skill (the warrior's 基本剑术) whose cool-down is over at every turn is not cast instead of the
// attack, at the fixed frame time of 1/30 s as in any other.
TEST_P(NewPlayerBalance, EachStarterSkillSlottedMidFightKeepsTheKillsComing) {
    StartMenuBattle();
    game.Step(30 * 60);
    const long long bare = menu->kills();
    for (const auto& chosen : *SumSave::AllHeroSkills) {
        SCOPED_TRACE(chosen->show_name);
        for (const auto& skill : *SumSave::AllHeroSkills) skill->isselet = 0;
        chosen->isselet = 1;
        Send(NotiList::Refresh);
        menu->UpdateBattle();
        const long long before = menu->kills();
        game.Step(30 * 60);
        EXPECT_GE(menu->kills() - before, bare) << "kills in a minute with the skill slotted";
    }
    EXPECT_EQ(menu->deaths(), 0);
}

// Stage 1 with the menu's battle fighting behind it: the stage brings its own waves, its hero kills
// them and does not fall, and the menu's battle goes on killing too.
TEST_P(NewPlayerBalance, AStageWithTheMenuBattleBehindItWins) {
    StartMenuBattle();
    game.Step(30 * 20);  // the menu's field fills first
    auto* stage = engine::Object::Create("Panel_Battle")->AddComponent<Panel_Battle>();
    ASSERT_TRUE(Panel_Battle::Enter(*stage, 1));
    const long long menuBefore = menu->kills();
    game.Step(kFiveMinutes);
    std::printf("stage %lld kills (%lld reported), %lld game overs; menu %lld kills\n", stage->kills(), stageKills, stage->gameOvers(), menu->kills() - menuBefore);
    EXPECT_GE(stage->kills(), 20) << "kills on the stage";
    EXPECT_EQ(stage->gameOvers(), 0);
    EXPECT_GT(menu->kills(), menuBefore);
}

// The guide's third task sends the player to 骷髅洞 (stage 2) after a minute on map 1 and the
// first tasks on stage 1: the hero as created kills ten of its monsters within three minutes and
// does not fall, with the menu's battle going on behind.
TEST_P(NewPlayerBalance, TheThirdGuideTaskOnStageTwoCanBeDone) {
    StartMenuBattle();
    game.Step(30 * 60);
    auto* stage = engine::Object::Create("Panel_Battle")->AddComponent<Panel_Battle>();
    ASSERT_TRUE(Panel_Battle::Enter(*stage, 1));
    game.Step(30 * 90);
    stage->Hide();
    Send(NotiList::Add_Money, 500);  // the guide's gold pays the teleport
    ASSERT_TRUE(Panel_Battle::Enter(*stage, 2));
    const long long before = stage->kills();
    game.Step(30 * 180);
    const long long kills = stage->kills() - before;
    std::printf("level %d: %lld kills on stage 2, %lld game overs\n", SumSave::crtHero->Lv, kills, stage->gameOvers());
    EXPECT_GE(kills, 10) << "kills on stage 2";
    EXPECT_EQ(stage->gameOvers(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, NewPlayerBalance, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "Warrior" : info.param == 2 ? "Mage" : "Taoist");
                         });

}  // namespace

