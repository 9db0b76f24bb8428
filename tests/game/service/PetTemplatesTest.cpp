// The pet screen's template holds what the screen, its four pages and its button cell bind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/framework/btn_item.h"
#include "game/heroes/BagItem.h"
#include "game/model/UserPetVO.h"
#include "game/service/PetItem.h"
#include "game/service/PetPanels.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "support/TemplateCheck.h"

namespace {

using testsupport::AddPage;

// Gathers the children bound by the screen and by its four pages into one list and checks it
// against the single template that contains them all. A page binds paths relative to itself, so
// each is added with its place below the screen's root. A renamed or moved child in the template
// fails here instead of on the open screen.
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
    // The predicate accepts whatever object it is given, so a container has to exist at this path
    // but needs no particular component.
    all.push_back(BoundChild{"function_list/Pet_Addlittle/crt", "object", [](const engine::Object&) { return true; }});
    all.push_back(BoundChild{"function_list/Pet_Swallow/Scroll/Viewport/Content", "object",
                             [](const engine::Object&) { return true; }});
    testsupport::ExpectTemplateBinds(PetPanels::kTemplatePath, testsupport::Carries<PetPanels>, all);
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/btn_item", testsupport::Carries<btn_item>,
                                     BoundChildren(btn_item::Children()));
}

TEST(PetTemplates, ThePetCellShowsKindLevelBattleMarkAndPicture) {
    app::RegisterGameTypes();
    engine::Engine engine;
    testsupport::ExpectTemplateBinds("PanelPrefab/Item/PetItem", testsupport::Carries<PetItem>,
                                     BoundChildren(PetItem::Children()));
    for (int kind = 1; kind <= 4; ++kind) {
        // Each of the four kinds needs its own picture, found by appending the kind's number to
        // the common path.
        EXPECT_NE(engine::Resources::Load<engine::Template>(PetItem::kPicturePath + std::to_string(kind)), nullptr) << kind;
    }

    struct Case { int type, lv, inBattle; std::string text; bool border; };
    // One pet in battle and one at rest, so the border is seen both on and off.
    const Case cases[] = {{2, 3, 1, "白虎Lv.3", true}, {4, 1, 0, "玄武Lv.1", false}};
    for (const auto& c : cases) {
        auto prefab = engine::Resources::Load<engine::Template>("PanelPrefab/Item/PetItem");
        auto* cell = engine::Instantiate(*prefab, nullptr)->GetComponent<PetItem>();
        auto pet = std::make_shared<UserPetVO>();
        pet->type = c.type;
        pet->Lv = c.lv;
        pet->IsSelect = c.inBattle;
        cell->SetData(pet);
        EXPECT_EQ(cell->info->text(), c.text);
        EXPECT_EQ(cell->selectedBorder->object()->activeSelf(), c.border) << c.text;
        ASSERT_EQ(cell->icon->object()->Children().size(), 1u) << c.text;
        // Compares the beginning of the name, so a suffix after it does no harm: kind 2 has to
        // give a name that starts with Pet002.
        EXPECT_EQ(cell->icon->object()->Children().front()->name().rfind("Pet00" + std::to_string(c.type), 0), 0u);
        // Set again, the cell keeps one picture.
        cell->SetData(pet);
        EXPECT_EQ(cell->icon->object()->Children().size(), 1u);
    }
}

} // namespace
