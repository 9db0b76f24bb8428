// The cost helpers of the base screen: all or nothing, in the order of the cost list.
#include "game/framework/BasePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/framework/NotiList.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/GameHarness.h"

namespace {

using Common::SumSave;
using MVC::NotiList;
using Lines = std::vector<std::string>;

// Leaves antoUse at its default, which shows up as the 1 at the end of the expected pending texts.
std::shared_ptr<Bag_Consumables_VO> Stack(const std::string& name, int number) {
    auto s = std::make_shared<Bag_Consumables_VO>();
    s->name = name;
    s->number = number;
    s->stdMode = "Mineral";
    return s;
}

// Flattens the queued item changes to "name:number:stdMode:antoUse;" in list order, so one string
// comparison covers content and order.
std::string PendingText() {
    std::string text;
    for (const auto& s : SumSave::UserConsumables) {
        text += s->name + ":" + std::to_string(s->number) + ":" + s->stdMode + ":" + std::to_string(s->antoUse) + ";";
    }
    return text;
}

class CostTest : public testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        // The balances that the costs below are measured against: 6000000 gold, 800 exploits and
        // 300 silver, plus the 150 and 100 items held in CrtAllConsumables. UserConsumables is
        // separate and holds changes still to be stored.
        SumSave::UserBase->Money = 6000000;
        SumSave::UserBase->MilitaryExploits = 800;
        SumSave::UserBase->Silver = 300;
        SumSave::CrtAllConsumables = SumSave::List<Bag_Consumables_VO>{Stack("强化石", 150), Stack("祝福油", 100)};
        panel = engine::Object::Create("SmithyPanel")->AddComponent<BasePanel>();
        // What "刷新材料数据" would store, and the exploit count its sender left.
        spy.OnNotification([this](const std::string& name, const std::any&) {
            // Copied inside the callback, so the text shows the queue as it stood at the moment of
            // the commit.
            if (name == NotiList::RefreshConsumables) pendingAtCommit = PendingText();
            if (name == NotiList::MilitaryExploits) exploitsAtNotice = SumSave::UserBase->MilitaryExploits;
        });
    }
    void TearDown() override { SumSave::ResetForTests(); }

    engine::Engine engine;
    BasePanel* panel = nullptr;
    testsupport::NotificationSpy spy{{NotiList::Add_Money, NotiList::MilitaryExploits, NotiList::silverCoin,
                                      NotiList::SubtractDiamonds, NotiList::RefreshConsumables}};
    // Start values that no real notification would leave behind, so a message that never came
    // cannot pass for one that did.
    std::string pendingAtCommit = "(not sent)";
    int exploitsAtNotice = -1;
};

TEST_F(CostTest, EverythingAffordablePaysInTheFixedOrder) {
    panel->NeedConsumables(BasePanel::DicList::元宝, 200);
    panel->NeedConsumables("强化石", -100);
    panel->NeedConsumables(BasePanel::DicList::金币, 5000000);
    panel->NeedConsumables(BasePanel::DicList::Boss点, 500);
    panel->NeedConsumables("祝福油", -100);

    EXPECT_TRUE(panel->RefreshConsumables());
    // Currencies are sent as gold, silver, exploits whatever the order of the calls, and the
    // commit comes last. The 元宝 cost is charged to silver. Items get no message of their own; they
    // wait in the pending list in call order.
    EXPECT_EQ(spy.Lines(), (Lines{"获取/使用金币=-5000000", "获得/使用银币=-200", "获取/使用战功=-500", "刷新材料数据"}));
    EXPECT_EQ(exploitsAtNotice, 800);  // changed by the notification's handler, not before it
    EXPECT_EQ(pendingAtCommit, "强化石:-100:Mineral:1;祝福油:-100:Mineral:1;");
    EXPECT_EQ(panel->dic.size(), 5u);  // the list is the screen's to clear
    // The holdings themselves change only in the handlers of the notifications.
    EXPECT_EQ(SumSave::UserBase->Money, 6000000);
    EXPECT_EQ(SumSave::UserBase->Silver, 300);
}

TEST_F(CostTest, OneUnmetCostPaysNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> costs;
    };
    // Several cases miss by one: 101 against 100 held, 6000001 against 6000000, 801 against 800,
    // 301 against 300. In the last, -100 and -51 add up to 151 against 150, though each alone
    // would be affordable. Where an affordable cost comes first, it must leave no trace either.
    const Case cases[] = {
        {"item short", {{"金币", 5000000}, {"Boss点", 500}, {"强化石", -100}, {"祝福油", -101}}},
        {"item short first", {{"祝福油", -101}, {"金币", 5000000}}},
        {"item never held", {{"金币", 10}, {"天外陨石", -1}}},
        {"gold short", {{"强化石", -1}, {"金币", 6000001}}},
        {"exploits short", {{"Boss点", 801}}},
        {"silver short", {{"元宝", 301}, {"金币", 1}}},
        {"two calls add up past the holding", {{"强化石", -100}, {"强化石", -51}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spy.Clear();
        panel->dic.clear();
        for (const auto& [key, amount] : c.costs) panel->NeedConsumables(key, amount);
        EXPECT_FALSE(panel->RefreshConsumables());
        EXPECT_TRUE(spy.Lines().empty());
        EXPECT_TRUE(SumSave::UserConsumables.empty());
        EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 800);
    }
}

TEST_F(CostTest, AmountsEqualToTheHoldingAreEnoughAndSignsDoNotMatter) {
    panel->NeedConsumables("强化石", -75);
    panel->NeedConsumables("强化石", 75);  // a second call with the key adds to its amount
    // The list adds signed amounts, so these two cancel out. The sign stops mattering only when an
    // entry is paid.
    EXPECT_EQ(panel->dic.at("强化石"), 0);
    panel->dic.clear();

    // Each cost equals the full holding, so the comparison must accept equality. The positive 300
    // and the negative 800 are both sent as deductions.
    panel->NeedConsumables("强化石", -150);
    panel->NeedConsumables(BasePanel::DicList::Boss点, -800);
    panel->NeedConsumables(BasePanel::DicList::元宝, 300);
    EXPECT_TRUE(panel->RefreshConsumables());
    EXPECT_EQ(spy.Lines(), (Lines{"获得/使用银币=-300", "获取/使用战功=-800", "刷新材料数据"}));
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 800) << "the handler spends, not the screen";
    EXPECT_EQ(pendingAtCommit, "强化石:-150:Mineral:1;");
}

TEST_F(CostTest, AnEmptyListStillCommitsWithTheGrantsQueuedEarlier) {
    SumSave::UserConsumables.push_back(Stack("书页", 5));  // a drop queued earlier, not yet stored
    EXPECT_TRUE(panel->RefreshConsumables());
    // With no costs there is nothing to refuse, and the commit must still go out or the queued
    // grant would stay unstored.
    EXPECT_EQ(spy.Lines(), (Lines{"刷新材料数据"}));
    EXPECT_EQ(pendingAtCommit, "书页:5:Mineral:1;");
}

TEST_F(CostTest, ARefusalDiscardsOnlyItsOwnTakes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> costs;
        bool paid;
        std::string pending;  // what stays queued (after a refusal) or is committed
    };
    // In the paid case the queued 20 and the take of 100 merge to -80. After a refusal the entry
    // must be back at 20, not removed, and 书页 must be untouched throughout.
    const Case cases[] = {
        // The take of 强化石 merges into the queued grant of the same name and is undone.
        {"short of another item", {{"强化石", -100}, {"祝福油", -101}}, false, "强化石:20:Mineral:1;书页:5:Mineral:1;"},
        {"short of gold after a take", {{"祝福油", -10}, {"金币", 6000001}}, false,
         "强化石:20:Mineral:1;书页:5:Mineral:1;"},
        {"paid", {{"强化石", -100}, {"祝福油", -10}}, true,
         "强化石:-80:Mineral:1;书页:5:Mineral:1;祝福油:-10:Mineral:1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spy.Clear();
        panel->dic.clear();
        pendingAtCommit = "(not sent)";
        // Rebuilt for every case, because a paid one leaves its merged takes in the list.
        SumSave::UserConsumables = {Stack("强化石", 20), Stack("书页", 5)};
        for (const auto& [key, amount] : c.costs) panel->NeedConsumables(key, amount);
        EXPECT_EQ(panel->RefreshConsumables(), c.paid);
        if (c.paid) {
            EXPECT_EQ(pendingAtCommit, c.pending);
        } else {
            EXPECT_TRUE(spy.Lines().empty());
            // No commit was sent, so the queue is read directly instead of through the spy's copy.
            EXPECT_EQ(PendingText(), c.pending);
        }
    }
}

TEST_F(CostTest, WithoutAnAccountNoCurrencyCostIsMet) {
    SumSave::UserBase = nullptr;
    panel->NeedConsumables(BasePanel::DicList::金币, 1);
    // Without an account there is no balance to read; the cost counts as unmet and the call
    // returns false.
    EXPECT_FALSE(panel->RefreshConsumables());
    EXPECT_TRUE(spy.Lines().empty());
}

TEST_F(CostTest, SilverPaysFirstAndYuanbaoTheRest) {
    struct Case {
        int silver;
        int price;
        int type;
        Lines sent;
    };
    // For type 1, silver 30 against price 100 sends -30 silver and leaves 70 for the second
    // currency. Silver 0 still sends its message, with amount 0. Types 2 and 3 leave silver alone
    // even when 500 is held. The silver amount is negative, while the other is positive and
    // carries the reason after "+".
    const Case cases[] = {
        {30, 100, 1, {"获得/使用银币=-30", "获取/使用元宝=70+强化"}},
        {0, 100, 1, {"获得/使用银币=0", "获取/使用元宝=100+强化"}},
        {100, 100, 1, {"获得/使用银币=-100"}},
        {500, 100, 1, {"获得/使用银币=-100"}},
        {500, 100, 2, {"获取/使用元宝=100+强化"}},
        {30, 100, 3, {"获取/使用元宝=100+强化"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("silver " + std::to_string(c.silver) + " type " + std::to_string(c.type));
        spy.Clear();
        SumSave::UserBase->Silver = c.silver;
        panel->silverCoin(c.price, "强化", c.type);
        EXPECT_EQ(spy.Lines(), c.sent);
    }
    // A whole payment in silver is a boxed integer; a short one names the holding as text.
    spy.Clear();
    SumSave::UserBase->Silver = 500;
    panel->silverCoin(100, "r", 1);
    ASSERT_EQ(spy.sent().size(), 1u);
    // Lines() shows both payload types as the same kind of text, so the table above cannot tell
    // them apart. any_cast demands the exact type and throws on a mismatch.
    EXPECT_EQ(std::any_cast<int>(spy.sent()[0].data), -100);
    spy.Clear();
    SumSave::UserBase->Silver = 30;
    panel->silverCoin(100, "r", 1);
    ASSERT_EQ(spy.sent().size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(spy.sent()[0].data), "-30");
    EXPECT_EQ(std::any_cast<std::string>(spy.sent()[1].data), "70+r");
}

}  // namespace
