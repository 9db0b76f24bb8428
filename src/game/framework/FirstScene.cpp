/*
 * Builds a scene's top-level objects from its template in two passes: all are built inactive, then
 * those meant to be active are switched on. The returned list keeps file order and includes the
 * inactive ones; a root without children gives an empty list.
 */
#include "game/framework/FirstScene.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/Template.h"

std::vector<engine::Object*> FirstScene::Load(std::string_view name) {
    const std::string path = "Scenes/" + std::string(name);
    auto scene = engine::Resources::Load<engine::Template>(path);
    if (!scene) throw std::runtime_error("no scene at \"" + path + "\"");
    const nlohmann::json& root = scene->root();
    if (!root.contains("children")) return {};

    std::vector<std::pair<engine::Object*, bool>> built;
    for (const nlohmann::json& node : root["children"]) {
        // Only a copy is forced inactive, so the loaded template stays unchanged; the file's own
        // flag, true when absent, waits for the second pass.
        nlohmann::json inactive = node;
        inactive["active"] = false;
        built.emplace_back(engine::BuildFromJson(inactive, nullptr), node.value("active", true));
    }
    std::vector<engine::Object*> objects;
    for (auto& [object, active] : built) {
        if (active) object->SetActive(true);
        objects.push_back(object);
    }
    return objects;
}
