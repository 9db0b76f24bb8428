#include "game/framework/ScreenInFront.h"

#include <string>

#include "engine/Object.h"
#include "game/framework/AlertDec.h"
#include "game/framework/BasePanel.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/UIManager.h"

namespace framework {
namespace {

// A screen that opens inside another one (the menu's worn-equipment list "Panel_equip"): the
// object at a registered screen's place in the scene, carrying that screen's class. Components
// that only live in a screen (the menu's guide bar) do not count.
bool IsNestedScreen(const engine::Object& object) {
    const std::string& name = object.name();
    std::string path;  // made only for a registered place that ends in this name (kill news asks every frame)
    for (const ScreenInfo& info : ScreenRegistry::All()) {
        const std::string& place = info.scenePath;
        if (place.size() <= name.size() || place[place.size() - name.size() - 1] != '/' ||
            place.compare(place.size() - name.size(), name.size(), name) != 0) {
            continue;
        }
        if (path.empty()) {
            path = name;
            for (const engine::Object* up = object.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
        }
        if (place == path && info.isScreen != nullptr && info.isScreen(object)) return true;
    }
    return false;
}

// Whether a shown screen stands after `object` among its siblings, up to (not including) `top`.
bool CoveredInside(const engine::Object* object, const engine::Object* top) {
    for (const engine::Object* at = object; at != top && at->parent() != nullptr; at = at->parent()) {
        bool after = false;
        for (engine::Object* sibling : at->parent()->Children()) {
            if (sibling == at) {
                after = true;
                continue;
            }
            if (after && sibling->activeSelf() && IsNestedScreen(*sibling)) return true;
        }
    }
    return false;
}

// A shown screen on the main canvas, or a holder of screens (the red smithy under "Redsmith") with
// one of them shown; the toast layer is not one.
bool IsShownScreen(const engine::Object& object) {
    if (!object.activeSelf() || object.GetComponent<AlertDec>() != nullptr) return false;
    return object.GetComponent<BasePanel>() != nullptr || object.GetComponentInChildren<BasePanel>() != nullptr;
}

}  // namespace

bool ScreenInFront(const engine::Object* object) {
    if (object == nullptr || UIManager::Existing() == nullptr) return true;
    const engine::Object* canvas = UIManager::Existing()->mainCanvas.get();
    if (canvas == nullptr) return true;
    // The main canvas's child that holds the object: its screen.
    const engine::Object* screen = object;
    while (screen->parent() != nullptr && screen->parent() != canvas) screen = screen->parent();
    if (screen->parent() != canvas) return true;
    if (screen != object && CoveredInside(object, screen)) return false;
    bool after = false;
    for (engine::Object* other : canvas->Children()) {
        if (other == screen) {
            after = true;
            continue;
        }
        if (after && IsShownScreen(*other)) return false;
    }
    return true;
}

const engine::Object* FrontScreenOverAnother() {
    const engine::Object* canvas = UIManager::Existing() ? UIManager::Existing()->mainCanvas.get() : nullptr;
    if (canvas == nullptr) return nullptr;
    const engine::Object* front = nullptr;
    const auto& children = canvas->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!IsShownScreen(**it)) continue;
        if (front != nullptr) return front;
        front = *it;
    }
    return nullptr;
}

}  // namespace framework
