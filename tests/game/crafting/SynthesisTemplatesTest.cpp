// The workshop's template holds what the screen, its pages and its cells bind, and the smithy
// holds the button that leads there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/crafting/GoldShop.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/crafting/SynthesisPanels.h"
#include "game/crafting/SynthesisPetSelect.h"
#include "support/TemplateCheck.h"

namespace {

using testsupport::AddPage;

// Accepts whatever object is at the path, without asking for a component, for children where
// presence is all that matters.
BoundChild Holder(std::string path) { return BoundChild{std::move(path), "object", [](const engine::Object&) { return true; }}; }

// Each class lists the children it binds, and the template is checked against that list, so
// renaming a child on one side alone fails here.
TEST(SynthesisTemplates, TheScreenItsPagesAndCellsHoldWhatTheirClassesBind) {
    app::RegisterGameTypes();
    engine::Engine engine;
    // One list gathers everything the screen's template must hold. The pages live inside that
    // template, so AddPage adds their children under the page's own path.
    std::vector<BoundChild> all = BoundChildren(SynthesisPanels::Children());
    AddPage<GoldShop>(all, "bg/Function/GoldShop");
    AddPage<SynthesisPetSelect>(all, "bg/Function/SynthesisPetSelect");
    AddPage<Special>(all, "bg/Function/Special");
    // These two are added by hand, with presence as the only demand.
    all.push_back(Holder("CloseButton"));
    all.push_back(Holder("Mask"));
    testsupport::ExpectTemplateBinds(SynthesisPanels::kTemplatePath, testsupport::Carries<SynthesisPanels>, all);
    testsupport::ExpectTemplateBinds(BtnInfo::kTemplatePath, testsupport::Carries<BtnInfo>,
                                     BoundChildren(BtnInfo::Children()));
    testsupport::ExpectTemplateBinds(SynthesisItem::kTemplatePath, testsupport::Carries<SynthesisItem>,
                                     BoundChildren(SynthesisItem::Children()));
    testsupport::ExpectTemplateBinds(NeedItem::kTemplatePath, testsupport::Carries<NeedItem>,
                                     BoundChildren(NeedItem::Children()));
    // Only the button that leads to the workshop is looked for here, not the rest of what the
    // smithy binds.
    testsupport::ExpectTemplateBinds("PanelPrefab/RedsmithPanels", testsupport::Carries<RedsmithPanels>,
                                     {Holder(RedsmithPanels::kWorkshop)});
}

}  // namespace
