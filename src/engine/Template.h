#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Vector.h"

// Object-tree templates and Instantiate.
//
// A template is a JSON file of the resources tree (for example assets/PanelPrefab/Item/Row.json,
// loaded as Resources::Load<Template>("PanelPrefab/Item/Row")). Its one object node has the form
//
//   {
//     "name": "Row",                  // default: the file name ("GameObject" when none)
//     "tag": "MainCanvas" | 3,        // a tag name or id; default untagged
//     "active": true,                 // own active flag; default true
//     "position": [x, y] | [x, y, z], // local position; default 0
//     "scale": [x, y, z],             // local scale; default 1
//     "components": [                 // in order; each names a registered type (ComponentTypes)
//       { "type": "Text", "text": "...", ... }   // the other keys are the type's properties
//     ],
//     "children": [ { ...object node... }, ... ],  // in sibling order
//     "template": "PanelPrefab/Item/Cell"  // optional: build this node from another template
//   }                                      // first, then apply this node's keys on top of it
//
// A component type that is not registered is left out with a warning naming it and the template.
// Instantiate builds the whole tree inactive, attaches it, and only then runs the hooks, so every
// OnCreated of the new tree can already find all of its objects.
namespace engine {

class Object;

class Template {
public:
    // Checks the node's form; throws std::invalid_argument naming the problem.
    Template(std::string name, nlohmann::json root);
    static std::shared_ptr<Template> FromFile(const std::filesystem::path& file);

    // The cache below points into root_: a template is shared (Resources), never copied.
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    ~Template();

    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }

    // The tree read once, as Instantiate builds it: names, flags, positions and each component's
    // type and properties, which every instance's component shares instead of a copy of its own.
    struct Node;
    const Node& tree() const { return *tree_; }

private:
    std::string name_;
    nlohmann::json root_;
    std::unique_ptr<const Node> tree_;
};

// A new instance named "<root name>(Clone)" under parent (nullptr: top level), with the
// template's local position.
Object* Instantiate(const Template& t, Object* parent = nullptr);
// The same, placed at a world position (and rotation).
Object* Instantiate(const Template& t, Vec3 worldPosition, Quat rotation, Object* parent);
// Instantiate(*shared) for convenience; throws std::invalid_argument for a null template.
Object* Instantiate(const std::shared_ptr<Template>& t, Object* parent = nullptr);

// A copy of a live object and its subtree, named "<name>(Clone)", under parent. Components are
// copied by their type's saver when it has one, else rebuilt from the template properties they
// were made from, else default-constructed when the type is registered; components of types that
// are not registered are left out (with a warning). Own active flags, names, tags, positions and
// the components' enabled flags are copied.
Object* Instantiate(const Object& original, Object* parent = nullptr);
Object* Instantiate(const Object& original, Vec3 worldPosition, Quat rotation, Object* parent);

// Builds an object node tree (the JSON form above) as the template loader does; for scenes and
// tests. The result is attached under parent and activated like Instantiate, without "(Clone)".
Object* BuildFromJson(const nlohmann::json& node, Object* parent = nullptr, const std::string& defaultName = "GameObject");

} // namespace engine
