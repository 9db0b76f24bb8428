/*
 * Carries out the shared steps of building a screen: loading a template, numbering cells,
 * colouring tabs and filling the shop list. FillStoreRows ties them together, as it clears the
 * container, makes and names a row per listed entry and joins its button to the dialog. Null
 * screens, holders and widgets are passed over, so a partly built screen still draws what it has.
 */
#include "game/framework/screens/ScreenParts.h"

#include <cstddef>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/framework/AudioManager.h"
#include "game/framework/screens/StoreEntryView.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "game/shops/rules/StoreRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;

namespace framework {

std::shared_ptr<engine::Template> LoadTemplate(const std::string& path, const std::string& owner) {
    // An empty path gives null without an error line; a named path that fails to load is reported.
    if (path.empty()) return nullptr;
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) engine::Log::Error(owner + ": no template \"" + path + "\"");
    return prefab;
}

void NameByIndex(engine::Object& cell, std::size_t index) {
    std::string name = cell.name();
    constexpr std::string_view kClone = "(Clone)";
    // Just a trailing "(Clone)" is cut: with index 3, "BagItem(Clone)" becomes "BagItem3". A
    // second call would append again and give "BagItem33", so name each cell once.
    if (name.ends_with(kClone)) name.erase(name.size() - kClone.size());
    cell.SetName(name + std::to_string(index));
}

void MarkTabs(engine::Object* screen, std::initializer_list<const char*> tabs, std::size_t open) {
    if (!screen) return;
    constexpr ui::Color kOpenLetters = ui::Color::FromRgb24(0x3A2608);
    constexpr ui::Color kPlainLetters = ui::Color::FromRgb24(0xFFFFFF);
    std::size_t i = 0;
    for (const char* path : tabs) {
        // i advances before the null check, so a tab missing from the screen does not shift the
        // marks of the later ones.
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

void FillStoreRows(engine::Object* container, const std::shared_ptr<engine::Template>& row, StoreEntryView* dialog) {
    // Cleared before the checks below, so a missing template or catalogue leaves an empty list and
    // no stale rows.
    Clear(container);
    if (!container || !row || !SumSave::AllStore) return;
    std::size_t index = 0;
    for (const auto& entry : *SumSave::AllStore) {
        if (!entry || !shops::rules::Listed(*entry, SumSave::StoreType)) continue;
        engine::Object* made = engine::Instantiate(*row, container);
        // index counts the rows made, so entries that are skipped leave no gap in the names.
        NameByIndex(*made, index++);
        auto* view = made->GetComponent<StoreEntryView>();
        if (!view) continue;
        view->SetData(entry);
        if (ui::Button* button = view->RowButton()) {
            // The entry is captured by copy because the press comes after the loop has ended;
            // dialog is a plain pointer and must outlive the rows.
            button->onClick.AddListener([dialog, entry] {
                AudioManager::Play(ClipEnum::购买物品);
                if (dialog) dialog->SetData(entry);
            });
        }
    }
}


}  // namespace framework
