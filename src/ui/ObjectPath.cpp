/*
 * Finds an object by a path from the root or relative to another object, and gives an object's
 * path without its leading slash.
 */
#include "ui/ObjectPath.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace ui {

engine::Object* ResolveObjectPath(engine::Object* from, std::string_view path) {
  if (!from) return nullptr;
  if (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
    return from->engine().root().Find(path);
  }
  engine::Object* at = from;
  // "../../A" climbs two parents; climbing past the top or writing "..A" gives null.
  while (path.starts_with("..")) {
    path.remove_prefix(2);
    at = at->parent();
    if (!at) return nullptr;
    if (path.empty()) return at;
    if (path.front() != '/') return nullptr;
    path.remove_prefix(1);
  }
  return at->Find(path);
}

std::string ScenePath(const engine::Object* object) {
  std::string path = object ? object->Path() : std::string();
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  return path;
}

}  // namespace ui
