#include "game/heroes/ScreenParts.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/framework/AudioManager.h"

namespace heroes_ui {

std::shared_ptr<engine::Template> LoadTemplate(const std::string& path, const std::string& owner) {
    if (path.empty()) return nullptr;
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) engine::Log::Error(owner + ": no template \"" + path + "\"");
    return prefab;
}

void NameByIndex(engine::Object& cell, std::size_t index) {
    std::string name = cell.name();
    constexpr std::string_view kClone = "(Clone)";
    if (name.ends_with(kClone)) name.erase(name.size() - kClone.size());
    cell.SetName(name + std::to_string(index));
}

void Clear(engine::Object* holder) {
    if (holder) holder->DestroyChildren();
}

void Click() { AudioManager::Play(ClipEnum::购买物品); }

}  // namespace heroes_ui
