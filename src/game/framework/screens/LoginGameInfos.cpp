/*
 * Shows one of two agreement texts in a shared window. Creation binds the parts and sets up the
 * privacy page, and the start step then attaches the listeners that switch pages through ShowPage.
 * Each part is checked for null, so a template that lacks one still gets the rest.
 */
#include "game/framework/screens/LoginGameInfos.h"

#include "game/framework/AudioManager.h"
#include "ui/Button.h"
#include "ui/Text.h"

const Bindings<LoginGameInfos>& LoginGameInfos::Children() {
    using S = LoginGameInfos;
    static const Bindings<LoginGameInfos> table{
        BindAt<&S::window, &S::paths, &Paths::window>(), BindAt<&S::user, &S::paths, &Paths::user>(),
        BindAt<&S::self, &S::paths, &Paths::self>(),     BindAt<&S::title, &S::paths, &Paths::title>(),
        BindAt<&S::usergo, &S::paths, &Paths::usergo>(), BindAt<&S::selfgo, &S::paths, &Paths::selfgo>(),
    };
    return table;
}

const engine::Properties<LoginGameInfos>& LoginGameInfos::TemplateProperties() {
    using S = LoginGameInfos;
    static const engine::Properties<LoginGameInfos> table{
        engine::Field<&S::paths, &Paths::window>("window"), engine::Field<&S::paths, &Paths::user>("user"),
        engine::Field<&S::paths, &Paths::self>("self"),     engine::Field<&S::paths, &Paths::title>("title"),
        engine::Field<&S::paths, &Paths::usergo>("usergo"), engine::Field<&S::paths, &Paths::selfgo>("selfgo"),
    };
    return table;
}

void LoginGameInfos::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // The flag defaults to true, so the window opens unless exist was cleared before creation.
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
    // Both page objects follow the one flag in opposite directions, so they never show together:
    // userPage true hides selfgo and shows usergo.
    if (selfgo) selfgo->SetActive(!userPage);
    if (usergo) usergo->SetActive(userPage);
}

// OnCreated is where exist decides on the window, so a call after that changes just the flag.
void LoginGameInfos::close(int /*index*/) { exist = false; }
