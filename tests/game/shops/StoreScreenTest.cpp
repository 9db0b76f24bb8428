// The NPC shop and the potion settings screen as a player uses them in the headless game against
// the test database: which rows each shop kind lists, the buy dialog, the way from the shop to
// the potion settings, buying there, and the choice saved and shown again after a restart.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/SignInRoadTestSupport.h"
#include "game/framework/UIManager.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

namespace {

using namespace signin;
using Common::SumSave;

constexpr const char* kStore = "MainCanvas/Store";
constexpr const char* kSettings = "MainCanvas/BattleSettingPanels";
const std::string kStoreRows = std::string(kStore) + "/bg/list/Scroll View/Viewport/Content";
const std::string kSettingsRows = std::string(kSettings) + "/list/Scroll View/Viewport/Content";

class StoreScreen : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "药师");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
    }

    int Rows(const std::string& content) {
        engine::Object* o = game->Find(content);
        return o ? static_cast<int>(o->childCount()) : -1;
    }
    static int Entries(const std::string& mode) {
        int n = 0;
        for (const auto& e : *SumSave::AllStore) n += mode.empty() || e->StdMode == mode ? 1 : 0;
        return n;
    }
};

TEST_F(StoreScreen, TheConsumablesShopListsOnlyConsumablesAndLeadsToThePotionSettings) {
    Tap(std::string(kMenu) + "/Buttons/StoreBtn");
    game->Step();
    ASSERT_TRUE(Shown(kStore));
    ASSERT_TRUE(SumSave::AllStore);
    EXPECT_GT(Entries(""), Entries("Consume"));  // the catalogue holds other kinds too
    EXPECT_EQ(Rows(kStoreRows), Entries("Consume"));
    EXPECT_EQ(TextAt(kStoreRows + "/StoreItem0/Name"), "小瓶血药");
    EXPECT_EQ(TextAt(kStoreRows + "/StoreItem0/price"), "20 金币");
    EXPECT_TRUE(Shown(std::string(kStore) + "/bg/Function/SelectRealization"));

    // The buy dialog: one piece, then eleven.
    Tap(kStoreRows + "/StoreItem1");
    ASSERT_TRUE(Shown(std::string(kStore) + "/packageOffect"));
    EXPECT_EQ(TextAt(std::string(kStore) + "/packageOffect/bg/info"), "中瓶血药");
    EXPECT_EQ(TextAt(std::string(kStore) + "/packageOffect/bg/total"), "总价 60 金币");
    Tap(std::string(kStore) + "/packageOffect/bg/count/addTen");
    EXPECT_EQ(TextAt(std::string(kStore) + "/packageOffect/bg/total"), "总价 660 金币");
    Tap(std::string(kStore) + "/packageOffect/bg/CloseButton");
    EXPECT_FALSE(Shown(std::string(kStore) + "/packageOffect"));

    // Another kind lists the whole catalogue and has no way to the potion settings.
    SumSave::StoreType = Store_Type::Skill;
    UIManager::I()->TogglePanel(Panels::Store, true);
    game->Step();
    EXPECT_EQ(Rows(kStoreRows), Entries(""));
    EXPECT_FALSE(Shown(std::string(kStore) + "/bg/Function/SelectRealization"));

    SumSave::StoreType = Store_Type::Consume;
    UIManager::I()->TogglePanel(Panels::Store, true);
    game->Step();
    Tap(std::string(kStore) + "/bg/Function/SelectRealization");
    game->Step();
    EXPECT_TRUE(Shown(kSettings));
    EXPECT_FALSE(Shown(kStore));
    EXPECT_EQ(Rows(kSettingsRows), Entries("Consume"));
}

TEST_F(StoreScreen, PotionsBoughtOnTheSettingsScreenAreChosenSavedAndBackAfterARestart) {
    const int gold = SumSave::UserBase->Money;
    Tap(std::string(kMenu) + "/Buttons/StoreBtn");
    game->Step();
    Tap(std::string(kStore) + "/bg/Function/SelectRealization");
    game->Step();
    // Three MP potions from the settings screen's own list.
    Tap(kSettingsRows + "/StoreItem5");
    ASSERT_TRUE(Shown(std::string(kSettings) + "/packageOffect"));
    EXPECT_EQ(TextAt(std::string(kSettings) + "/packageOffect/bg/info"), "小瓶蓝药");
    Tap(std::string(kSettings) + "/packageOffect/bg/count/add");
    Tap(std::string(kSettings) + "/packageOffect/bg/count/add");
    Tap(std::string(kSettings) + "/packageOffect/bg/determine");
    EXPECT_TRUE(Toasted("购买成功 小瓶蓝药*3"));
    EXPECT_FALSE(Shown(std::string(kSettings) + "/packageOffect"));
    EXPECT_EQ(SumSave::UserBase->Money, gold - 60);

    Tap(std::string(kSettings) + "/buttons/strengthen");
    const std::string cell = std::string(kSettings) + "/Realization/bag/Viewport/Content/BagConsumableItem0";
    EXPECT_EQ(TextAt(cell + "/number"), "3");
    Tap(cell);
    EXPECT_EQ(SumSave::CrtBattleSetting->mp, "小瓶蓝药");
    const std::string slot = std::string(kSettings) + "/Realization/type/mp/Text/BattleSettingItem";
    EXPECT_EQ(TextAt(slot + "/info"), "70");
    Tap(slot);
    EXPECT_TRUE(Shown(std::string(kSettings) + "/Realization/setting"));
    Tap(std::string(kSettings) + "/Realization/determine");
    EXPECT_TRUE(Toasted("战斗设置保存成功"));
    Tap(std::string(kSettings) + "/Realization/CloseButton");
    Tap(std::string(kSettings) + "/buttons/CloseButton");
    EXPECT_FALSE(Shown(kSettings));

    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    StopMenuBattle();
    EXPECT_EQ(SumSave::UserBase->Money, gold - 60);
    Tap(std::string(kMenu) + "/Buttons/StoreBtn");
    game->Step();
    Tap(std::string(kStore) + "/bg/Function/SelectRealization");
    game->Step();
    Tap(std::string(kSettings) + "/buttons/strengthen");
    EXPECT_EQ(TextAt(cell + "/number"), "3");
    EXPECT_EQ(TextAt(slot + "/number"), "3");
    ASSERT_TRUE(SumSave::CrtBattleSetting);
    EXPECT_EQ(SumSave::CrtBattleSetting->mp, "小瓶蓝药");
    EXPECT_EQ(SumSave::CrtBattleSetting->mpValue, 70);
}

}  // namespace
