/*
 * Connects the component names that templates use to their C++ classes, and gives the
 * hero-creation screen its template path and its place under the main canvas.
 */
#include "game/heroes/HeroCreationTypes.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroStages.h"
#include "game/heroes/Heroes.h"

using engine::ComponentTypes;
using nlohmann::json;

void RegisterHeroCreationTypes() {
    ComponentTypes::Register<HeroStages>("HeroStages");
    ComponentTypes::Register<HeroItem>("HeroItem", HeroItem::TemplateProperties());
    ComponentTypes::Register<Heroes>("Heroes");
    ScreenRegistry::Add(Screen<HeroStages>("PanelPrefab/HeroStages", "MainCanvas/HeroStages"));
}
