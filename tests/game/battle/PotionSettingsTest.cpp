// The potion settings screen against the real server: choices, thresholds and the saved row
// read back after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/battle/BattleSettingPanels.h"
#include "game/battle/StageKit.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/SumSave.h"
#include "support/GameHarness.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

class PotionSettings : public cloudtest::CloudTest {
protected:
    // Without the main scene there is nowhere to show a toast, so its text ends up in the error
    // log, where the test reads it.
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
};

std::shared_ptr<Bag_Consumables_VO> Potion(const std::string& name, int number) {
    auto r = std::make_shared<Bag_Consumables_VO>();
    r->name = name;
    r->stdMode = "Consume";
    r->number = number;
    return r;
}

// Picks potions, moves a threshold, saves, then drops all local state and reads the row again as
// the same player.
TEST_F(PotionSettings, ChoicesAndThresholdsAreSavedAndComeBackAfterARestart) {
    const std::string tapid = FreshTapid();
    Bootstrap();
    EnterZone(tapid);
    auto* screen = engine::Instantiate(framework::LoadTemplate(BattleSettingPanels::kTemplatePath, "test"))
                       ->GetComponent<BattleSettingPanels>();
    ASSERT_NE(screen, nullptr);
    screen->Show();
    ASSERT_TRUE(SumSave::CrtBattleSetting);
    // A threshold of 0 counts as not chosen yet: the first HP pick below turns it into 70.
    EXPECT_EQ(SumSave::CrtBattleSetting->hpValue, 0);
    SumSave::CrtAllConsumables.emplace();
    auto hp = Potion("小瓶血药", 4);
    auto second = Potion("大瓶血药", 0);
    auto mp = Potion("超级蓝药", 2);
    auto scroll = Potion("随机卷轴", 1);
    auto other = Potion("强化石", 9);
    for (const auto& c : {hp, second, mp, scroll, other}) SumSave::CrtAllConsumables->push_back(c);
    // A threshold that is already set must survive the pick of a potion, so this 55 is still
    // expected after mp is selected.
    SumSave::CrtBattleSetting->mpValue = 55;
    screen->UpdateList();
    EXPECT_TRUE(screen->Realization->activeSelf());

    // The capture has to exist before the first Select, or the toast text would be missed.
    engine::LogCapture log;
    screen->Select(hp);
    EXPECT_EQ(SumSave::CrtBattleSetting->hp, "小瓶血药");
    EXPECT_EQ(SumSave::CrtBattleSetting->hpValue, 70);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no toast in the scene for: 选中 小瓶血药 CD 3s回复血量 45 生命低于70%使用"));
    screen->Select(mp);
    EXPECT_EQ(SumSave::CrtBattleSetting->mpValue, 55);
    screen->Select(scroll);
    EXPECT_EQ(SumSave::CrtBattleSetting->auxiliary, "随机卷轴");
    screen->Select(other);  // outside the potion table: nothing
    // A second HP potion replaces the first; a count of 0 still gets its slot.
    screen->Select(second);
    EXPECT_EQ(SumSave::CrtBattleSetting->hp, "大瓶血药");
    // One child shows that the old slot was removed when the new potion came in.
    EXPECT_EQ(screen->pos1->childCount(), 1);
    auto* slot = screen->pos1->GetChild(0)->GetComponent<BattleSettingItem>();
    ASSERT_NE(slot, nullptr);
    screen->SelectSetting(*slot);
    EXPECT_TRUE(screen->settingBg->activeSelf());
    // The slider value is cut, not rounded: 55.9 is stored and shown as 55.
    screen->slider->SetValue(55.9f);
    EXPECT_EQ(SumSave::CrtBattleSetting->hpValue, 55);
    EXPECT_EQ(screen->AntoUse->text(), "55%");
    // The auxiliary slot has no threshold panel.
    auto* aux = screen->pos4->GetChild(0)->GetComponent<BattleSettingItem>();
    // The panel is still open from the HP slot, so this shows that choosing the auxiliary slot
    // closes it.
    screen->SelectSetting(*aux);
    EXPECT_FALSE(screen->settingBg->activeSelf());
    screen->Determine();
    screen->Hide();
    EXPECT_FALSE(screen->Realization->activeSelf());

    Unregister();
    // Clearing SumSave between the two sessions means the values checked below can come only from
    // the saved row. The same tapid is needed to reach it.
    SumSave::ResetForTests();
    Register();
    Bootstrap();
    EnterZone(tapid);
    Send(NotiList::Read_Battle_Setting);
    ASSERT_TRUE(SumSave::CrtBattleSetting);
    EXPECT_EQ(SumSave::CrtBattleSetting->hp, "大瓶血药");
    EXPECT_EQ(SumSave::CrtBattleSetting->hpValue, 55);
    EXPECT_EQ(SumSave::CrtBattleSetting->mp, "超级蓝药");
    EXPECT_EQ(SumSave::CrtBattleSetting->mpValue, 55);
    EXPECT_EQ(SumSave::CrtBattleSetting->auxiliary, "随机卷轴");
}

}  // namespace
