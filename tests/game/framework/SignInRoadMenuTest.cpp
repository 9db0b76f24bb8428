// The main menu at the end of the sign-in road: its buttons open their screens, its counters follow
// the currency operations that redraw them, and every show asks for a fresh server-data
// connection.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/framework/AppFacade.h"
#include "game/framework/screens/MenuPanel.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ResourcesItem.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/UIManager.h"
#include "game/model/UserBaseVO.h"
#include "ui/LayoutPass.h"
#include "ui/RectTransform.h"
#include "game/framework/SignInRoadTestSupport.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

class SignInRoadMenu : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "菜单战士");
        ASSERT_TRUE(Shown(kMenu));
        uid = SumSave::UserBase->uid;
    }
    std::string Counter(const std::string& kind) { return TextAt(std::string(kMenu) + "/ResourcesBar/" + kind + "/Number"); }
    std::string uid;
};

TEST_F(SignInRoadMenu, EveryButtonOpensItsScreen) {
    engine::Object* buttons = game->Find(std::string(kMenu) + "/" + MenuPanel::kButtonsPath);
    ASSERT_NE(buttons, nullptr);
    int opened = 0;
    for (engine::Object* button : buttons->Children()) {
        Panels target;
        if (auto* show = button->GetComponent<ShowPanelButton>()) {
            target = show->p;
        } else if (auto* store = button->GetComponent<ShowStorePanelButton>()) {
            target = store->p;
        } else {
            continue;
        }
        SCOPED_TRACE(button->name());
        const std::string screen = "MainCanvas/" + std::string(EnumName(target));
        ASSERT_NE(game->Find(screen), nullptr);
        Tap(button->Path().substr(1));
        EXPECT_TRUE(game->Find(screen)->activeSelf());
        UIManager::I()->TogglePanel(std::string(EnumName(target)), false);
        ++opened;
    }
    EXPECT_GE(opened, 10);
}

TEST_F(SignInRoadMenu, TheButtonGridScrollsInRowsOfFiveAndEveryButtonIsReached) {
    const std::string grid = std::string(kMenu) + "/Buttons";
    engine::Object* buttons = game->Find(std::string(kMenu) + "/" + MenuPanel::kButtonsPath);
    ASSERT_NE(buttons, nullptr);
    const std::vector<engine::Object*> cells = buttons->Children();
    ASSERT_GT(cells.size(), 25u) << "the grid is to hold more than five rows of five";
    ui::RunLayout(game->engine());
    // Rows of five: the sixth cell starts the second row under the first.
    const ui::Rect first = ui::WorldRect(cells[0]);
    EXPECT_FLOAT_EQ(ui::WorldRect(cells[5]).x, first.x);
    EXPECT_GT(ui::WorldRect(cells[5]).y, first.y);
    EXPECT_FLOAT_EQ(ui::WorldRect(cells[4]).y, first.y);
    const ui::Rect view = game->driver().RectOf(grid + "/Viewport");
    const auto shown = [&](engine::Object* cell) { return view.Contains(ui::WorldRect(cell).center()); };
    engine::Object* last = cells.back();
    EXPECT_TRUE(shown(cells[0]));
    EXPECT_FALSE(shown(last)) << "the last row waits below the view";

    // A drag up (starting on a button, which it does not press) brings the last row up, the
    // wheel takes it back.
    game->driver().Drag(grid + "/Viewport/Content/" + cells[0]->name(), {0, -400});
    ui::RunLayout(game->engine());
    EXPECT_TRUE(shown(last));
    EXPECT_FALSE(game->Find("MainCanvas/HeroPanels")->activeSelf());
    game->driver().Wheel(grid, {0, 20});
    ui::RunLayout(game->engine());
    EXPECT_TRUE(shown(cells[0]));
    EXPECT_FALSE(shown(last));

    // Every button is reached by its path, the rows out of view scrolled to first.
    std::vector<std::pair<engine::Ref<engine::Object>, bool>> before;
    for (engine::Object* screen : game->Find("MainCanvas")->Children()) {
        before.emplace_back(screen, screen->activeSelf());
        for (engine::Object* inner : screen->Children()) before.emplace_back(inner, inner->activeSelf());
    }
    for (engine::Object* cell : cells) {
        SCOPED_TRACE(cell->name());
        const auto tap = game->driver().Tap(cell->Path().substr(1));
        EXPECT_TRUE(tap.reached) << (tap.hit ? tap.hit->Path() : std::string("nothing"));
        // Back to the menu alone, as before the tap.
        for (const auto& [screen, active] : before) {
            if (engine::Object* o = screen.get()) o->SetActive(active);
        }
    }
}

TEST_F(SignInRoadMenu, TheSilverCounterFollowsASilverChangeAndTheOthersStay) {
    EXPECT_EQ(Counter("Hero"), "菜单战士");
    EXPECT_EQ(Counter("Money"), "100000");
    EXPECT_EQ(Counter("SilverCoin"), "0");

    MVC::AppFacade::I()->SendNotification(NotiList::silverCoin, 150000);
    EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0).at("Silver"), "150000");
    EXPECT_EQ(Counter("SilverCoin"), "150000");

    // A yuanbao change redraws the gold kind, which the bar does not show.
    MVC::AppFacade::I()->SendNotification(NotiList::SubtractDiamonds, std::string("0+测试"));
    EXPECT_EQ(Counter("Money"), "100000");
    EXPECT_EQ(Counter("SilverCoin"), "150000");

    // No amount (-1) leaves the counter as it was.
    auto* money = game->Get<ResourcesItem>(std::string(kMenu) + "/ResourcesBar/Money");
    ASSERT_NE(money, nullptr);
    engine::LogCapture log;
    money->UpdateNumber(-1);
    EXPECT_EQ(Counter("Money"), "100000");
    EXPECT_EQ(money->value, "100000");
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "货币资源更新异常"), errors.end());
    money->UpdateNumber(99999);
    EXPECT_EQ(Counter("Money"), "99999");
}

TEST_F(SignInRoadMenu, EachShowAsksForAFreshServerDataConnection) {
    testsupport::NotificationSpy spy({NotiList::Open_mysq});
    UIManager::I()->TogglePanel("MenuPanel", false);
    EXPECT_TRUE(spy.Lines().empty());
    // Showing a hidden screen runs its show hook twice: once on activation, once from Show.
    UIManager::I()->TogglePanel("MenuPanel", true);
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{NotiList::Open_mysq, NotiList::Open_mysq}));
    spy.Clear();
    UIManager::I()->TogglePanel("MenuPanel", true);
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{NotiList::Open_mysq}));
    // The counters are made once.
    EXPECT_EQ(game->Find(std::string(kMenu) + "/ResourcesBar")->childCount(), 3);
}

}  // namespace
