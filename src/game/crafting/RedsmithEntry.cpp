/*
 * Opens the smithy from a button on its own object, looking the screen up below the main canvas
 * and logging a warning when it is not there.
 */
#include "game/crafting/RedsmithEntry.h"

#include "engine/Log.h"
#include "game/crafting/RedsmithPanels.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Tags.h"
#include "ui/Button.h"

void RedsmithEntry::OnCreated() {
    if (auto* button = object()->GetComponent<ui::Button>()) {
        button->onClick.AddListener([this] {
            AudioManager::Play(ClipEnum::购买物品);
            Open();
        });
    }
}

void RedsmithEntry::Open() {
    engine::Object* canvas = engine::Object::FindWithTag(static_cast<int>(Tags::MainCanvas), true);
    engine::Object* screen = canvas ? canvas->Find(target) : nullptr;
    auto* smithy = screen ? screen->GetComponent<RedsmithPanels>() : nullptr;
    if (!smithy) {
        engine::Log::Warningf("{}: no red smithy at {}", DisplayText(), target);
        return;
    }
    // A child of an inactive parent would stay hidden, and closing the smithy switches both off,
    // so both are switched on.
    if (engine::Object* parent = screen->parent()) parent->SetActive(true);
    screen->SetActive(true);  // binds its widgets on the first showing
    smithy->SelectBtn(smithy->strengthen);
}
