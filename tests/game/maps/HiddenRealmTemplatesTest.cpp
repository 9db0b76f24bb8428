// The templates of the hidden realm's embedded panels and of the soul-ring cell hold what their
// classes bind (the two screens that carry them are checked with every registered screen).
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/heroes/Animalitem.h"
#include "game/maps/AttributeOffect.h"
#include "game/maps/HideMapSelectPanels.h"
#include "support/TemplateCheck.h"

namespace {

TEST(HiddenRealmTemplates, EachPanelAndTheRingCellHoldWhatTheirClassesBind) {
    app::RegisterGameTypes();
    engine::Engine engine;
    using testsupport::Carries;
    using testsupport::ExpectTemplateBinds;
    ExpectTemplateBinds("PanelPrefab/HideMap/GetIntoMap", Carries<GetIntoMap>, BoundChildren(GetIntoMap::Children()));
    ExpectTemplateBinds("PanelPrefab/HideMap/AttributeUpLv", Carries<AttributeUpLv>,
                        BoundChildren(AttributeUpLv::Children()));
    ExpectTemplateBinds("PanelPrefab/HideMap/AttributeOffect", Carries<AttributeOffect>,
                        BoundChildren(AttributeOffect::Children()));
    ExpectTemplateBinds("PanelPrefab/Item/Animalitem", Carries<Animalitem>, BoundChildren(Animalitem::Children()));
}

}  // namespace
