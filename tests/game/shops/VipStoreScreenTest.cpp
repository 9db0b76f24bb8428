// The VIP store as a player uses it in the headless game against the test database: the cells of
// the three offer kinds, the quantity limits of the popup, a gold purchase with its counter, the
// refusals, and the counter shown again after a restart.
#include <gtest/gtest.h>

#include <string>

#include "support/Balances.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/framework/UIManager.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/store_state_vo.h"
#include "ui/InputField.h"

namespace {

using namespace signin;
using Common::SumSave;

// Drives the VIP store through taps and typed text, then reads the result from toasts, cell texts
// and the SumSave state. Each test opens the panel from the menu. Some then write a counter
// straight into crt_states to stand just below or at a limit without buying that often. The cells
// share one running index over all offer kinds, and for shared offers that index is also the
// counter's slot. Prices and limits expected here come from the store's own rows, such as cell 2
// with 100000 gold and a limit of 100.
constexpr const char* kPanel = "MainCanvas/Panel_VIPstore";
const std::string kCells = std::string(kPanel) + "/Content/list/Viewport/Content";
const std::string kPopup = std::string(kPanel) + "/Content/BuyVipStoreOffect";

class VipStoreScreen : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "商人");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
    }
    // Works only from the menu with the panel closed, because it taps the menu's button.
    void Open() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/Panel_VIPstoreBtn");
        game->Step();
        ASSERT_TRUE(Shown(kPanel));
    }
    void Enter(const std::string& text) {
        auto* field = game->Get<ui::InputField>(kPopup + "/InputField");
        ASSERT_TRUE(field);
        field->SetText(text);
    }
    // The index counts from 0 over all three offer kinds, so the first zodiac cell is at the
    // number of shared offers.
    std::string Cell(int i, const char* part) { return TextAt(kCells + "/vip_store_item" + std::to_string(i) + "/" + part); }
};

TEST_F(VipStoreScreen, TheCellsListSharedOffersThenZodiacThenThePersonalStock) {
    Shot("vipstore-menu.png");
    Open();
    ASSERT_TRUE(SumSave::vip_Store_s && SumSave::crt_Store_State);
    const int shared = static_cast<int>(SumSave::vip_Store_s->size());
    const int own = static_cast<int>(SumSave::crt_Store_State->values.size());
    // The 1 is the single zodiac cell of a new hero; eight shared offers and a stock of four would
    // give 13 cells.
    EXPECT_EQ(static_cast<int>(game->Find(kCells)->childCount()), shared + 1 + own);
    EXPECT_EQ(Cell(0, "info"), "金条*1");
    EXPECT_EQ(Cell(0, "need"), "50 元宝\n0/20");
    // A new hero is young: one zodiac grade.
    EXPECT_EQ(Cell(shared, "info"), "魂料*1");
    EXPECT_EQ(Cell(shared, "need"), "6000 金币\n0/999");
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Content/BuyBtn")) << "the way to the VIP levels";
    Shot("vipstore.png");
    Tap(kCells + "/vip_store_item2");
    Shot("vipstore-buy.png");
}

TEST_F(VipStoreScreen, QuantitiesStopAtTheLimitAndAGoldPurchaseCountsAfterARestart) {
    Open();
    const std::string shared = "黑铁矿石*50";  // row 3: 100000 gold, limit 100
    Tap(kCells + "/vip_store_item2");
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_EQ(TextAt(kPopup + "/needinfo"), "购买 " + shared + " \n需要 100000 金币");
    // With 97 of 100 already bought only 3 are left, so the typed 5 is cut to 3 and the price
    // becomes 3 * 100000.
    SumSave::crt_Store_State->crt_states[2] = 97;
    Enter("5");
    EXPECT_TRUE(Toasted("购买超出上限"));
    EXPECT_EQ(TextAt(kPopup + "/InputField"), "3");
    EXPECT_EQ(TextAt(kPopup + "/needinfo"), "购买 " + shared + "* 3 \n需要 300000 金币");

    // The cases build on each other: the two refusals must leave the counter at 97, and the
    // purchase of two then brings it to 99.
    struct Case {
        const char* entered;
        int money;
        const char* toast;
        int counted;
    } cases[] = {
        {"abc", 10000000, "请输入正确数量", 97},
        {"2", 100, "购买失败,金币不足", 97},
        {"2", 10000000, "恭喜你，获得黑铁矿石*50 * 2", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        // The money is set afresh for each case, so the final balance shows only the last purchase
        // of 2 * 100000.
        testsupport::HoldMoney(c.money);
        // A text that is no number keeps the popup open, so the player can mend it.
        if (Shown(kPopup)) Tap(kPopup + "/CloseButton");
        Tap(kCells + "/vip_store_item2");
        ASSERT_TRUE(Shown(kPopup));
        Enter(c.entered);
        Tap(kPopup + "/Button");
        game->Step();
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(SumSave::crt_Store_State->crt_states[2], c.counted);
    }
    EXPECT_EQ(SumSave::UserBase->Money, 10000000 - 200000);
    EXPECT_EQ(Cell(2, "need"), "100000 金币\n99/100");

    // A new sign-in has to load the counter again, so the same cell text proves that 99 was stored
    // and not just held in memory.
    ReturningPlayer();
    StopMenuBattle();
    Open();
    EXPECT_EQ(Cell(2, "need"), "100000 金币\n99/100");
}

// A purchase whose goods the server refuses pays nothing and its cell shows the stored count.
TEST_F(VipStoreScreen, APurchaseThatDoesNotLandCountsNothingOnItsCell) {
    Open();
    testsupport::HoldMoney(10000000);
    // Both the counter and the drawn text are noted first, since a refused purchase must change
    // neither of them.
    const int counted = SumSave::crt_Store_State->crt_states[2];
    const std::string shown = Cell(2, "need");
    Tap(kCells + "/vip_store_item2");
    ASSERT_TRUE(Shown(kPopup));
    Enter("2");
    // The refusal is set after the popup is filled in and lifted right after the press, so only
    // the purchase itself meets it.
    cloudtest::RefuseWrites("lao_bag_consumables", {"INSERT", "UPDATE"});
    Tap(kPopup + "/Button");
    game->Step();
    cloudtest::AllowWrites({"INSERT", "UPDATE"});
    EXPECT_TRUE(Toasted("网络链接失败"));
    // The success toast is checked too, because the failure toast alone would not show that the
    // goods were never announced.
    EXPECT_FALSE(Toasted("恭喜你，获得黑铁矿石*50 * 2"));
    EXPECT_EQ(SumSave::UserBase->Money, 10000000);
    EXPECT_EQ(SumSave::crt_Store_State->crt_states[2], counted);
    EXPECT_EQ(Cell(2, "need"), shown);
}

TEST_F(VipStoreScreen, ASoldOutOfferIsRefusedWithoutThePopup) {
    Open();
    // Cell 0 has a limit of 20, as its text 0/20 shows, so this value sells it out.
    SumSave::crt_Store_State->crt_states[0] = 20;
    // The counter was changed behind the panel's back; closing and opening it draws the cells from
    // the new value.
    UIManager::I()->TogglePanel(std::string("Panel_VIPstore"), false);
    Open();
    EXPECT_EQ(Cell(0, "need"), "已售空");
    Tap(kCells + "/vip_store_item0");
    EXPECT_TRUE(Toasted("选中物品已售空"));
    EXPECT_FALSE(Shown(kPopup));
}

TEST_F(VipStoreScreen, ItsVipButtonOpensTheStoresOwnVipScreenAndTheLevelFollows) {
    Open();
    const std::string vip = std::string(kPanel) + "/EquityPanels";
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Content/BuyBtn/Text"), "VIP Lv.0\n月卡+0天");
    Tap(std::string(kPanel) + "/Content/BuyBtn");
    ASSERT_TRUE(Shown(vip));
    // A screen of the same name can sit directly under the canvas; the store must open the one
    // inside its own panel.
    EXPECT_FALSE(Shown("MainCanvas/EquityPanels"));
    EXPECT_EQ(TextAt(vip + "/bg/needinfo"), "购买需要1200元宝");
    Shot("vipstore-vip.png");
    // Exactly the price of the first level, so a check that wanted more than the price would fail
    // here.
    testsupport::HoldYuanbao(1200);
    Tap(vip + "/bg/btn_list/receive");
    game->Step();
    if (Shown(kDialogOk)) Tap(kDialogOk);
    EXPECT_EQ(SumSave::UserBase->EquityNumberLv, 1);
    // The price shown moves on to the next level at once, without the screen being opened again.
    EXPECT_EQ(TextAt(vip + "/bg/needinfo"), "购买需要6000元宝");
    // Back in the store, its button shows the level bought.
    Tap(vip + "/CloseButton");
    EXPECT_FALSE(Shown(vip));
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Content/BuyBtn/Text"), "VIP Lv.1\n月卡+0天");
}

}  // namespace
