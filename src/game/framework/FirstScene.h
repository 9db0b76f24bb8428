#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"

// The scene the program starts with. Its file "Scenes/<name>" is an object template whose root
// only groups the scene: each child of the root becomes a top-level object, so screens keep
// their plain paths ("MainCanvas/LoginPanels"). Every object is built before any hook runs, so
// creation hooks can find objects anywhere in the scene; then the objects are activated in file
// order. (Battle scenes load beside it through engine::Scenes.)
class FirstScene {
public:
    // Throws std::runtime_error when there is no such scene, std::invalid_argument for a
    // malformed one.
    static std::vector<engine::Object*> Load(std::string_view name = "Main");
};
