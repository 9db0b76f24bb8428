/*
 * The corner button either hides itself or takes its click listener at creation, and a click runs
 * Open. Open builds the layout when its parent has none and otherwise shows the one it finds
 * there. The layout's CloseButton only deactivates it, so the same object is there to be shown
 * again.
 */
#include "game/framework/dev/DevScreens.h"

#include "engine/Object.h"
#include "game/framework/GameLogin.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "ui/Button.h"

void DevScreensEntry::OnCreated() {
    // Never in a player's way: without the setting the button is not there.
    if (!GameLogin::CurrentSettings().devScreens) {
        object()->SetActive(false);
        return;
    }
    if (auto* button = GetComponent<ui::Button>()) button->onClick.AddListener([this] { Open(); });
}

void DevScreensEntry::Open() {
    engine::Object* parent = object()->parent();
    if (!parent) return;
    engine::Object* layout = parent->Find("DevScreens");
    if (!layout) {
        const auto prefab = engine::Resources::Load<engine::Template>(kLayoutPath);
        if (!prefab) {
            engine::Log::Error(DisplayText() + ": no template \"" + kLayoutPath + "\"");
            return;
        }
        layout = engine::Instantiate(*prefab, parent);
        // Open looks for this very name; without it the next click would load another layout.
        layout->SetName("DevScreens");
        // Below the dialog and the toast, which stay on top.
        layout->SetSiblingIndex(object()->siblingIndex());
    }
    layout->SetActive(true);
}

void DevScreens::UIAction(const std::string& name) {
    if (name == "CloseButton") {
        Hide();
        return;
    }
    UIMonoParent::UIAction(name);
}
