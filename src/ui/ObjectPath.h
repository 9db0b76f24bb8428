#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace ui {

// Widgets refer to other objects of a template by path, resolved from the widget's own object:
// "" is the object itself, "Viewport/Content" a descendant, "../Group" goes up one level first
// (repeatable), and a path starting with "/" starts at the scene root. Inactive objects count.
engine::Object* ResolveObjectPath(engine::Object* from, std::string_view path);

// "MainCanvas/LoginPanels/OkButton": the names from the top level down, without a leading "/".
std::string ScenePath(const engine::Object* object);

}  // namespace ui
