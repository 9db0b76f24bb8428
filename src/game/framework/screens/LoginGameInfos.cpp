#include "game/framework/screens/LoginGameInfos.h"

#include "game/framework/AudioManager.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
// A child bound as an object only (shown and hidden, no widget of its own needed).
BoundChild BoundObject(std::string path) {
    return BoundChild{std::move(path), "object", [](const engine::Object&) { return true; }};
}
} // namespace

std::vector<BoundChild> LoginGameInfos::BoundChildren() {
    const Paths p;
    return {BoundObject(p.window), Bound<ui::Button>(p.user), Bound<ui::Button>(p.self),
            Bound<ui::Text>(p.title), BoundObject(p.usergo), BoundObject(p.selfgo)};
}

void LoginGameInfos::OnCreated() {
    BasePanel::OnCreated();
    window = FindChild(paths.window);
    user = Find<ui::Button>(paths.user);
    self = Find<ui::Button>(paths.self);
    title = Find<ui::Text>(paths.title);
    usergo = FindChild(paths.usergo);
    selfgo = FindChild(paths.selfgo);
    if (window) window->SetActive(exist);
    if (title) title->SetText("隐私政策");
    if (selfgo) selfgo->SetActive(true);
    if (usergo) usergo->SetActive(false);
}

void LoginGameInfos::OnStarted() {
    if (user) user->onClick.AddListener([this] { ShowPage("用户协议", true); });
    if (self) self->onClick.AddListener([this] { ShowPage("隐私政策", false); });
}

void LoginGameInfos::ShowPage(const char* pageTitle, bool userPage) {
    AudioManager::Play(ClipEnum::购买物品);
    if (window) window->SetActive(true);
    if (title) title->SetText(pageTitle);
    if (selfgo) selfgo->SetActive(!userPage);
    if (usergo) usergo->SetActive(userPage);
}

void LoginGameInfos::close(int /*index*/) { exist = false; }
