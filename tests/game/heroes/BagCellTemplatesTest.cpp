// The templates of the bag's cells hold what their classes bind.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/heroes/BagGemItem.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/InfoItem.h"
#include "game/heroes/SelectEquipHeroItem.h"
#include "support/TemplateCheck.h"

namespace {

// Each check pairs a template path with the component it must carry and the child list taken from
// the class itself. A child added to a class's Children() is therefore expected in its template
// without any change here.
TEST(BagCellTemplates, EachCellTemplateHoldsWhatItsClassBinds) {
    // The game's types are registered before the engine is created and before the first template
    // is checked; keep this order when adding cells.
    app::RegisterGameTypes();
    engine::Engine engine;
    using testsupport::Carries;
    using testsupport::ExpectTemplateBinds;
    ExpectTemplateBinds("PanelPrefab/Item/BagItem", Carries<BagItem>, BoundChildren(BagItem::Children()));
    ExpectTemplateBinds("PanelPrefab/Item/BagConsumableItem", Carries<BagConsumableItem>,
                        BoundChildren(BagConsumableItem::Children()));
    ExpectTemplateBinds("PanelPrefab/Item/BagGemItem", Carries<BagGemItem>, BoundChildren(BagGemItem::Children()));
    ExpectTemplateBinds("PanelPrefab/Item/InfoItem", Carries<InfoItem>, BoundChildren(InfoItem::Children()));
    ExpectTemplateBinds("PanelPrefab/Item/SelectEquipHeroItem", Carries<SelectEquipHeroItem>,
                        BoundChildren(SelectEquipHeroItem::Children()));
}

}  // namespace
