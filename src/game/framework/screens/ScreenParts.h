#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Template.h"

class StoreEntryView;

// The screen kit: the pieces every subsystem's screens share (templates named in a screen
// template, cells made from them, tab rows, shop lists). A piece two subsystems use lives here,
// never in the lower of the two.
namespace framework {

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

// The object at a slash-separated path under `root`, made (with every missing step) when the
// screen was built without a template that holds it.
inline engine::Object* FindOrCreate(engine::Object* root, const std::string& path) {
    if (engine::Object* found = root->Find(path)) return found;
    engine::Object* at = root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Object* next = at->Find(name);
        at = next != nullptr ? next : engine::Object::Create(name, at);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// The shop list of the NPC shop and of the potion settings screen: removes the children of
// `container`, then one row from `row` per entry of SumSave::AllStore that the open shop kind
// (SumSave::StoreType) lists, in order, named "StoreItem0", "StoreItem1", ...; a press of a row
// plays the click and shows `dialog` with its entry.
void FillStoreRows(engine::Object* container, const std::shared_ptr<engine::Template>& row, StoreEntryView* dialog);


}  // namespace framework
