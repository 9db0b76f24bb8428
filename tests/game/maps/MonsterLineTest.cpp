#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/battle/BattleScreen.h"
#include "game/maps/zeph_battle_info_item.h"
#include "game/model/SumSave.h"
#include "game/model/user_map_setting_state_vo.h"
#include "support/GameHarness.h"
#include "support/TemplateCheck.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;

// The map battle's side of a line: it counts the boss summons the line asks for.
class BossCounter : public engine::Component, public battle::BattleScreen {
public:
    explicit BossCounter(int& into) : count(into) {}
    void RefreshBoss() override { ++count; }
    int& count;
};

class MonsterLineTest : public ::testing::Test {
protected:
    MonsterLineTest() {
        screen = engine::Object::Create("zeph_Panel_battle");
        screen->AddComponent<BossCounter>(refreshBoss);
        state = std::make_shared<user_map_setting_state_vo>();
        // These lists run in parallel: index 0 is an ordinary monster and index 1 the type 3 one,
        // so `show(1, ...)` picks the second value of each.
        state->monster_names = {"骷髅", "骷髅精灵"};
        state->monster_numbers = {10, 1};
        state->monster_times = {1799, 3599};
        state->monster_types = {0, 3};
        state->crt_numbers = {4, 0};
        auto tpl = engine::Resources::LoadOrThrow<engine::Template>("PanelPrefab/Battle/zeph_battle_info_item");
        line = engine::Instantiate(*tpl, screen)->GetComponent<zeph_battle_info_item>();
        // The line gets the object rather than the counter, so its summons reach `BossCounter`
        // only because that component sits on this object.
        line->screen = screen;
        line->SetData(state);
    }

    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    engine::Object* screen = nullptr;
    std::shared_ptr<user_map_setting_state_vo> state;
    zeph_battle_info_item* line = nullptr;
    int refreshBoss = 0;
};

TEST_F(MonsterLineTest, TheTemplateHoldsWhatTheLineBinds) {
    testsupport::ExpectTemplateBinds("PanelPrefab/Battle/zeph_battle_info_item",
                                     testsupport::Carries<zeph_battle_info_item>,
                                     BoundChildren(zeph_battle_info_item::Children()));
}

TEST_F(MonsterLineTest, TextFollowsQuotaAndFieldCount) {
    SumSave::isye = true;
    line->show(0, 3600);
    // 3600 s hold two whole periods of the first monster: 2 * 10 = 20, less the 4 in
    // `crt_numbers`, leaves 16.
    EXPECT_EQ(line->base_info->text(), "骷髅 剩余 16");
    line->State(3600);
    line->State(3600);
    line->Clear(0);
    EXPECT_EQ(line->Crtnumber(), 1);
    // Zero elapsed time grants no quota, so 0 - 4 is shown as it is, not clamped to zero.
    EXPECT_EQ(line->base_info->text(), "骷髅 剩余 -4");
    SumSave::isye = false;
    line->show(0, 0);
    EXPECT_EQ(line->base_info->text(), "骷髅 剩余 99999");
    EXPECT_FALSE(line->attack->object()->activeSelf());
    SumSave::isShen = true;
    line->show(1, 0);
    EXPECT_TRUE(line->attack->object()->activeSelf());
}

TEST_F(MonsterLineTest, LongPressSwitchesTheAutomaticSummon) {
    line->show(1, 0);
    line->DownMonsterButton();
    // 20 frames are about 0.67 s and 40 about 1.33 s; the long-press threshold lies between them.
    game.Step(20);
    line->UpMonsterButton();  // a short press changes nothing
    EXPECT_FALSE(SumSave::isAutoDown);
    line->DownMonsterButton();
    game.Step(40);
    line->UpMonsterButton();
    EXPECT_TRUE(SumSave::isAutoDown);
    game.Step(30 * 7);  // 0.1 s, then every 3 s
    // Summons fall at about 0.1, 3.1 and 6.1 s of the 7 s. The hold below ends before a fourth is
    // due at 9.1 s.
    EXPECT_EQ(refreshBoss, 3);
    line->DownMonsterButton();
    game.Step(40);
    line->UpMonsterButton();
    EXPECT_FALSE(SumSave::isAutoDown);
    game.Step(30 * 6);
    EXPECT_EQ(refreshBoss, 3);
}

TEST_F(MonsterLineTest, AMapRestartRestartsTheAutomaticSummonOnce) {
    SumSave::isAutoDown = true;
    SumSave::isTiao = true;
    // Two frames (0.07 s) are enough to consume the flag but not the 0.1 s delay; five in all
    // (0.17 s) pass it once.
    game.Step(2);
    EXPECT_FALSE(SumSave::isTiao);
    EXPECT_EQ(refreshBoss, 0);
    game.Step(3);
    EXPECT_EQ(refreshBoss, 1);
}

}  // namespace
