// The market stall as a player of VIP level 1 sees it in the headless game against the test
// database: one way back on each view (the stall's, then the market's), each leading one step back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "support/TestDatabase.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using namespace signin;
using Common::SumSave;

constexpr const char* kMarket = "MainCanvas/OnlinStorePanels";
const std::string kStall = std::string(kMarket) + "/Realization";

class MarketStallScreen : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "摊主");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        SumSave::UserBase->EquityNumberLv = 1;  // the stall opens from VIP level 1
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/OnlinStorePanelsBtn");
        game->Step();
        ASSERT_TRUE(Shown(kMarket));
    }

    // The shown buttons of the market screen labelled "返回" that a touch at their centre reaches
    // (nothing drawn over them), by path below the main canvas.
    std::vector<std::string> ReachableBackButtons() {
        std::vector<std::string> reachable;
        Collect(game->Find(kMarket), reachable);
        return reachable;
    }
    void Collect(engine::Object* o, std::vector<std::string>& reachable) {
        if (!o || !o->activeInHierarchy()) return;
        if (o->GetComponent<ui::Button>()) {
            engine::Object* label = o->Find("Text");
            auto* text = label ? label->GetComponent<ui::Text>() : nullptr;
            const std::string path = o->Path().substr(1);
            engine::Object* hit = game->driver().router().Raycast(game->driver().RectOf(path).center());
            if (text && text->text() == "返回" && hit && hit->IsChildOf(o)) reachable.push_back(path);
        }
        for (engine::Object* child : o->Children()) Collect(child, reachable);
    }
};

TEST_F(MarketStallScreen, EachViewShowsOneWayBack) {
    EXPECT_EQ(ReachableBackButtons(), (std::vector<std::string>{"MainCanvas/OnlinStorePanels/CloseButton"}));

    Tap(std::string(kMarket) + "/bg/Function/House");
    game->Step();
    ASSERT_TRUE(Shown(kStall));
    EXPECT_EQ(ReachableBackButtons(), (std::vector<std::string>{kStall + "/CloseButton"}));
    Shot("market-stall.png");

    // The stall's way back leads to the market, the market's to the menu.
    Tap(kStall + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kStall));
    EXPECT_TRUE(Shown(kMarket));
    Tap(std::string(kMarket) + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kMarket));
    EXPECT_TRUE(Shown(kMenu));
}

// The row button's label ("购买", "已出售", "下架") stays whole inside the button's face, clear of
// its rim, on the public list and in the stall.
TEST_F(MarketStallScreen, TheRowButtonsLabelStaysInsideTheButton) {
    testsupport::Database().RunSql("DELETE FROM `onlinestores1` WHERE `uid` = 'someone-else'");
    testsupport::Database().RunSql(
        "INSERT INTO `onlinestores1` VALUES (0, 'someone-else', '超级蓝药', 2, 3, 50, '', '', '别人', 0), "
        "(0, 'someone-else', '小瓶血药', 2, 1, 20, '', '买家', '别人', 1), "
        "(0, '" + SumSave::UserBase->uid + "', '小瓶血药', 2, 1, 20, '', '', '摊主', 0)");
    const auto expectInside = [&](const std::string& list, std::size_t rows) {
        engine::Object* holder = game->Find(list);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->childCount(), rows);
        for (engine::Object* row : holder->Children()) {
            engine::Object* button = row->Find("purchase");
            auto* label = button->Find("Text")->GetComponent<ui::Text>();
            SCOPED_TRACE(label->visibleText());
            const ui::Rect face = ui::WorldRect(button);
            EXPECT_LE(label->layout().width, face.w - 2 * 8.0f) << "button " << face.w << " wide";
            EXPECT_EQ(label->layout().lines.size(), 1u);
        }
    };
    Tap(std::string(kMarket) + "/bg/Function/Refresh");
    game->Step();
    expectInside(std::string(kMarket) + "/bg/list/Viewport/Content", 2);
    Shot("market-rows.png");
    Tap(std::string(kMarket) + "/bg/Function/House");
    game->Step();
    expectInside(kStall + "/list/Viewport/Content", 1);
    testsupport::Database().RunSql("DELETE FROM `onlinestores1` WHERE `uid` IN ('someone-else', '" +
                                   SumSave::UserBase->uid + "')");
}

}  // namespace
