#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Template.h"

// Small helpers the bag, equipment and hero screens share: templates named in a screen
// template, and cells made from them.
namespace heroes_ui {

// The template at a resource path; null (with an error line naming the owner) when it is missing.
std::shared_ptr<engine::Template> LoadTemplate(const std::string& path, const std::string& owner);

// A new instance of the template under parent, and its T (null when either is missing).
template <class T>
T* MakeCell(const std::shared_ptr<engine::Template>& prefab, engine::Object* parent) {
    if (!prefab || !parent) return nullptr;
    engine::Object* made = engine::Instantiate(*prefab, parent);
    return made->GetComponent<T>();
}

// Removes every child of the object (a null object is left alone).
void Clear(engine::Object* holder);

// The click of buttons and cells.
void Click();

}  // namespace heroes_ui
