// The battle scene "Battle" against the real server, headless with a fixed frame time and a seeded
// random source: its potion slots (by hand, cooling down, by themselves under the threshold, an
// empty one, the scroll), the potion lines of its two-tab log panel, the pet's skill button, and
// the potions used written to the bag when the scene is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Scenes.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/StageKit.h"
#include "game/battle/playerBattleAttack.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/maps/BattleCanvas.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

class BattleScene : public cloudtest::CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    std::string tapid;

    void SetUp() override {
        CloudTest::SetUp();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(5108));
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        Send(NotiList::CREATE_HERO, NewHero("药师战士", 1, 1));
        Send(NotiList::Refresh);
        ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
        crtMaxHeroVO& hero = *SumSave::crtHeroMaxs->front();
        hero.MaxHP = 1000;
        hero.MaxMP = 1000;
        hero.DamageMin = hero.Damage = 0;
        // No regeneration of its own: only the potions move the HP and MP.
        hero.HPHeal = hero.MPHeal = 0;
    }
    void TearDown() override {
        engine::Scenes::Unload("Battle");
        game.Step(2);
        CloudTest::TearDown();
    }

    // The four potion kinds chosen and stored; the bag holds `counts` of the chosen potions.
    void Potions(const std::vector<std::pair<std::string, int>>& counts) {
        Send(NotiList::Read_Battle_Setting);
        ASSERT_TRUE(SumSave::CrtBattleSetting);
        BattleSettingVO& s = *SumSave::CrtBattleSetting;
        s.hp = "小瓶血药";
        s.hpValue = 70;
        s.mp = "小瓶蓝药";
        s.mpValue = 50;
        s.moment = "伤疗圣药";
        s.momentValue = 30;
        s.auxiliary = "随机卷轴";
        Send(NotiList::Refresh_Battle_Setting, SumSave::CrtBattleSetting);
        for (const auto& [name, n] : counts) Common::Addition::DropBag(name, n, 3, 1);
        for (auto& c : SumSave::UserConsumables) c->stdMode = "Consume";
        Send(NotiList::RefreshConsumables);
        ASSERT_TRUE(SumSave::CrtAllConsumables);
    }
    std::shared_ptr<Bag_Consumables_VO> Stack(const std::string& name) const {
        for (const auto& c : *SumSave::CrtAllConsumables) {
            if (c->name == name) return c;
        }
        return nullptr;
    }
    // The scene in mode 77 with no ordinary monsters and no boss (its record dropped after the
    // read), so nothing but the potions moves the HP.
    BattleCanvas* Enter() {
        Send(NotiList::Read_MySql_WorldBoss);
        SumSave::WorldBoss.reset();
        SumSave::monsters.emplace();
        SumSave::LoadScene = 77;
        engine::Scenes::LoadAdditive("Battle");
        game.Step(3);
        return BattleCanvas::instance.get();
    }
    BattleHealth* HeroUnit() const {
        for (BattleHealth* h : SumSave::battleHealths) {
            auto* u = h->GetComponent<playerBattleAttack>();
            if (u != nullptr && u->Data() && u->Data()->index == 1 && u->Data()->monsterTypes != MonsterTypes::Pet) return h;
        }
        return nullptr;
    }
    static BattleSettingItem* SlotOf(BattleCanvas& scene, const std::string& name) {
        for (BattleSettingItem* slot : scene.battleSettingItems) {
            if (slot->Data() && slot->Data()->name == name) return slot;
        }
        return nullptr;
    }
};

// A creature summoned in the battle scene strikes with its hero's critical chance and damage.
TEST_F(BattleScene, ASummonedCreatureCritsLikeItsHero) {
    SumSave::crtHeroMaxs->front()->CritRate = 40;
    SumSave::crtHeroMaxs->front()->CritDamage = 250;
    BattleCanvas* scene = Enter();
    ASSERT_NE(scene, nullptr);
    auto skill = std::make_shared<SkillVO>();
    skill->magName = "神兽";
    skill->show_name = "召唤神兽";
    skill->expLv = 1;
    scene->CrateCallSkill(skill);
    const playerBattleAttack* creature = nullptr;
    for (auto* unit : scene->GetComponentsInChildren<playerBattleAttack>()) {
        if (unit->Data() && unit->Data()->monsterTypes == MonsterTypes::Call) creature = unit;
    }
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->Data()->CritRate, 40);
    EXPECT_EQ(creature->Data()->CritDamage, 250);
}

TEST_F(BattleScene, PotionSlotsHealByHandCoolDownAndHealByThemselvesUnderTheirThreshold) {
    Potions({{"小瓶血药", 5}, {"伤疗圣药", 2}, {"随机卷轴", 3}, {"小瓶蓝药", 1}});
    // A chosen potion with none left still gets its slot in the scene.
    Stack("小瓶蓝药")->number = 0;
    BattleCanvas* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->battleSettingItems.size(), 4u);
    BattleSettingItem* hp = SlotOf(*scene, "小瓶血药");
    BattleSettingItem* mp = SlotOf(*scene, "小瓶蓝药");
    BattleSettingItem* both = SlotOf(*scene, "伤疗圣药");
    BattleSettingItem* scroll = SlotOf(*scene, "随机卷轴");
    ASSERT_TRUE(hp && mp && both && scroll);
    // Each kind stands on its own anchor.
    EXPECT_EQ(hp->object()->parent(), scene->pos1);
    EXPECT_EQ(mp->object()->parent(), scene->pos2);
    EXPECT_EQ(both->object()->parent(), scene->pos3);
    EXPECT_EQ(scroll->object()->parent(), scene->pos4);
    EXPECT_EQ(hp->info->text(), "70");
    BattleHealth* hero = HeroUnit();
    ASSERT_NE(hero, nullptr);
    const int kills = scene->KillNumber;

    struct Step {
        const char* what;
        std::function<void()> act;
        float hp, mp;
        int hpLeft, bothLeft, scrollLeft;
        const char* countdown;  // the HP slot's cool-down text; null: not looked at
        std::string lastLine;   // the newest battle line
    };
    const std::vector<Step> steps{
        {"a tap heals 45 and starts the cool-down",
         [&] {
             hero->HP = 900;
             hero->MP = 1000;
             hp->GetComponent<ui::Button>()->Click();
             game.StepSeconds(0.1f);
         },
         945, 1000, 4, 2, 3, "2.9s", "药师战士使用小瓶血药回复45"},
        {"a second tap while cooling does nothing",
         [&] {
             hero->HP = 900;
             hp->GetComponent<ui::Button>()->Click();
         },
         900, 1000, 4, 2, 3, "2.9s", "药师战士使用小瓶血药回复45"},
        {"the automatic use meets a cooling slot: a line, no potion",
         [&] { scene->AntoSelectSetting(1, 1); }, 900, 1000, 4, 2, 3, "2.9s", "小瓶血药 药品CD中3s"},
        {"after 3 s the slot is ready; above 70 % it waits",
         [&] { game.StepSeconds(3.0f); }, 900, 1000, 4, 2, 3, "", "小瓶血药 药品CD中3s"},
        {"under 70 % it heals by itself",
         [&] {
             hero->HP = 600;
             game.StepSeconds(0.1f);
         },
         645, 1000, 3, 2, 3, nullptr, "药师战士使用小瓶血药回复45"},
        {"under 30 % of MP the both-kind potion heals HP and MP to their caps",
         [&] {
             hero->HP = 1000;
             game.StepSeconds(3.0f);
             hero->HP = 800;
             hero->MP = 200;
             game.StepSeconds(0.1f);
         },
         1000, 1000, 3, 1, 3, "", "药师战士使用伤疗圣药回复1200"},
        {"the empty MP slot does nothing",
         [&] {
             hero->MP = 100;
             mp->GetComponent<ui::Button>()->Click();
         },
         1000, 100, 3, 1, 3, "", "药师战士使用伤疗圣药回复1200"},
        {"the scroll heals nobody and moves the floor on",
         [&] { scroll->GetComponent<ui::Button>()->Click(); }, 1000, 100, 3, 1, 2, "", "药师战士使用伤疗圣药回复1200"},
    };
    for (const Step& s : steps) {
        s.act();

        EXPECT_FLOAT_EQ(hero->HP, s.hp) << s.what;
        EXPECT_FLOAT_EQ(hero->MP, s.mp) << s.what;
        EXPECT_EQ(Stack("小瓶血药")->number, s.hpLeft) << s.what;
        EXPECT_EQ(Stack("伤疗圣药")->number, s.bothLeft) << s.what;
        EXPECT_EQ(Stack("随机卷轴")->number, s.scrollLeft) << s.what;
        if (s.countdown != nullptr) {
            EXPECT_EQ(hp->time->text(), s.countdown) << s.what;
        }
        ASSERT_FALSE(SumSave::BattleInfo.empty()) << s.what;
        EXPECT_EQ(SumSave::BattleInfo.back(), s.lastLine) << s.what;
    }
    EXPECT_EQ(Stack("小瓶蓝药")->number, 0);
    EXPECT_GE(scene->KillNumber, kills + 1);
    EXPECT_LE(scene->KillNumber, kills + 10);
    EXPECT_NE(scene->WaitTimeInfo->text().find("(" + std::to_string(scene->KillNumber) + "/"), std::string::npos);

    // Leaving settles the potions used; a fresh read of the bag has them gone.
    scene->Hide();
    game.Step(2);
    SumSave::CrtAllConsumables.reset();
    Send(NotiList::RefreshConsumables);
    ASSERT_TRUE(SumSave::CrtAllConsumables);
    EXPECT_EQ(Stack("小瓶血药")->number, 3);
    EXPECT_EQ(Stack("伤疗圣药")->number, 1);
    EXPECT_EQ(Stack("随机卷轴")->number, 2);
}

// The log panel opens from a tab button and shows that tab's list; the other button closes it
// (it toggles), and closing empties both lists; the panel never holds more than the newest 60.
TEST_F(BattleScene, TheLogPanelShowsTheBattleAndTheLootLinesInItsTwoTabs) {
    Potions({{"小瓶血药", 3}});
    BattleCanvas* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const auto shown = [scene] {
        std::vector<std::string> out;
        for (int i = 0; i < scene->crtInfo->childCount(); ++i) out.push_back(scene->crtInfo->GetChild(i)->GetComponent<ui::Text>()->text());
        return out;
    };
    EXPECT_FALSE(scene->InfoBg->object()->activeSelf());
    // Before a tab was chosen a refresh shows nothing.
    SumSave::BattleInfo = {"a", "b", "c"};
    scene->ShowBattleInfo();
    EXPECT_TRUE(shown().empty());

    SumSave::ReplyInfo = {"金币 +10", "背包已满"};
    struct Press {
        const char* what;
        ui::Button* tab;
        bool open;
        int index;
        std::vector<std::string> lines;
    };
    const std::vector<Press> presses{
        {"the battle tab opens on the battle lines", scene->battleInfo, true, 1, {"a", "b", "c"}},
        {"the loot button closes the panel", scene->replyInfo, false, 1, {"a", "b", "c"}},
    };
    for (const Press& p : presses) {
        p.tab->Click();
        EXPECT_EQ(scene->OpenInfoShow, p.open) << p.what;
        EXPECT_EQ(scene->InfoBg->object()->activeSelf(), p.open) << p.what;
        EXPECT_EQ(scene->infoIndex, p.index) << p.what;
        EXPECT_EQ(shown(), p.lines) << p.what;
    }
    EXPECT_TRUE(SumSave::BattleInfo.empty());
    EXPECT_TRUE(SumSave::ReplyInfo.empty());

    // Reopened on the loot tab: rebuilt from the loot lines.
    SumSave::ReplyInfo = {"金币 +20"};
    scene->replyInfo->Click();
    EXPECT_EQ(shown(), std::vector<std::string>{"金币 +20"});
    // The open tab follows its list as the fight goes on.
    SumSave::ReplyInfo.push_back("金币 +30");
    game.StepSeconds(0.1f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"金币 +20", "金币 +30"}));
    scene->replyInfo->Click();

    // The battle tab with 61 lines: the next refresh drops the oldest line and the first entry,
    // then adds the entries beyond the 60th.
    SumSave::BattleInfo.clear();
    for (int i = 0; i < 61; ++i) SumSave::BattleInfo.push_back("line " + std::to_string(i));
    scene->battleInfo->Click();
    ASSERT_EQ(scene->crtInfo->childCount(), 61);
    SumSave::BattleInfo.push_back("line 61");
    scene->ShowBattleInfo();
    const auto lines = shown();
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines.front(), "line 1");
    EXPECT_EQ(lines.back(), "line 61");
    EXPECT_EQ(SumSave::BattleInfo.front(), "line 1");

    // A potion used while the battle tab is open shows its line at once.
    BattleHealth* hero = HeroUnit();
    ASSERT_NE(hero, nullptr);
    hero->HP = 500;
    SlotOf(*scene, "小瓶血药")->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(shown().back(), "药师战士使用小瓶血药回复45");
    EXPECT_LE(scene->crtInfo->childCount(), 62);
}

// The battle pet stands on its own anchor with its skill button under the pet row.
TEST_F(BattleScene, TheBattlePetBringsItsSkillButton) {
    auto pet = std::make_shared<crtMaxHeroVO>();
    pet->Name = "白虎";
    pet->PetPos = 2;
    pet->ProfessionalMedalLv = 3;
    pet->MaxHP = 1000;
    SumSave::CrtAllPetMaxs.emplace();
    SumSave::CrtAllPetMaxs->push_back(pet);
    BattleCanvas* scene = Enter();
    ASSERT_NE(scene, nullptr);
    playerBattleAttack* unit = nullptr;
    for (BattleHealth* h : SumSave::battleHealths) {
        auto* u = h->GetComponent<playerBattleAttack>();
        if (u != nullptr && u->Data() == pet) unit = u;
    }
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->object()->parent(), scene->PlayerPos2);
    ASSERT_EQ(unit->skills.size(), 1u);
    SkillBattleItem* button = unit->skills[0].get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->object()->parent(), scene->PetSkillPos);
    EXPECT_EQ(button->data->show_name, "虎啸四野");
    EXPECT_EQ(button->data->minDamage, 240);
    EXPECT_EQ(button->data->maxDamage, 240);
    // Made while the scene sets up, it still shows its label and counts its cool-down down.
    EXPECT_EQ(button->info->text(), "虎啸四野LV.3");
    EXPECT_EQ(button->time->text(), "10.0s");
    game.StepSeconds(1.0f);
    EXPECT_EQ(button->time->text(), "9.0s");
}

}  // namespace
