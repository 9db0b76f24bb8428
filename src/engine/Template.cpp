/*
 * Turns JSON object trees into live objects and clones live objects. A tree passes CheckNode, is
 * read once into Template::Node, and is then built by TemplateBuilder as often as needed. Building
 * and cloning both work on a detached root, and only AttachAndActivate puts the finished tree
 * under its parent and starts activation. A failure before that point hands the partial tree to
 * the engine for destruction and rethrows.
 */
#include "engine/Template.h"

#include <fstream>
#include <optional>
#include <vector>
#include <stdexcept>

#include "engine/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

// Limits how deep templates may refer to other templates, so that one reaching itself ends in an
// error and not in endless recursion. Plain children do not count.
constexpr int kMaxNesting = 16;

// Checks the whole subtree up front, so that Node::Read can convert values without testing their
// types. Keys it does not know are let through.
void CheckNode(const json& node, const std::string& where) {
    if (!node.is_object()) throw std::invalid_argument(where + ": an object node must be a JSON object");
    if (node.contains("name") && !node["name"].is_string()) throw std::invalid_argument(where + ": \"name\" must be text");
    if (node.contains("active") && !node["active"].is_boolean()) {
        throw std::invalid_argument(where + ": \"active\" must be true or false");
    }
    if (node.contains("tag") && !node["tag"].is_string() && !node["tag"].is_number_integer()) {
        throw std::invalid_argument(where + ": \"tag\" must be a tag name or number");
    }
    for (const char* vec : {"position", "scale"}) {
        if (!node.contains(vec)) continue;
        const json& v = node[vec];
        if (!v.is_array() || v.size() < 2 || v.size() > 3) {
            throw std::invalid_argument(where + ": \"" + vec + "\" must be [x, y] or [x, y, z]");
        }
        for (const json& n : v) {
            if (!n.is_number()) throw std::invalid_argument(where + ": \"" + vec + "\" must hold numbers");
        }
    }
    if (node.contains("components")) {
        if (!node["components"].is_array()) throw std::invalid_argument(where + ": \"components\" must be a list");
        for (const json& c : node["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                throw std::invalid_argument(where + ": every component needs a \"type\" text");
            }
        }
    }
    if (node.contains("template") && !node["template"].is_string()) {
        throw std::invalid_argument(where + ": \"template\" must be a resource path");
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) throw std::invalid_argument(where + ": \"children\" must be a list");
        // The path grows with each level, so a fault in a child of "Panel" in template "Shop" is
        // reported under "template Shop/Panel". A node without a name appears as "?".
        const std::string base = where + "/" + node.value("name", std::string("?"));
        for (const json& child : node["children"]) CheckNode(child, base);
    }
}

// A component node's properties: its keys but "type".
std::shared_ptr<const json> PropsOf(const json& spec) {
    json props = spec;
    props.erase("type");
    // Shared and const because all components built from the same node point to this one copy.
    return std::make_shared<const json>(std::move(props));
}

// Relies on CheckNode for two or three numbers. fill stands in for a missing z: 0 for positions
// and 1 for scales, so "scale": [2, 3] becomes (2, 3, 1).
Vec3 ReadVec(const json& v, float fill) {
    Vec3 out{v[0].get<float>(), v[1].get<float>(), fill};
    if (v.size() > 2) out.z = v[2].get<float>();
    return out;
}

} // namespace

// An object node of a checked tree, read once.
struct Template::Node {
    struct Part {  // a component node
        std::string type;
        std::shared_ptr<const json> props;  // its keys but "type"
        std::optional<bool> enabled;
    };
    std::optional<std::string> nested;  // a template built first, this node's keys applied on top
    // An unset optional means the node says nothing about that value, so Apply leaves the object
    // as it is. That is how a node keeps what its nested template has set.
    std::optional<std::string> name;
    std::optional<std::string> tagName;
    std::optional<int> tagId;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Vec3> scale;
    std::vector<Part> parts;
    std::vector<Node> children;

    // `node` has passed CheckNode.
    static Node Read(const json& node) {
        Node n;
        if (auto t = node.find("template"); t != node.end()) n.nested = t->get<std::string>();
        if (auto v = node.find("name"); v != node.end()) n.name = v->get<std::string>();
        if (auto tag = node.find("tag"); tag != node.end()) {
            if (tag->is_string()) {
                // Kept as text until Apply, so reading a template hands out no tag ids and the
                // name is resolved with the table as it is at build time.
                n.tagName = tag->get<std::string>();
            } else {
                n.tagId = tag->get<int>();
            }
        }
        if (auto a = node.find("active"); a != node.end()) n.active = a->get<bool>();
        if (auto p = node.find("position"); p != node.end()) n.position = ReadVec(*p, 0.0f);
        if (auto v = node.find("scale"); v != node.end()) n.scale = ReadVec(*v, 1.0f);
        if (auto comps = node.find("components"); comps != node.end()) {
            for (const json& spec : *comps) {
                Part part{spec["type"].get<std::string>(), PropsOf(spec), std::nullopt};
                // An "enabled" that is not a boolean leaves the flag unset; the key stays in the
                // props in either case.
                if (auto e = spec.find("enabled"); e != spec.end() && e->is_boolean()) part.enabled = e->get<bool>();
                n.parts.push_back(std::move(part));
            }
        }
        if (auto kids = node.find("children"); kids != node.end()) {
            n.children.reserve(kids->size());
            for (const json& child : *kids) n.children.push_back(Read(child));
        }
        return n;
    }
};

// Builds object trees from nodes and clones live trees; a friend of Object and Component.
class TemplateBuilder {
public:
    static std::shared_ptr<Object> NewDetached(Engine& e, std::string name) {
        return std::make_shared<Object>(Object::Private{}, e, std::move(name));
    }

    // Applies the nested template first and this node's keys on top. If the template sets position
    // and scale and the node only position, the scale remains. Components and children are added
    // to those of the template and do not replace them.
    static void Apply(Object& o, const Template::Node& node, const std::string& defaultName, const std::string& source,
                      int depth) {
        if (depth > kMaxNesting) throw std::invalid_argument(source + ": templates nest too deep (a cycle?)");
        bool named = false;
        if (node.nested) {
            auto t = Resources::Load<Template>(*node.nested);
            if (!t) throw std::invalid_argument(source + ": no template at \"" + *node.nested + "\"");
            // Messages from inside the nested template name its path, not the outer source. Only
            // this call raises depth; the call for children below passes it on unchanged.
            Apply(o, t->tree(), t->name(), *node.nested, depth + 1);
            named = true;
        }
        // The node's own name wins, then the one the nested template has given, then the default.
        if (node.name) {
            o.name_ = *node.name;
        } else if (!named) {
            o.name_ = defaultName;
        }
        if (node.tagName) o.tag_ = Tags::Id(*node.tagName);
        if (node.tagId) o.tag_ = *node.tagId;
        if (node.active) o.activeSelf_ = *node.active;
        if (node.position) o.localPosition_ = *node.position;
        if (node.scale) o.localScale_ = *node.scale;
        for (const Template::Node::Part& part : node.parts) {
            // An unknown component type costs only that component and a warning, while a missing
            // nested template aborts the build.
            if (!ComponentTypes::IsRegistered(part.type)) {
                Log::Warningf("template {}: component type \"{}\" is not registered; left out", source, part.type);
                continue;
            }
            std::shared_ptr<Component> c = ComponentTypes::Create(part.type, *part.props);
            c->templateType_ = part.type;
            // FillClone falls back on these props when the component's type saves nothing.
            c->templateProps_ = part.props;
            // Set before Attach, so that the component joins the object with its final flag.
            if (part.enabled) c->enabled_ = *part.enabled;
            o.Attach(std::move(c));
        }
        for (const Template::Node& childNode : node.children) {
            auto child = NewDetached(*o.engine_, "GameObject");
            Object* raw = child.get();
            // Inserted before it is filled, so if Apply throws further down, the child already
            // belongs to the root that BuildDetached hands over for destruction. raw is taken
            // first because the move empties child.
            o.InsertChild(std::move(child), -1);
            Apply(*raw, childNode, "GameObject", source, depth);
        }
    }

    // Holds the cleanup for the whole clone. FillClone recurses into itself and not into this
    // method, so a throw at any depth arrives here once, with the partial copies already under the
    // root.
    static std::shared_ptr<Object> CloneDetached(const Object& src) {
        auto copy = NewDetached(*src.engine_, src.name_);
        try {
            FillClone(*copy, src);
        } catch (...) {
            copy->MarkDestroyed();
            copy->engine_->QueueDestroy(copy);
            throw;
        }
        return copy;
    }

    static void FillClone(Object& copyRef, const Object& src) {
        Object* copy = &copyRef;
        copy->tag_ = src.tag_;
        copy->activeSelf_ = src.activeSelf_;
        copy->localPosition_ = src.localPosition_;
        copy->localScale_ = src.localScale_;
        copy->localRotation_ = src.localRotation_;
        for (const auto& c : src.components_) {
            // Components marked destroyed can still be in the list; they are not carried into the
            // copy. Children are treated the same way below.
            if (c->destroyed_) continue;
            const std::string type = ComponentTypes::NameOf(*c);
            if (type.empty()) {
                Log::Warningf("Instantiate of {}: component type {} is not registered; left out", src.name_,
                              c->TypeName());
                continue;
            }
            // The clone's props come from the first source that has them: the component's current
            // state from Save, else the props it was built with, else an empty object. In the
            // second case, changes made since it was built are not copied through the props.
            json saved = ComponentTypes::Save(*c);
            std::shared_ptr<const json> props;
            if (!saved.is_null()) {
                props = std::make_shared<const json>(std::move(saved));
            } else if (c->templateProps_) {
                props = c->templateProps_;
            } else {
                props = std::make_shared<const json>(json::object());
            }
            std::shared_ptr<Component> clone = ComponentTypes::Create(type, *props);
            clone->templateType_ = type;
            clone->templateProps_ = props;
            // Copied from the live component, because the flag may have changed since the props
            // were written.
            clone->enabled_ = c->enabled_;
            copy->Attach(std::move(clone));
        }
        for (const auto& child : src.children_) {
            if (child->destroyed_) continue;
            auto childCopy = NewDetached(*src.engine_, child->name_);
            Object* raw = childCopy.get();
            copy->InsertChild(std::move(childCopy), -1);
            FillClone(*raw, *child);
        }
    }

    // Builds under a detached root; on failure the half-built tree is handed to the engine's
    // end-of-frame destruction (its components are registered already) and the error passes on.
    static std::shared_ptr<Object> BuildDetached(const Template::Node& node, const std::string& defaultName,
                                                 const std::string& source) {
        auto root = NewDetached(Engine::Current(), defaultName);
        try {
            Apply(*root, node, defaultName, source, 0);
        } catch (...) {
            root->MarkDestroyed();
            root->engine_->QueueDestroy(root);
            throw;
        }
        return root;
    }

    // Puts a built tree under parent and runs the activation hooks of the whole tree.
    static Object* AttachAndActivate(std::shared_ptr<Object> root, Object* parent, const Vec3* worldPosition,
                                     const Quat* rotation) {
        // The engine and the raw pointer are taken before root is moved into the parent, after
        // which root is empty.
        Engine& e = *root->engine_;
        Object* target = parent ? parent : e.root_.get();
        Object* raw = root.get();
        target->InsertChild(std::move(root), -1);
        // Done after the insertion because a world position can be turned into a local one only
        // when the parent is known. The rotation is stored as local to the parent.
        if (worldPosition) raw->SetPosition(*worldPosition);
        if (rotation) raw->localRotation_ = *rotation;
        // A tree put under a destroyed parent is marked destroyed too and is not activated.
        // Otherwise activation needs both the object's own flag and an active parent.
        if (target->destroyed_) {
            raw->MarkDestroyed();
        } else if (raw->activeSelf_ && target->activeInHierarchy_) {
            raw->PropagateActive(true);
        }
        return raw;
    }
};

Template::Template(std::string name, json root) : name_(std::move(name)), root_(std::move(root)) {
    // The parameters have been moved from, so the body has to use the members. CheckNode must come
    // before Read, which assumes a checked tree.
    CheckNode(root_, "template " + name_);
    tree_ = std::make_unique<const Node>(Node::Read(root_));
}

// Defaulted here because destroying tree_ needs the complete Node type, which is defined in this
// file.
Template::~Template() = default;

std::shared_ptr<Template> Template::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    json root;
    try {
        root = json::parse(in);
    } catch (const json::parse_error& e) {
        throw std::invalid_argument("template " + file.string() + " is not valid JSON: " + e.what());
    }
    // The template is named after the file without its extension: "Shop.json" gives "Shop". The
    // constructor may still throw std::invalid_argument for valid JSON that is not an object tree.
    return std::make_shared<Template>(file.stem().string(), std::move(root));
}

namespace {
Object* Build(const Template& t, Object* parent, const Vec3* pos, const Quat* rot) {
    auto root = TemplateBuilder::BuildDetached(t.tree(), t.name().empty() ? "GameObject" : t.name(), t.name());
    // Renamed while still detached, so the activation hooks already see the final name.
    root->SetName(root->name() + "(Clone)");
    return TemplateBuilder::AttachAndActivate(std::move(root), parent, pos, rot);
}
} // namespace

Object* Instantiate(const Template& t, Object* parent) { return Build(t, parent, nullptr, nullptr); }

Object* Instantiate(const Template& t, Vec3 worldPosition, Quat rotation, Object* parent) {
    // The addresses of the by-value parameters may be passed because Build is finished with them
    // before this function returns.
    return Build(t, parent, &worldPosition, &rotation);
}

Object* Instantiate(const std::shared_ptr<Template>& t, Object* parent) {
    if (!t) throw std::invalid_argument("Instantiate: no template");
    return Instantiate(*t, parent);
}

Object* Instantiate(const Object& original, Object* parent) {
    auto copy = TemplateBuilder::CloneDetached(original);
    copy->SetName(original.name() + "(Clone)");
    return TemplateBuilder::AttachAndActivate(std::move(copy), parent, nullptr, nullptr);
}

Object* Instantiate(const Object& original, Vec3 worldPosition, Quat rotation, Object* parent) {
    auto copy = TemplateBuilder::CloneDetached(original);
    copy->SetName(original.name() + "(Clone)");
    return TemplateBuilder::AttachAndActivate(std::move(copy), parent, &worldPosition, &rotation);
}

Object* BuildFromJson(const json& node, Object* parent, const std::string& defaultName) {
    CheckNode(node, "object " + defaultName);
    // The Node is a temporary that lives until the build is done; the components keep their props
    // through shared pointers. defaultName also serves as the source in messages. Unlike
    // Instantiate, this adds no "(Clone)" to the name.
    auto root = TemplateBuilder::BuildDetached(Template::Node::Read(node), defaultName, defaultName);
    return TemplateBuilder::AttachAndActivate(std::move(root), parent, nullptr, nullptr);
}

} // namespace engine
