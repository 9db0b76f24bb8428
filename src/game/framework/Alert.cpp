/*
 * Fills and opens the scene's one dialog and answers its buttons. OnCreated must run first,
 * because it sets the instance that the static Show looks up. ShowIt then stores callbacks and
 * data in the members, where the button and toggle handlers read them later. They stay there after
 * the dialog closes, until the next ShowIt replaces them.
 */
#include "game/framework/Alert.h"

#include <utility>

#include "engine/Log.h"
#include "game/framework/AudioManager.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

const Bindings<Alert>& Alert::Children() {
    static const Bindings<Alert> table{
        Bind<&Alert::title>("bg/titleText"),
        Bind<&Alert::conten>("info_value/Scroll View/Viewport/Text"),
        Bind<&Alert::okButton>("bg/ButtonBar/okButton", &Alert::TryCallback),
        Bind<&Alert::NoButton>("bg/ButtonBar/NoButton", &Alert::NoTryCallback),
        Bind<&Alert::toggle>("Toggle", &Alert::SelecToggle),
    };
    return table;
}

void Alert::OnCreated() {
    BasePanel::OnCreated();
    instance = this;
    object()->SetAsLastSibling();
    BindChildren(*this, Children());
    object()->SetActive(false);
}

void Alert::Show(const std::string& title, const std::string& content, Callback callback, std::any data,
                 Callback Nocallback, bool showCloseButton) {
    Alert* dialog = instance.get();
    // Without a dialog the message only reaches the log and neither callback ever runs.
    if (!dialog) {
        engine::Log::Error("no dialog in the scene for \"" + title + "\": " + content);
        return;
    }
    dialog->ShowIt(title, content, std::move(callback), std::move(data), std::move(Nocallback), showCloseButton);
}

void Alert::ShowIt(const std::string& titleText, const std::string& content, Callback onOk, std::any body,
                   Callback onNo, bool showCloseButton) {
    if (title) title->SetText(titleText);
    if (conten) conten->SetText(content);
    // Both callbacks are overwritten even when the new ones are empty, so a button cannot run what
    // an earlier dialog left behind.
    callback = std::move(onOk);
    Nocallback = std::move(onNo);
    data = std::move(body);
    if (toggle) toggle->object()->SetActive(!showCloseButton);
    Show();
}

void Alert::TryCallback() {
    AudioManager::Play(ClipEnum::购买物品);
    // Hiding comes before the callback, as hiding afterwards would close a dialog the callback has
    // just opened.
    Hide();
    // Copied first: the callback may open the dialog again and replace it.
    const Callback run = callback;
    const std::any body = data;
    // Calling an empty std::function throws, so a dialog shown without a callback just closes.
    if (run) run(body);
}

void Alert::NoTryCallback() {
    AudioManager::Play(ClipEnum::购买物品);
    Hide();
    const Callback run = Nocallback;
    const std::any body = data;
    if (run) run(body);
}

void Alert::SelecToggle(bool /*isOn*/) {
    const Callback run = Nocallback;
    if (run) run(data);
}
