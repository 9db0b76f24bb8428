/*
 * Resolves a child path below a component; an empty path skips the search and is logged as
 * missing.
 */
#include "game/framework/Bindings.h"

#include "engine/Component.h"
#include "engine/Log.h"

engine::Object* FindBoundChild(const engine::Component& owner, std::string_view path) {
    engine::Object* child = path.empty() ? nullptr : owner.object()->Find(path);
    if (!child) engine::Log::Error(owner.DisplayText() + " 子对象: " + std::string(path) + " 没有找到!");
    return child;
}
