// The pet screen's template holds what the screen, its four pages and its button cell bind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/framework/btn_item.h"
#include "game/heroes/BagItem.h"
#include "game/service/PetPanels.h"
#include "support/TemplateCheck.h"

namespace {

template <class Page>
void AddPage(std::vector<BoundChild>& all, const std::string& at) {
    all.push_back(Bound<Page>(at));
    for (BoundChild child : BoundChildren(Page::Children())) {
        child.path = at + "/" + child.path;
        all.push_back(child);
    }
}

TEST(PetTemplates, TheScreenAndItsPagesHoldWhatTheirClassesBind) {
    app::RegisterGameTypes();
    engine::Engine engine;
    std::vector<BoundChild> all = BoundChildren(PetPanels::Children());
    AddPage<Pet_Rename>(all, "function_list/Pet_Rename");
    AddPage<Pet_Addlittle>(all, "function_list/Pet_Addlittle");
    AddPage<Pet_Swallow>(all, "function_list/Pet_Swallow");
    AddPage<Pet_AddSkill>(all, "function_list/Pet_AddSkill");
    // The containers the template properties name.
    all.push_back(BoundChild{"Bg/btn_list", "object", [](const engine::Object&) { return true; }});
    all.push_back(BoundChild{"function_list/Pet_Addlittle/crt", "object", [](const engine::Object&) { return true; }});
    all.push_back(BoundChild{"function_list/Pet_Swallow/Scroll/Viewport/Content", "object",
                             [](const engine::Object&) { return true; }});
    testsupport::ExpectTemplateBinds(PetPanels::kTemplatePath, testsupport::Carries<PetPanels>, all);
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/btn_item", testsupport::Carries<btn_item>,
                                     BoundChildren(btn_item::Children()));
}

} // namespace
