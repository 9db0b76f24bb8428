// Floating damage numbers are pooled under a holder outside the canvas: a number shown under a
// unit floats at that unit, whether it is new from the holder or comes back from another unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Object.h"
#include "game/battle/BattleTexts.h"
#include "support/GameHarness.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {

engine::Object* Frame(engine::Object* parent, const char* name, ui::Vec2 anchor, ui::Vec2 at) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* rect = o->AddComponent<ui::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSize({120, 120});
    rect->SetAnchoredPosition(at);
    engine::Object* pos = engine::Object::Create("DamagePos", o);
    pos->AddComponent<ui::RectTransform>()->SetSize({10, 10});
    return pos;
}

TEST(DamageText, AReusedNumberFloatsAtItsNewUnit) {
    testsupport::GameHarness game{testsupport::GameHarness::Options{.loadMainScene = false}};
    engine::Object* canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    // Two units in frames anchored at opposite corners, as the stage screen and the menu's map
    // battle hold theirs.
    engine::Object* first = Frame(canvas, "menuUnit", {0, 0}, {40, 60});
    engine::Object* second = Frame(canvas, "stageUnit", {1, 1}, {-200, -300});
    DamageTextManager& texts = *DamageTextManager::Instance();
    // New numbers first, then numbers that come back from the other unit.
    for (engine::Object* unit : {first, second, first}) {
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(unit->parent()->name() + " " + std::to_string(i));
            texts.ShowDamageText(1, "伤害 -1", unit);
            game.Step();
            ASSERT_TRUE(game.Screenshot(game.dataDir() / "numbers.png"));  // the layout places what is drawn
            engine::Object* shown = unit->GetChild(unit->childCount() - 1);
            ASSERT_NE(shown, nullptr);
            // On the unit's 10-unit damage anchor (it drifts 5 units a second from there).
            EXPECT_LT(std::abs(shown->position().x - unit->position().x), 10.0f);
            EXPECT_LT(std::abs(shown->position().y - unit->position().y), 10.0f);
        }
        game.StepSeconds(1.5f);  // every number has gone back to the queue
    }
}

}  // namespace
