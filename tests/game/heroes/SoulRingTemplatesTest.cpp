// The soul-ring screen's template holds what the screen and its slot chooser bind, the ring cell
// the tip the slot row empties, and the main menu the button that opens the screen.
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/Panels.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/screens/MenuPanel.h"
#include "game/heroes/Animal_RingPanels.h"
#include "game/heroes/Animalitem.h"
#include "game/heroes/Select_EquipBg.h"
#include "support/TemplateCheck.h"
#include "ui/Text.h"

namespace {

// One test walks three templates in turn: the screen with its nested chooser, the ring cell, then
// the main menu. Each loaded template and each object or component looked up is asserted before
// use, so a missing one ends the test instead of crashing it.
TEST(SoulRingTemplates, TheScreenTheChooserAndTheMenuButton) {
    app::RegisterGameTypes();
    engine::Engine engine;
    using testsupport::Carries;
    std::vector<BoundChild> bound = BoundChildren(Animal_RingPanels::Children());
    // The chooser's paths are relative to the chooser, so its name goes in front to make them
    // reachable from the screen's root. The loop works on copies.
    for (BoundChild child : BoundChildren(Select_EquipBg::Children())) {
        child.path = "Select_EquipBg/" + child.path;
        bound.push_back(child);
    }
    // The chooser object itself is bound too; its children's entries cover only what lies below
    // it.
    bound.push_back(Bound<Select_EquipBg>("Select_EquipBg"));
    testsupport::ExpectTemplateBinds(Animal_RingPanels::kTemplate, Carries<Animal_RingPanels>, bound);

    {
        auto cell = engine::Resources::Load<engine::Template>(Animalitem::kTemplate);
        ASSERT_TRUE(cell);
        engine::Object* built = engine::Instantiate(*cell, nullptr);
        engine::Object* tip = built->Find("ClickTips/Text");
        ASSERT_TRUE(tip);
        EXPECT_TRUE(tip->GetComponent<ui::Text>());
    }

    auto menu = engine::Resources::Load<engine::Template>("PanelPrefab/MenuPanel");
    ASSERT_TRUE(menu);
    engine::Object* built = engine::Instantiate(*menu, nullptr);
    // Built on the panel's own constant, so the lookup follows if the buttons' path changes.
    engine::Object* button = built->Find(std::string(MenuPanel::kButtonsPath) + "/Animal_RingPanelsBtn");
    ASSERT_TRUE(button);
    auto* opener = button->GetComponent<ShowPanelButton>();
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener->p, Panels::Animal_RingPanels);
}

}  // namespace
