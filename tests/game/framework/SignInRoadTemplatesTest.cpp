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
#include "game/framework/screens/MenuPanel.h"
#include "game/framework/Panels.h"
#include "game/framework/screens/ResourcesItem.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/screens/paritem.h"
#include "game/heroes/Heroes.h"
#include "support/TemplateCheck.h"

namespace {

// The child lists come from the classes themselves, so a child added to a class but not to its
// template fails here.
TEST(SignInRoadTemplates, CellsAndTheMenuHoldWhatTheirClassesBind) {
    // Templates name their components by type, so the types are registered before a template is
    // loaded or built.
    app::RegisterGameTypes();
    engine::Engine engine;
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/paritem", testsupport::Carries<paritem>,
                                     BoundChildren(paritem::Children()));
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/ResourcesItem", testsupport::Carries<ResourcesItem>,
                                     BoundChildren(ResourcesItem::Children()));
    // The menu's component comes at sign-in; its template holds the widgets.
    testsupport::ExpectTemplateBinds("PanelPrefab/MenuPanel", [](const engine::Object&) { return true; },
                                     BoundChildren(MenuPanel::Children()));
}

TEST(SignInRoadTemplates, TheMenuButtonsOpenDistinctScreensAndOneMakesHeroes) {
    app::RegisterGameTypes();
    engine::Engine engine;
    engine::Object* menu = engine::Instantiate(engine::Resources::Load<engine::Template>("PanelPrefab/MenuPanel"), nullptr);
    std::set<Panels> targets;
    // Kept apart from targets because these buttons name a scene object by text instead of by a
    // Panels value.
    std::set<std::string> placedTargets;
    int heroes = 0;
    for (engine::Object* button : menu->Find(MenuPanel::kButtonsPath)->Children()) {
        SCOPED_TRACE(button->name());
        if (auto* show = button->GetComponent<ShowPanelButton>()) {
            // insert reports false for a value already present, so two buttons that open the same
            // screen fail here. LoginPanels and the menu itself are ruled out as targets.
            EXPECT_TRUE(targets.insert(show->p).second);
            EXPECT_NE(show->p, Panels::LoginPanels);
            EXPECT_NE(show->p, Panels::MenuPanel);
        } else if (auto* store = button->GetComponent<ShowStorePanelButton>()) {
            // Store buttons share the set with the plain ones, so a screen opened by one kind may
            // not be opened by the other either.
            EXPECT_TRUE(targets.insert(store->p).second);
        } else if (auto* placed = button->GetComponent<ShowObjectButton>()) {
            EXPECT_TRUE(placedTargets.insert(placed->target).second);
            EXPECT_FALSE(placed->target.empty());
        } else {
            // What is left must carry Heroes, so a button with none of the four components fails
            // under its own name.
            EXPECT_NE(button->GetComponent<Heroes>(), nullptr) << "a button without a screen";
            ++heroes;
        }
        EXPECT_FALSE(button->Find("Text") == nullptr) << "a button without a label";
    }
    // Exactly one such button is allowed, while the number of screens is only a lower bound, so
    // new menu buttons can be added without touching this test.
    EXPECT_EQ(heroes, 1);
    EXPECT_GE(targets.size(), 10u);
    EXPECT_EQ(placedTargets.count("服务中心"), 1u) << "the service hall has no Panels value";
}

}  // namespace
