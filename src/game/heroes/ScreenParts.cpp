/*
 * Helpers for screens built from templates: loading one, numbering the cells made from it,
 * colouring a row of tabs, emptying a holder and playing the click sound.
 */
#include "game/heroes/ScreenParts.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/framework/AudioManager.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace heroes_ui {

std::shared_ptr<engine::Template> LoadTemplate(const std::string& path, const std::string& owner) {
    // An empty path gives null silently; only a path that fails to load is logged.
    if (path.empty()) return nullptr;
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) engine::Log::Error(owner + ": no template \"" + path + "\"");
    return prefab;
}

void NameByIndex(engine::Object& cell, std::size_t index) {
    std::string name = cell.name();
    constexpr std::string_view kClone = "(Clone)";
    // Only a trailing suffix is cut, so "BagItem(Clone)" with index 3 becomes "BagItem3"; a second
    // call with 4 would give "BagItem34".
    if (name.ends_with(kClone)) name.erase(name.size() - kClone.size());
    cell.SetName(name + std::to_string(index));
}

void MarkTabs(engine::Object* screen, std::initializer_list<const char*> tabs, std::size_t open) {
    if (!screen) return;
    constexpr ui::Color kOpenLetters = ui::Color::FromRgb24(0x3A2608);
    constexpr ui::Color kPlainLetters = ui::Color::FromRgb24(0xFFFFFF);
    std::size_t i = 0;
    for (const char* path : tabs) {
        // The count advances before the missing-tab check, so with open 2 the third path is marked
        // even if the second is not found.
        const bool isOpen = i++ == open;
        engine::Object* tab = screen->Find(path);
        if (!tab) continue;
        if (auto* art = tab->GetComponent<ui::Image>()) art->SetSpritePath(isOpen ? "UIKit/button_yellow" : "UIKit/button_blue");
        if (engine::Object* label = tab->Find("Text")) {
            if (auto* text = label->GetComponent<ui::Text>()) text->SetColor(isOpen ? kOpenLetters : kPlainLetters);
        }
    }
}

void Clear(engine::Object* holder) {
    if (holder) holder->DestroyChildren();
}

void Click() { AudioManager::Play(ClipEnum::购买物品); }

}  // namespace heroes_ui
