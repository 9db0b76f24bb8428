// The older quota battle headless, without the server: one monster a wave from the first map
// state whatever the settings and the quotas say, no boss kind, its own settlement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Random.h"
#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/maps/Panel_Risk.h"
#include "game/model/HeroVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/Reference.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/maps/MapFieldStaging.h"
#include "support/GameHarness.h"

namespace {

using Common::SumSave;

// Fills the shared SumSave records by hand, builds a Panel_Risk on a bare object and checks what
// the battle leaves in those records. Time passes only through game.Step, so a test picks how many
// waves come, while kills, the settlement and the wipe are set off by direct calls. A
// NotificationSpy catches what the settlement sends. The records are static, so the constructor
// replaces the ones it needs before each test.
class PanelRiskTest : public ::testing::Test {
protected:
    PanelRiskTest() {
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(7));
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::BattleState = std::make_shared<StateVO>();
        SumSave::BattleState->exp = 50;
        SumSave::Reference = std::make_shared<::Reference>();
        SumSave::user_OffLine = std::make_shared<User_OffLineSettingVO>();
        SumSave::user_OffLine->OpenShow = 2;
        SumSave::user_OffLine->RefreshNumber = 3;  // the older battle ignores it
        SumSave::WaitTime = 2.0f;
        SumSave::crtHero = std::make_shared<HeroVO>();
        SumSave::isye = true;
        SumSave::OpenDateTime = true;
        SumSave::nowTime = engine::DateTime::ParseOrThrow("2026-12-27 12:00:00");
        SumSave::monsters.emplace();
        // The order matters: a kill of the first kind counts in crt_numbers[0], of the last in
        // crt_numbers[2]. 稻草人王 stands in as the boss kind through its Race of 199.
        for (const char* name : {"鸡", "鹿", "稻草人王"}) {
            auto m = std::make_shared<MonsterVO>();
            m->Name = m->show_name = name;
            // The name is wrapped in a std::string because comparing two const char* would compare
            // addresses, not text.
            m->Race = std::string(name) == "稻草人王" ? 199 : 1;
            m->HP = 1000000;  // nothing dies on its own in these tests
            m->ATTACK_SPD = 60;
            m->Exp = 10;
            SumSave::monsters->push_back(m);
        }
        auto state = mapfield::MapState(1, "");
        SumSave::user_map_setting.emplace();
        SumSave::user_map_setting->push_back(state);
        view = engine::Object::Create("Panel_Risk")->AddComponent<Panel_Risk>();
    }

    // Goes from each listed health to the MonsterBattleAttack on the same object; neither pointer
    // is checked, so every entry must carry one with its data set.
    std::vector<std::string> MonsterNames() const {
        std::vector<std::string> names;
        for (BattleHealth* h : SumSave::battleMonsterHealths) {
            names.push_back(h->GetComponent<MonsterBattleAttack>()->Data()->Name);
        }
        return names;
    }

    // Member initialisers run before the constructor body, so the harness already stands when the
    // body creates the screen's object.
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    Panel_Risk* view = nullptr;
};

TEST_F(PanelRiskTest, EveryWavePlacesOneOrdinaryMonsterEvenOnAnExhaustedMap) {
    view->Show();
    EXPECT_TRUE(SumSave::battleMonsterHealths.empty());  // waves come only from the routine
    // At 30 frames a second and a WaitTime of 2 s a wave is due every 60 frames; the 3 spare
    // frames keep the check off the boundary.
    game.Step(30 * 2 + 3);
    EXPECT_EQ(view->waves(), 1);
    EXPECT_EQ(SumSave::battleMonsterHealths.size(), 1u);
    // Every quota used up, the boss kind's too: the drawn ordinary kind comes all the same.
    (*SumSave::user_map_setting)[0]->crt_numbers = {999, 999, 999};
    // 63 + 240 = 303 frames make five full waits of 60, hence five waves.
    game.Step(30 * 8);
    EXPECT_EQ(view->waves(), 5);
    EXPECT_EQ(SumSave::battleMonsterHealths.size(), 5u);
    for (const std::string& name : MonsterNames()) EXPECT_NE(name, "稻草人王");
    EXPECT_EQ(view->SceneMaxRefresh, 1);
}

TEST_F(PanelRiskTest, KillsCountEveryKindAndTheSettlementSendsTheCollectedExperience) {
    testsupport::NotificationSpy spy({"增加经验", "刷新怪物参数", "获取/使用战功"});
    view->Show();
    view->show_info("稻草人王");
    view->show_info("鸡");
    EXPECT_EQ((*SumSave::user_map_setting)[0]->crt_numbers, (std::vector<int>{1, 0, 1}));
    SumSave::Reference->expValue = 1000;
    view->Settlement();
    ASSERT_EQ(spy.Lines(), (std::vector<std::string>{"增加经验=<other>", "刷新怪物参数"}));
    // The spy prints this payload only as <other>, so the number is read here; any_cast throws
    // unless the type is exactly std::int64_t. The 50 is BattleState->exp from the fixture.
    EXPECT_EQ(std::any_cast<std::int64_t>(spy.sent()[0].data), 1500);  // 1000 x (50 + 100) / 100
    EXPECT_EQ(SumSave::Reference->expValue, 0);

    // A boss kill below mode 8 grants no exploit.
    spy.Clear();
    // Stops the test here if the list is empty, since front() below needs an element.
    ASSERT_FALSE(view->MonsterBoss.empty());
    SumSave::LoadScene = 7;
    auto* boss = engine::Object::Create("boss")->AddComponent<MonsterBattleAttack>();
    boss->SetData(view->MonsterBoss.front());
    // Repeated so that a grant made on only some calls would still show.
    for (int i = 0; i < 50; ++i) view->RefreshPos(*boss);
    EXPECT_TRUE(spy.Lines().empty());
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 0);
}

TEST_F(PanelRiskTest, AWipeRestartsTheFieldAtOnce) {
    view->Show();
    game.Step(30 * 2 + 3);
    view->Game_Over();
    EXPECT_EQ(SumSave::battleHealths.size(), 0u);  // no hero records in this fixture
    EXPECT_TRUE(SumSave::battleMonsterHealths.empty());
    EXPECT_EQ(view->battle_info_itemDic.size(), 3u);
}

}  // namespace
