#include "game/framework/Alert.h"

#include <utility>

#include "engine/Log.h"
#include "game/framework/AudioManager.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

std::vector<BoundChild> Alert::BoundChildren() {
    return {Bound<ui::Text>(kTitlePath), Bound<ui::Text>(kContentPath), Bound<ui::Button>(kOkPath),
            Bound<ui::Button>(kNoPath), Bound<ui::Toggle>(kTogglePath)};
}

void Alert::OnCreated() {
    BasePanel::OnCreated();
    instance = this;
    object()->SetAsLastSibling();
    title = Find<ui::Text>(kTitlePath);
    conten = Find<ui::Text>(kContentPath);
    okButton = Find<ui::Button>(kOkPath);
    NoButton = Find<ui::Button>(kNoPath);
    toggle = Find<ui::Toggle>(kTogglePath);
    if (okButton) okButton->onClick.AddListener([this] { TryCallback(); });
    if (NoButton) NoButton->onClick.AddListener([this] { NoTryCallback(); });
    if (toggle) toggle->onValueChanged.AddListener([this](bool isOn) { SelecToggle(isOn); });
    object()->SetActive(false);
}

void Alert::Show(const std::string& title, const std::string& content, Callback callback, std::any data,
                 Callback Nocallback, bool showCloseButton) {
    Alert* dialog = instance.get();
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
    callback = std::move(onOk);
    Nocallback = std::move(onNo);
    data = std::move(body);
    if (toggle) toggle->object()->SetActive(!showCloseButton);
    Show();
}

void Alert::TryCallback() {
    AudioManager::Play(ClipEnum::购买物品);
    Hide();
    // Copied first: the callback may open the dialog again and replace it.
    const Callback run = callback;
    const std::any body = data;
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
