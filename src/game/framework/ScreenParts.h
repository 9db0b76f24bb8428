#pragma once

#include <string>

#include "engine/Object.h"

namespace framework {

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

}  // namespace framework
