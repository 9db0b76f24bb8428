#include "game/framework/ScreenInFront.h"

#include "engine/Object.h"
#include "game/framework/AlertDec.h"
#include "game/framework/BasePanel.h"
#include "game/framework/UIManager.h"

namespace framework {

bool ScreenInFront(const engine::Object* object) {
    if (object == nullptr || UIManager::Existing() == nullptr) return true;
    const engine::Object* canvas = UIManager::Existing()->mainCanvas.get();
    if (canvas == nullptr) return true;
    // The main canvas's child that holds the object: its screen.
    const engine::Object* screen = object;
    while (screen->parent() != nullptr && screen->parent() != canvas) screen = screen->parent();
    if (screen->parent() != canvas) return true;
    bool after = false;
    for (engine::Object* other : canvas->Children()) {
        if (other == screen) {
            after = true;
            continue;
        }
        if (!after || !other->activeSelf() || other->GetComponent<AlertDec>() != nullptr) continue;
        // A screen, or a holder of screens (the red smithy under "Redsmith") with one of them shown.
        if (other->GetComponent<BasePanel>() != nullptr || other->GetComponentInChildren<BasePanel>() != nullptr) return false;
    }
    return true;
}

}  // namespace framework
