// The shell's two small screens that nothing of the game opens: MainPanel's buttons announce a
// coming feature with the click sound.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/screens/MainPanel.h"
#include "support/GameHarness.h"
#include "ui/Button.h"

namespace {

TEST(ShellScreensTest, MainPanelsButtonsAnnounceAComingFeature) {
    testsupport::GameHarness game;
    game.Step();
    // Builds one child node with just a transform and a button. The names passed in must match the
    // ones the panel looks up: the child UnknowArea fills the field UnKonwArea, so the two
    // spellings differ and both matter.
    const auto button = [](const char* name) {
        return nlohmann::json{{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "Button"}}}}};
    };
    const engine::Template layout("MainPanel", {{"name", "MainPanel"},
                                                {"components", {{{"type", "RectTransform"}}, {{"type", "MainPanel"}}}},
                                                {"children", {button("UnknowArea"), button("BattleMap")}}});
    engine::Object* screen = engine::Instantiate(layout, game.Find("MainCanvas"));
    game.Step();
    auto* panel = screen->GetComponent<MainPanel>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->UnKonwArea);
    ASSERT_TRUE(panel->BattleMap);
    for (ui::Button* b : {panel->UnKonwArea, panel->BattleMap}) {
        // The count is taken afresh for each button, because the second one starts with the first
        // one's sound already recorded. One click must add exactly one.
        const int clicks = game.audio().Count("购买物品");
        b->Click();
        EXPECT_EQ(game.audio().Count("购买物品"), clicks + 1);
        ASSERT_FALSE(game.driver().Toasts().empty());
        // Earlier toasts may still be listed, so the newest one is compared.
        EXPECT_EQ(game.driver().Toasts().back(), "即将开放");
    }
}

}  // namespace
