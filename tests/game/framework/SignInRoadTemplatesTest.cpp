// The templates of the sign-in road's screens and cells hold what their classes bind, and the
// main menu's buttons name screens of the main scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/MenuPanel.h"
#include "game/framework/Panels.h"
#include "game/framework/ResourcesItem.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/paritem.h"
#include "game/heroes/Heroes.h"
#include "game/service/ShowHallButton.h"

namespace {

struct Case {
    const char* path;
    std::vector<BoundChild> bound;
    bool (*carries)(const engine::Object&);
};

TEST(SignInRoadTemplates, CellsAndTheMenuHoldWhatTheirClassesBind) {
    app::RegisterGameTypes();
    engine::Engine engine;
    const std::vector<Case> cases{
        {"PanelPrefab/Item/paritem", paritem::BoundChildren(),
         [](const engine::Object& o) { return o.GetComponent<paritem>() != nullptr; }},
        {"PanelPrefab/Item/ResourcesItem", ResourcesItem::BoundChildren(),
         [](const engine::Object& o) { return o.GetComponent<ResourcesItem>() != nullptr; }},
        // The menu's component comes at sign-in; its template holds the widgets.
        {"PanelPrefab/MenuPanel", MenuPanel::BoundChildren(), [](const engine::Object&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto prefab = engine::Resources::Load<engine::Template>(c.path);
        ASSERT_NE(prefab, nullptr);
        engine::LogCapture log;
        engine::Object* built = engine::Instantiate(*prefab, nullptr);
        EXPECT_TRUE(c.carries(*built));
        for (const BoundChild& child : c.bound) {
            engine::Object* o = built->Find(child.path);
            ASSERT_NE(o, nullptr) << child.path;
            EXPECT_TRUE(child.carries(*o)) << child.path << " has no " << child.component;
        }
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
        EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
    }
}

TEST(SignInRoadTemplates, TheMenuButtonsOpenDistinctScreensAndOneMakesHeroes) {
    app::RegisterGameTypes();
    engine::Engine engine;
    engine::Object* menu = engine::Instantiate(engine::Resources::Load<engine::Template>("PanelPrefab/MenuPanel"), nullptr);
    std::set<Panels> targets;
    int heroes = 0;
    for (engine::Object* button : menu->Find("Buttons")->Children()) {
        SCOPED_TRACE(button->name());
        if (auto* show = button->GetComponent<ShowPanelButton>()) {
            EXPECT_TRUE(targets.insert(show->p).second);
            EXPECT_NE(show->p, Panels::LoginPanels);
            EXPECT_NE(show->p, Panels::MenuPanel);
        } else if (auto* store = button->GetComponent<ShowStorePanelButton>()) {
            EXPECT_TRUE(targets.insert(store->p).second);
        } else if (auto* hall = button->GetComponent<ShowHallButton>()) {
            EXPECT_EQ(hall->panel, "服务中心") << "the one screen without a Panels value, by its name";
        } else {
            EXPECT_NE(button->GetComponent<Heroes>(), nullptr) << "a button without a screen";
            ++heroes;
        }
        EXPECT_FALSE(button->Find("Text") == nullptr) << "a button without a label";
    }
    EXPECT_EQ(heroes, 1);
    EXPECT_GE(targets.size(), 10u);
}

}  // namespace
