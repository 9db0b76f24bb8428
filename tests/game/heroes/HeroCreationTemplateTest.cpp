// The hero-creation stage's template: one cell per class, each reporting to the stage two levels
// up.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroStages.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

// Instantiates the hero-creation template without a running game and checks its structure. The
// cells must stand in class order 1, 2, 3, each with a button and an icon that has a sprite, and
// the stage must be exactly two levels above them.
TEST(HeroCreationTemplate, OneCellPerClassUnderTheStage) {
    app::RegisterGameTypes();
    engine::Engine engine;
    engine::Object* stage =
        engine::Instantiate(engine::Resources::Load<engine::Template>("PanelPrefab/HeroStages"), nullptr);
    ASSERT_NE(stage->GetComponent<HeroStages>(), nullptr);
    std::vector<int> classes;
    for (HeroItem* cell : stage->GetComponentsInChildren<HeroItem>(true)) {
        classes.push_back(cell->index);
        EXPECT_EQ(cell->object()->Ancestor(2), stage) << "the Select message goes two levels up";
        EXPECT_NE(cell->GetComponent<ui::Button>(), nullptr);
        ASSERT_NE(cell->icon, nullptr);
        EXPECT_FALSE(cell->icon->spritePath().empty());
    }
    // Comparing the whole list catches a missing, doubled or misplaced cell at once.
    EXPECT_EQ(classes, (std::vector<int>{1, 2, 3}));
}

}  // namespace
