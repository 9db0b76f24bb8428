#include "game/service/ServiceTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/battle/SkillBattleItem.h"
#include "game/framework/ScreenRegistry.h"
#include "game/service/BookItem.h"
#include "game/service/BookStores.h"
#include "game/service/ShowHallButton.h"
#include "game/service/SkillItem.h"
#include "game/service/SkillOffect.h"
#include "game/service/SkillPanels.h"
#include "game/service/服务中心.h"
#include "game/service/独立面.h"

using engine::ComponentTypes;
using nlohmann::json;

namespace {

std::string S(const json& p, const char* key) { return p.value(key, std::string()); }

template <class T>
void RegisterSkillScreen(const char* name) {
    ComponentTypes::Register<T>(
        name,
        [](T& s, const json& p) {
            s.SetSkill = p.value("SetSkill", false);
            s.containerPath = S(p, "container");
            s.crtStudyPath = S(p, "crt_study");
            s.skillPrefabPath = S(p, "skillPrefab");
            s.battlePrefabPath = S(p, "battlePrefab");
            s.bookPrefabPath = S(p, "bookPrefab");
        },
        [](const T& s) {
            return json{{"SetSkill", s.SetSkill},           {"container", s.containerPath},
                        {"crt_study", s.crtStudyPath},      {"skillPrefab", s.skillPrefabPath},
                        {"battlePrefab", s.battlePrefabPath}, {"bookPrefab", s.bookPrefabPath}};
        });
}

} // namespace

void RegisterServiceTypes() {
    ComponentTypes::Register<SkillBattleItem>("SkillBattleItem");
    ComponentTypes::Register<SkillItem>("SkillItem");
    ComponentTypes::Register<BookItem>("BookItem");
    ComponentTypes::Register<SkillOffect>("SkillOffect");
    RegisterSkillScreen<SkillPanels>("SkillPanels");
    RegisterSkillScreen<HandBookPanels>("HandBookPanels");
    ComponentTypes::Register<BookStores>(
        "BookStores",
        [](BookStores& b, const json& p) {
            b.containerPath = S(p, "container");
            b.bookPrefabPath = S(p, "bookPrefab");
        },
        [](const BookStores& b) { return json{{"container", b.containerPath}, {"bookPrefab", b.bookPrefabPath}}; });
    ComponentTypes::Register<服务中心>("服务中心");
    ComponentTypes::Register<独立面>("独立面");
    ComponentTypes::Register<ShowHallButton>(
        "ShowHallButton", [](ShowHallButton& b, const json& p) { b.panel = p.value("panel", std::string("服务中心")); },
        [](const ShowHallButton& b) { return json{{"panel", b.panel}}; });

    ScreenRegistry::Add(Screen<SkillPanels>(SkillPanels::kTemplatePath, "MainCanvas/SkillPanels", SkillPanels::BoundChildren()));
    ScreenRegistry::Add(Screen<BookStores>(BookStores::kTemplatePath, "MainCanvas/BookStores", BookStores::BoundChildren()));
    ScreenRegistry::Add(Screen<服务中心>(服务中心::kTemplatePath, "MainCanvas/服务中心", 服务中心::BoundChildren()));
}
