// The escort against the real server: the stake is charged once however often the start is
// pressed, hazards fall every 0.9 s and hit the cart, the payout (at least 9800) comes after 45 s,
// leaving refunds the stake, and the gold is kept after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/cloud/CloudTestSupport.h"
#include "game/maps/Panel_Map.h"
#include "game/maps/Panel_Trade.h"
#include "game/maps/rules/TradeRules.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using MVC::NotiList;

// Seeded draws, counting the hazards by their speed draw (200 to 399).
class CountingSource : public engine::RandomSource {
public:
    int NextInt(int lo, int hi) override {
        if (lo == 200 && hi == 400) ++hazards;
        return seeded.NextInt(lo, hi);
    }
    float NextFloat(float lo, float hi) override { return seeded.NextFloat(lo, hi); }
    engine::SeededRandomSource seeded{17};
    int hazards = 0;
};

class EscortRoad : public cloudtest::CloudTest {
protected:
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    std::string tapid;

    void SetUp() override {
        cloudtest::CloudTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(AddToastAndDialog());
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        Send(NotiList::CREATE_HERO, NewHero("押镖战士", 1, 1));
        ASSERT_TRUE(SumSave::UserBase);
    }

    void SetGold(int gold) {
        const int now = SumSave::UserBase->Money;
        Send(NotiList::Add_Money, gold - now);
        ASSERT_EQ(SumSave::UserBase->Money, gold);
    }

    int StoredGold() {
        const auto rows = testsupport::Query("SELECT `Money` FROM `User_Base` WHERE `uid` = ?", {SumSave::UserBase->uid});
        return rows.size() == 1 ? std::stoi(rows[0].at("Money")) : -1;
    }

    Panel_Trade* Screen() {
        auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/Panel_Trade");
        if (!prefab) return nullptr;
        auto* screen = engine::Instantiate(*prefab)->GetComponent<Panel_Trade>();
        if (screen != nullptr) screen->Show();
        game.Step();
        return screen;
    }

    int ActiveHazards(Panel_Trade& s) {
        int n = 0;
        for (int i = 0; i < s.crt_pos_monster->childCount(); ++i) n += s.crt_pos_monster->GetChild(i)->activeSelf() ? 1 : 0;
        return n;
    }

    bool Toasted(const std::string& text) {
        const auto toasts = game.driver().Toasts();
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }
};

TEST_F(EscortRoad, TooLittleGoldStakesNothing) {
    ASSERT_NO_FATAL_FAILURE(SetGold(9999));
    Panel_Trade* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->trage_open->Click();
    EXPECT_TRUE(Toasted("金币不足"));
    EXPECT_FALSE(screen->running());
    EXPECT_FALSE(screen->trade_offect->activeSelf());
    EXPECT_EQ(SumSave::UserBase->Money, 9999);
}

// The cart's three lines stay inside the cart, whatever its percentage reads (highest draw, after
// many hits, below zero).
TEST_F(EscortRoad, TheCartsLabelStaysInsideTheCart) {
    Panel_Trade* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->trade_Terget_Item, nullptr);
    engine::Object* text = screen->trade_Terget_Item->object()->Find("Text");
    ASSERT_NE(text, nullptr);
    auto* label = text->GetComponent<ui::Text>();
    ASSERT_NE(label, nullptr);
    screen->trade_offect->SetActive(true);
    game.Step();
    const ui::Rect box = ui::WorldRect(label->object());
    // The cart's picture has a rim about 10 px wide: the lines stay on its face.
    const ui::Rect cart = ui::WorldRect(screen->trade_Terget_Item->object());
    constexpr float kRim = 10.0f;
    for (int percent : {299, 180, 12, -99}) {
        SCOPED_TRACE(percent);
        label->SetText(maps::rules::CartText(10000, percent));
        EXPECT_EQ(label->layout().lines.size(), 3u);
        EXPECT_LE(label->layout().width, std::min(box.w, cart.w - 2 * kRim));
        EXPECT_LE(label->layout().height, std::min(box.h, cart.h - 2 * kRim));
    }
}

TEST_F(EscortRoad, OneStakeHazardsAndThePayoutAfterFortyFiveSeconds) {
    auto draws = std::make_shared<CountingSource>();
    engine::Random::SetSource(draws);
    ASSERT_NO_FATAL_FAILURE(SetGold(50000));
    Panel_Trade* screen = Screen();
    ASSERT_NE(screen, nullptr);
    testsupport::NotificationSpy gold({NotiList::Add_Money});

    screen->trage_open->Click();
    ASSERT_TRUE(screen->running());
    EXPECT_TRUE(Toasted("押镖活动开始,扣除本金金钱10000"));
    EXPECT_EQ(SumSave::UserBase->Money, 40000);
    EXPECT_EQ(StoredGold(), 40000);
    const int start = screen->trade_Terget_Item->stock;
    EXPECT_GE(start, 180);
    EXPECT_LT(start, 300);
    EXPECT_EQ(screen->trade_Terget_Item->info_base->text(), maps::rules::CartText(10000, start));

    // Pressed again while the cart is on the road: no second stake.
    screen->trage_open->Click();
    screen->Open_Trage();
    game.Step();
    EXPECT_EQ(SumSave::UserBase->Money, 40000);
    EXPECT_EQ(gold.sent().size(), 1u);
    EXPECT_EQ(screen->info_time->text(), "剩余时间45s");

    // Hazards come at once and every 0.9 s; each falls and either hits or passes the cart.
    EXPECT_EQ(ActiveHazards(*screen), 1);
    game.Step(27);
    EXPECT_EQ(ActiveHazards(*screen) >= 1, true);
    EXPECT_EQ(screen->info_time->text(), "剩余时间45s");
    game.Step(3);  // one second
    EXPECT_EQ(screen->info_time->text(), "剩余时间44s");

    // The player keeps steering; the cart wraps round the lane.
    screen->play_left->Click();
    EXPECT_EQ(screen->crt_move, -1);
    game.Step(30 * 43);
    EXPECT_EQ(screen->info_time->text(), "剩余时间1s");
    EXPECT_TRUE(screen->running());
    EXPECT_EQ(SumSave::UserBase->Money, 40000);
    const int before = screen->trade_Terget_Item->stock;
    EXPECT_LT(before, start);  // this seed's hazards hit the cart
    game.Step(30);
    EXPECT_FALSE(screen->running());
    EXPECT_FALSE(screen->trade_offect->activeSelf());
    EXPECT_EQ(ActiveHazards(*screen), 0);
    EXPECT_EQ(draws->hazards, 50);  // at 0 s, then every 0.9 s up to 44.1 s
    const int payout = maps::rules::TradePayout(10000, screen->trade_Terget_Item->stock);
    EXPECT_GE(payout, 9800);
    EXPECT_EQ(SumSave::UserBase->Money, 40000 + payout);
    ASSERT_TRUE(game.driver().Dialog());
    EXPECT_EQ(game.driver().Dialog()->title, "押镖");
    EXPECT_EQ(game.driver().Dialog()->content, "本次押镖结束,获得金钱" + std::to_string(payout));
    EXPECT_EQ(gold.Lines(), (std::vector<std::string>{"获取/使用金币=-10000", "获取/使用金币=" + std::to_string(payout)}));

    // Another escort may start once the first is settled.
    screen->trage_open->Click();
    EXPECT_TRUE(screen->running());
    EXPECT_EQ(SumSave::UserBase->Money, 30000 + payout);
    screen->Hide();

    SignInAgain(tapid);
    EXPECT_EQ(SumSave::UserBase->Money, 40000 + payout);
}

TEST_F(EscortRoad, HitsLowerTheCartAndThePayoutNeverFallsBelowTheFloor) {
    ASSERT_NO_FATAL_FAILURE(SetGold(20000));
    Panel_Trade* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->trage_open->Click();
    ASSERT_TRUE(screen->running());
    // A cart battered far below its stake still pays the floor.
    screen->trade_Terget_Item->stock = 3;
    screen->trade_Terget_Item->anto(5);
    EXPECT_EQ(screen->trade_Terget_Item->stock, -2);
    EXPECT_EQ(screen->trade_Terget_Item->info_base->text(), "飙车\n总价10000(-2%)");
    EXPECT_EQ(screen->trade_Terget_Item->selected_Border->color(), ui::Color::FromRgba8(255, 0, 0));
    game.Step(3);
    EXPECT_EQ(screen->trade_Terget_Item->selected_Border->color(), ui::Color::FromRgba8(255, 235, 4));
    // Hazards keep coming; the stock only falls.
    screen->trade_Terget_Item->stock = -1000;
    game.Step(45 * 30);
    EXPECT_FALSE(screen->running());
    EXPECT_EQ(SumSave::UserBase->Money, 20000 - 10000 + 9800);
    EXPECT_EQ(StoredGold(), 19800);
}

TEST_F(EscortRoad, LeavingWhileTheCartRunsGivesTheStakeBack) {
    ASSERT_NO_FATAL_FAILURE(SetGold(12345));
    Panel_Trade* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->trage_open->Click();
    ASSERT_TRUE(screen->running());
    game.Step(60);
    EXPECT_EQ(SumSave::UserBase->Money, 2345);
    screen->closeButton->Click();
    EXPECT_FALSE(screen->object()->activeSelf());
    EXPECT_FALSE(screen->running());
    EXPECT_TRUE(Toasted(maps::rules::TradeRefundToast()));
    EXPECT_EQ(SumSave::UserBase->Money, 12345);
    EXPECT_EQ(StoredGold(), 12345);
    // Nothing more is paid once the screen is gone.
    game.Step(46 * 30);
    EXPECT_EQ(SumSave::UserBase->Money, 12345);

    // Opened again, it starts a fresh escort.
    screen->Show();
    game.Step();
    EXPECT_FALSE(screen->trade_offect->activeSelf());
    screen->trage_open->Click();
    EXPECT_TRUE(screen->running());
    EXPECT_EQ(screen->info_time->text(), "剩余时间45s");
    EXPECT_EQ(SumSave::UserBase->Money, 2345);
    screen->Hide();
    EXPECT_EQ(SumSave::UserBase->Money, 12345);
}

TEST_F(EscortRoad, AStakeTheServerRefusesStartsNoEscort) {
    ASSERT_NO_FATAL_FAILURE(SetGold(30000));
    Panel_Trade* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Only this player's gold row refuses, so tests running beside this one write as usual.
    cloudtest::Sql("CREATE TRIGGER `test_refuse_escort` BEFORE UPDATE ON `User_Base` FOR EACH ROW "
                   "IF NEW.`uid` = '" + SumSave::UserBase->uid + "' THEN "
                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF");
    screens->toasts.clear();
    screen->trage_open->Click();
    cloudtest::Sql("DROP TRIGGER `test_refuse_escort`");
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    EXPECT_FALSE(screen->running());
    EXPECT_FALSE(screen->trade_offect->activeSelf());
    EXPECT_EQ(SumSave::UserBase->Money, 30000);
    EXPECT_EQ(StoredGold(), 30000);
    // Leaving now gives nothing back: nothing was staked.
    screen->Hide();
    EXPECT_EQ(SumSave::UserBase->Money, 30000);
}

TEST_F(EscortRoad, QuittingTheGameWhileTheCartRunsKeepsTheStake) {
    ASSERT_NO_FATAL_FAILURE(SetGold(12345));
    Panel_Trade* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->trage_open->Click();
    ASSERT_TRUE(screen->running());
    game.Step(60);
    EXPECT_EQ(StoredGold(), 2345);
    game.engine().NotifyQuit();  // the window closes mid-escort
    EXPECT_FALSE(screen->running());
    EXPECT_EQ(StoredGold(), 12345) << "the stake is stored back before the process ends";
    SignInAgain(tapid);
    EXPECT_EQ(SumSave::UserBase->Money, 12345);
}

}  // namespace
