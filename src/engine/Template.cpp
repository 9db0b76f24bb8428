#include "engine/Template.h"

#include <fstream>
#include <stdexcept>

#include "engine/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr int kMaxNesting = 16;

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
        const std::string base = where + "/" + node.value("name", std::string("?"));
        for (const json& child : node["children"]) CheckNode(child, base);
    }
}

// A component node's properties: its keys but "type".
std::shared_ptr<const json> PropsOf(const json& spec) {
    json props = spec;
    props.erase("type");
    return std::make_shared<const json>(std::move(props));
}

Vec3 ReadVec(const json& v, float fill) {
    Vec3 out{v[0].get<float>(), v[1].get<float>(), fill};
    if (v.size() > 2) out.z = v[2].get<float>();
    return out;
}

} // namespace

// Builds object trees from nodes and clones live trees; a friend of Object and Component.
class TemplateBuilder {
public:
    static std::shared_ptr<Object> NewDetached(Engine& e, std::string name) {
        return std::make_shared<Object>(Object::Private{}, e, std::move(name));
    }

    // `owner` is the template whose tree holds `node` (null for a node of no template).
    static void Apply(Object& o, const json& node, const std::string& defaultName, const std::string& source,
                      int depth, const Template* owner) {
        if (depth > kMaxNesting) throw std::invalid_argument(source + ": templates nest too deep (a cycle?)");
        bool named = false;
        if (auto nested = node.find("template"); nested != node.end()) {
            const std::string path = nested->get<std::string>();
            auto t = Resources::Load<Template>(path);
            if (!t) throw std::invalid_argument(source + ": no template at \"" + path + "\"");
            Apply(o, t->root(), t->name(), path, depth + 1, t.get());
            named = true;
        }
        if (auto n = node.find("name"); n != node.end()) {
            o.name_ = n->get<std::string>();
        } else if (!named) {
            o.name_ = defaultName;
        }
        if (auto tag = node.find("tag"); tag != node.end()) {
            o.tag_ = tag->is_string() ? Tags::Id(tag->get<std::string>()) : tag->get<int>();
        }
        if (auto a = node.find("active"); a != node.end()) o.activeSelf_ = a->get<bool>();
        if (auto p = node.find("position"); p != node.end()) o.localPosition_ = ReadVec(*p, 0.0f);
        if (auto s = node.find("scale"); s != node.end()) o.localScale_ = ReadVec(*s, 1.0f);
        if (auto comps = node.find("components"); comps != node.end()) {
            for (const json& spec : *comps) {
                const Template::ComponentSpec* read = owner != nullptr ? owner->SpecOf(spec) : nullptr;
                const std::string type = read != nullptr ? read->type : spec["type"].get<std::string>();
                if (!ComponentTypes::IsRegistered(type)) {
                    Log::Warningf("template {}: component type \"{}\" is not registered; left out", source, type);
                    continue;
                }
                std::shared_ptr<const json> props = read != nullptr ? read->props : PropsOf(spec);
                std::shared_ptr<Component> c = ComponentTypes::Create(type, *props);
                c->templateType_ = type;
                c->templateProps_ = std::move(props);
                if (spec.contains("enabled") && spec["enabled"].is_boolean()) c->enabled_ = spec["enabled"].get<bool>();
                o.Attach(std::move(c));
            }
        }
        if (auto kids = node.find("children"); kids != node.end()) {
            for (const json& childNode : *kids) {
                auto child = NewDetached(*o.engine_, "GameObject");
                Object* raw = child.get();
                o.InsertChild(std::move(child), -1);
                Apply(*raw, childNode, "GameObject", source, depth, owner);
            }
        }
    }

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
            if (c->destroyed_) continue;
            const std::string type = ComponentTypes::NameOf(*c);
            if (type.empty()) {
                Log::Warningf("Instantiate of {}: component type {} is not registered; left out", src.name_,
                              c->TypeName());
                continue;
            }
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
    static std::shared_ptr<Object> BuildDetached(const json& node, const std::string& defaultName,
                                                 const std::string& source, const Template* owner) {
        auto root = NewDetached(Engine::Current(), defaultName);
        try {
            Apply(*root, node, defaultName, source, 0, owner);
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
        Engine& e = *root->engine_;
        Object* target = parent ? parent : e.root_.get();
        Object* raw = root.get();
        target->InsertChild(std::move(root), -1);
        if (worldPosition) raw->SetPosition(*worldPosition);
        if (rotation) raw->localRotation_ = *rotation;
        if (target->destroyed_) {
            raw->MarkDestroyed();
        } else if (raw->activeSelf_ && target->activeInHierarchy_) {
            raw->PropagateActive(true);
        }
        return raw;
    }
};

Template::Template(std::string name, json root) : name_(std::move(name)), root_(std::move(root)) {
    CheckNode(root_, "template " + name_);
    ReadSpecs(root_);
}

void Template::ReadSpecs(const json& node) {
    if (auto comps = node.find("components"); comps != node.end()) {
        for (const json& spec : *comps) specs_.emplace(&spec, ComponentSpec{spec["type"].get<std::string>(), PropsOf(spec)});
    }
    if (auto kids = node.find("children"); kids != node.end()) {
        for (const json& child : *kids) ReadSpecs(child);
    }
}

const Template::ComponentSpec* Template::SpecOf(const json& componentNode) const {
    const auto found = specs_.find(&componentNode);
    return found == specs_.end() ? nullptr : &found->second;
}

std::shared_ptr<Template> Template::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    json root;
    try {
        root = json::parse(in);
    } catch (const json::parse_error& e) {
        throw std::invalid_argument("template " + file.string() + " is not valid JSON: " + e.what());
    }
    return std::make_shared<Template>(file.stem().string(), std::move(root));
}

namespace {
Object* Build(const Template& t, Object* parent, const Vec3* pos, const Quat* rot) {
    auto root = TemplateBuilder::BuildDetached(t.root(), t.name().empty() ? "GameObject" : t.name(), t.name(), &t);
    root->SetName(root->name() + "(Clone)");
    return TemplateBuilder::AttachAndActivate(std::move(root), parent, pos, rot);
}
} // namespace

Object* Instantiate(const Template& t, Object* parent) { return Build(t, parent, nullptr, nullptr); }

Object* Instantiate(const Template& t, Vec3 worldPosition, Quat rotation, Object* parent) {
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
    auto root = TemplateBuilder::BuildDetached(node, defaultName, defaultName, nullptr);
    return TemplateBuilder::AttachAndActivate(std::move(root), parent, nullptr, nullptr);
}

} // namespace engine
