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

void Clear(engine::Object* holder) {
    if (holder) holder->DestroyChildren();
}

void Click() { AudioManager::Play(ClipEnum::购买物品); }

}  // namespace heroes_ui
