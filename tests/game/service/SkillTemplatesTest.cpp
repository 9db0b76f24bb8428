// The cells of the skill screens hold what their classes bind.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/battle/SkillBattleItem.h"
#include "game/service/BookItem.h"
#include "game/service/SkillItem.h"
#include "support/TemplateCheck.h"

namespace {

// Registers the game's types, starts an engine, then checks three item prefabs in turn. Each check
// pairs a prefab path with the class it must carry and the children that class declares, so a
// renamed child shows up here. Registration comes before the engine and the checks.
TEST(SkillTemplates, CellsHoldWhatTheirClassesBind) {
    app::RegisterGameTypes();
    engine::Engine engine;
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/SkillItem", testsupport::Carries<SkillItem>,
                                     BoundChildren(SkillItem::Children()));
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/BookItem", testsupport::Carries<BookItem>,
                                     BoundChildren(BookItem::Children()));
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/SkillBattleItem", testsupport::Carries<SkillBattleItem>,
                                     BoundChildren(SkillBattleItem::Children()));
}

} // namespace
