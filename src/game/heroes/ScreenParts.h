#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Template.h"

// Small helpers the bag, equipment and hero screens share: templates named in a screen
// template, and cells made from them.
namespace heroes_ui {

// The template at a resource path; null (with an error line naming the owner) when it is missing.
std::shared_ptr<engine::Template> LoadTemplate(const std::string& path, const std::string& owner);

// Renames a made cell "<template name><index>" (without "(Clone)").
void NameByIndex(engine::Object& cell, std::size_t index);

// A new instance of the template under parent, and its T (null when either is missing).
template <class T>
T* MakeCell(const std::shared_ptr<engine::Template>& prefab, engine::Object* parent) {
    if (!prefab || !parent) return nullptr;
    engine::Object* made = engine::Instantiate(*prefab, parent);
    return made->GetComponent<T>();
}

// A cell of a list: as MakeCell, named after its template and its place in the list ("BagItem0",
// "BagItem1", ...), so a path reaches the cell it names and not always the first of the list.
template <class T>
T* MakeListCell(const std::shared_ptr<engine::Template>& prefab, engine::Object* parent, std::size_t index) {
    T* cell = MakeCell<T>(prefab, parent);
    if (cell) NameByIndex(*cell->object(), index);
    return cell;
}

// Marks the open tab of a row of tab buttons (paths from the screen's object, in tab order): the
// open tab takes the highlighted button art and dark lettering, the others the plain art.
void MarkTabs(engine::Object* screen, std::initializer_list<const char*> tabs, std::size_t open);

// Removes every child of the object (a null object is left alone).
void Clear(engine::Object* holder);

// The click of buttons and cells.
void Click();

}  // namespace heroes_ui
