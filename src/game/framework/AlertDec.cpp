#include "game/framework/AlertDec.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/framework/TextController.h"
#include "ui/LayoutGroup.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

std::vector<BoundChild> AlertDec::BoundChildren() {
    return {Bound<ui::Text>(kContentPath), Bound<ui::GridLayoutGroup>(kContentPath)};
}

void AlertDec::OnCreated() {
    BasePanel::OnCreated();
    instance = this;
    object()->SetAsLastSibling();
    content = Find<ui::Text>(kContentPath);
    gridLayoutGroup = Find<ui::GridLayoutGroup>(kContentPath);
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    if (!textPrefabsPath.empty()) TextPrefabs = engine::Resources::Load<engine::Template>(textPrefabsPath);
    if (!container) engine::Log::Error(DisplayText() + ": no label container \"" + containerPath + "\"");
    if (!TextPrefabs) engine::Log::Error(DisplayText() + ": no label template \"" + textPrefabsPath + "\"");
    object()->SetActive(false);
}

void AlertDec::Show(const std::string& dec) {
    AlertDec* toast = instance.get();
    if (!toast) {
        engine::Log::Error("no toast in the scene for: " + dec);
        return;
    }
    toast->Info(dec);
}

void AlertDec::Info(const std::string& dec) {
    if (TextPrefabs && container) {
        engine::Object* label = engine::Instantiate(*TextPrefabs, container.get());
        if (auto* controller = label->GetComponent<TextController>()) controller->Info = dec;
    }
    Show();
    StartRoutine(close());
}

void AlertDec::ShowIt(const std::string& text) {
    if (content) content->SetText(text);
    Show();
    StartRoutine(close());
}

engine::Routine AlertDec::close() {
    co_await engine::WaitForSeconds{2.0f};
    Hide();
}
