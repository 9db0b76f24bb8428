/*
 * Finds screens, tagged object groups and pictures by name and keeps what it found for later
 * calls. Initialize must run once the scene exists, because screen lookups start at the main
 * canvas and the groups are filled there. Showing and hiding go through BasePanel, and the back
 * key is answered by clicking the front screen's own button. Unknown screens and groups throw,
 * while a missing picture is logged and returned as null.
 */
#include "game/framework/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "game/framework/AlertDec.h"
#include "game/framework/BasePanel.h"
#include "ui/Button.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"

using Common::SumSave;

void UIManager::Initialize() {
    mainCanvas = engine::Object::FindWithTag(static_cast<int>(Tags::MainCanvas));
    panels.clear();
    objects.clear();
    for (Tags tag : kAllTags) {
        // Creates the group even when no object carries the tag, so ToggleObjects accepts every
        // known tag after this.
        std::vector<engine::Ref<engine::Object>>& group = objects[std::string(EnumName(tag))];
        for (engine::Object* o : engine::Object::FindObjectsWithTag(static_cast<int>(tag))) group.emplace_back(o);
    }
}

engine::Object* UIManager::PanelObject(const std::string& name) {
    if (auto it = panels.find(name); it != panels.end()) {
        // A remembered screen may have been destroyed since; its reference then yields null and
        // the canvas is searched again.
        if (engine::Object* cached = it->second.get()) return cached;
    }
    engine::Object* canvas = mainCanvas.get();
    engine::Object* panel = canvas ? canvas->Find(name) : nullptr;
    if (!panel) throw std::invalid_argument("no screen \"" + name + "\" under the main canvas");
    panels[name] = panel;
    return panel;
}

void UIManager::TogglePanel(const std::string& name, bool active) {
    BasePanel* panel = GetPanel<BasePanel>(name);
    if (!panel) throw std::invalid_argument("the object \"" + name + "\" is no screen");
    if (active) {
        panel->Show();
    } else {
        panel->Hide();
    }
}

void UIManager::TogglePanel(Panels p, bool active) {
    // The bag and house lists are sorted in place, highest quality first, on hiding as well as on
    // showing. Items of equal quality may change places, because std::sort does not keep their
    // order. The entries must not be null.
    if (p == Panels::BagPanels) {
        const auto byQuality = [](const std::shared_ptr<Bag_Base_VO>& a, const std::shared_ptr<Bag_Base_VO>& b) {
            return a->quality > b->quality;
        };
        if (SumSave::CrtAllBag) std::sort(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(), byQuality);
        if (SumSave::CrtAllHouse) std::sort(SumSave::CrtAllHouse->begin(), SumSave::CrtAllHouse->end(), byQuality);
    }
    TogglePanel(std::string(EnumName(p)), active);
}

void UIManager::ToggleObjects(const std::string& tag, bool active) {
    auto it = objects.find(tag);
    if (it == objects.end()) throw std::invalid_argument("no object group tagged \"" + tag + "\"");
    for (const auto& ref : it->second) {
        // Objects destroyed since Initialize are passed over, and objects created later are not in
        // the group.
        if (engine::Object* o = ref.get()) o->SetActive(active);
    }
}

void UIManager::ToggleObjects(Tags tag, bool active) { ToggleObjects(std::string(EnumName(tag)), active); }

const std::vector<ui::SpritePtr>& UIManager::Atlas(const std::string& atlasPath) {
    auto it = atlasDic.find(atlasPath);
    // The folder is read only on the first request; later calls get the stored list.
    if (it == atlasDic.end()) it = atlasDic.emplace(atlasPath, ui::Sprites::LoadAll(atlasPath)).first;
    return it->second;
}

ui::SpritePtr UIManager::FindInAtlas(const std::vector<ui::SpritePtr>& atlas, const std::string& name) {
    // The cache is keyed by the bare name and shared with GetAtlasSprite, so a picture already
    // found under this name is returned without looking at the given atlas.
    if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    for (const ui::SpritePtr& sprite : atlas) {
        if (sprite && sprite->name() == name) {
            sprites[name] = sprite;
            return sprite;
        }
    }
    return nullptr;
}

ui::SpritePtr UIManager::GetSpriteFromAtlas(const std::vector<ui::SpritePtr>& atlas, const std::string& name) {
    ui::SpritePtr sprite = FindInAtlas(atlas, name);
    if (!sprite) engine::Log::Error("图片名: " + name + "在图集中找不到!");
    return sprite;
}

ui::SpritePtr UIManager::GetAtlasSprite(const std::string& atlasPath, const std::string& name) {
    if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    // Looked up by its path, not by reading the whole folder: the picture source gives the file of
    // that name in the folder when there is one, else (for pictures named after stored data, item
    // and monster names, which have no file of their own) the placeholder it draws.
    if (ui::SpritePtr sprite = name.empty() ? nullptr : ui::Sprites::Find(atlasPath, name)) {
        sprites[name] = sprite;
        return sprite;
    }
    engine::Log::Error("图片名: " + name + "在图集中找不到!");
    return nullptr;
}

ui::SpritePtr UIManager::GetEquipSprite(const std::string& Path, const std::string& name) {
    return GetAtlasSprite(Path, name);
}

ui::SpritePtr UIManager::GetEquipSprite(const std::string& name) { return GetAtlasSprite("icon/", name); }

ui::SpritePtr UIManager::GetEquipSprite(const std::string& Path, int /*Quality*/) { return GetAtlasSprite(Path, ""); }

namespace {

// The first active button of that name below `root`, nearest first.
ui::Button* ActiveButtonNamed(engine::Object& root, std::string_view name) {
    std::vector<engine::Object*> level{&root};
    while (!level.empty()) {
        std::vector<engine::Object*> next;
        for (engine::Object* o : level) {
            for (engine::Object* child : o->Children()) {
                // An inactive child is skipped together with everything below it.
                if (!child->activeSelf()) continue;
                if (child->name() == name) {
                    if (auto* button = child->GetComponent<ui::Button>(); button != nullptr && button->interactable()) {
                        return button;
                    }
                }
                // Also reached by a child with the right name but no usable button, so its own
                // children are still searched.
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

void UIManager::OnFrame() {
    if (engine().backPressed()) CloseScreenInFront();
}

void UIManager::CloseScreenInFront() {
    engine::Object* canvas = mainCanvas.get();
    if (canvas == nullptr) return;
    const auto& children = canvas->Children();
    // Runs from the last child to the first and takes the first active screen it meets as the one
    // in front.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Object* screen = *it;
        if (!screen->activeSelf() || screen->GetComponent<BasePanel>() == nullptr) continue;
        if (screen->GetComponent<AlertDec>() != nullptr) continue;  // the toasts are no screen
        // A "CloseButton" at any depth is preferred; "NoButton" is tried only when no usable one
        // is found.
        for (std::string_view name : {"CloseButton", "NoButton"}) {
            if (ui::Button* button = ActiveButtonNamed(*screen, name)) {
                button->Click();
                // Leaves right after the click, so one key press closes one screen at most and the
                // loop does not go on over children that the click may have changed.
                return;
            }
        }
        return;  // the screen in front has no way back of its own: it stays
    }
}
