#include "game/framework/screens/SignInTypes.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "game/framework/screens/LoginGameInfos.h"
#include "game/framework/screens/LoginPanels.h"
#include "game/framework/screens/MenuPanel.h"
#include "game/framework/screens/ResourcesItem.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/screens/paritem.h"

using engine::ComponentTypes;
using nlohmann::json;

namespace {

void ReadPath(const json& p, const char* key, std::string& into) {
    if (p.contains(key)) into = p.at(key).get<std::string>();
}

} // namespace

void RegisterSignInTypes() {
    ComponentTypes::Register<LoginPanels>(
        "LoginPanels",
        [](LoginPanels& s, const json& p) {
            ReadPath(p, "Toggle", s.refs.toggle);
            ReadPath(p, "crt_haoyouLoginBtn", s.refs.haoyouLoginBtn);
            ReadPath(p, "crt_info", s.refs.crtInfo);
            ReadPath(p, "paritemPrefab", s.refs.paritemPrefab);
            if (p.contains("type")) s.refs.type = p.at("type").get<int>();
        },
        [](const LoginPanels& s) {
            json p{{"Toggle", s.refs.toggle},
                   {"crt_haoyouLoginBtn", s.refs.haoyouLoginBtn},
                   {"crt_info", s.refs.crtInfo},
                   {"paritemPrefab", s.refs.paritemPrefab}};
            if (s.refs.type) p["type"] = *s.refs.type;
            return p;
        });
    ComponentTypes::Register<LoginGameInfos>(
        "LoginGameInfos",
        [](LoginGameInfos& s, const json& p) {
            ReadPath(p, "window", s.paths.window);
            ReadPath(p, "user", s.paths.user);
            ReadPath(p, "self", s.paths.self);
            ReadPath(p, "title", s.paths.title);
            ReadPath(p, "usergo", s.paths.usergo);
            ReadPath(p, "selfgo", s.paths.selfgo);
        },
        [](const LoginGameInfos& s) {
            return json{{"window", s.paths.window}, {"user", s.paths.user},     {"self", s.paths.self},
                        {"title", s.paths.title},   {"usergo", s.paths.usergo}, {"selfgo", s.paths.selfgo}};
        });
    ComponentTypes::Register<paritem>("paritem");
    ComponentTypes::Register<MenuPanel>("MenuPanel");
    ComponentTypes::Register<ResourcesItem>("ResourcesItem");

    std::vector<BoundChild> signIn = LoginPanels::BoundChildren();
    ScreenRegistry::Add(Screen<LoginPanels>("PanelPrefab/LoginPanels", "MainCanvas/LoginPanels", signIn));
    ScreenRegistry::Add(
        Screen<LoginGameInfos>("PanelPrefab/LoginPanels", "MainCanvas/LoginPanels", LoginGameInfos::BoundChildren()));
}
