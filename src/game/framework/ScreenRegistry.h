#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "game/framework/TypeName.h"

// A child that a screen binds by path when it is created, with the component it must carry.
struct BoundChild {
    std::string path;
    std::string component;                       // the component's class name, for messages
    bool (*carries)(const engine::Object& child);  // whether the child has that component
};

template <class T>
BoundChild Bound(std::string path) {
    return BoundChild{std::move(path), framework::detail::ShortTypeName<T>(),
                      [](const engine::Object& child) { return child.GetComponent<T>() != nullptr; }};
}

// A screen of the game as its template and the main scene hold it.
struct ScreenInfo {
    std::string name;          // the screen's class
    std::string templatePath;  // its template ("PanelPrefab/Alert")
    std::string scenePath;     // where the main scene holds it ("MainCanvas/Alert")
    std::vector<BoundChild> bound;
    bool (*isScreen)(const engine::Object& screen);  // the screen object carries the class
};

template <class T>
ScreenInfo Screen(std::string templatePath, std::string scenePath, std::vector<BoundChild> bound) {
    return ScreenInfo{framework::detail::ShortTypeName<T>(), std::move(templatePath), std::move(scenePath),
                      std::move(bound), [](const engine::Object& o) { return o.GetComponent<T>() != nullptr; }};
}

// Every screen class with a template registers here (with the paths its creation hook binds), so
// that one test can check each template against its class.
class ScreenRegistry {
public:
    // A second entry of the same name replaces the first.
    static void Add(ScreenInfo screen);
    static const std::vector<ScreenInfo>& All();
    static const ScreenInfo* Get(std::string_view name);
};
