/*
 * Rebuilds a shop list from the catalogue and links each row's button to a buy dialog. Rows are
 * reached through the StoreEntryView interface, so this code needs no knowledge of the shop's own
 * widgets.
 */
#include "game/battle/StoreEntryView.h"

#include <cstddef>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/AudioManager.h"
#include "game/heroes/ScreenParts.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "game/shops/rules/StoreRules.h"
#include "ui/Button.h"

using Common::SumSave;

namespace battle {

void FillStoreRows(engine::Object* container, const std::shared_ptr<engine::Template>& row, StoreEntryView* dialog) {
    // Clearing comes before the checks, so a missing template or catalogue leaves an empty list
    // and no stale rows.
    heroes_ui::Clear(container);
    if (!container || !row || !SumSave::AllStore) return;
    std::size_t index = 0;
    for (const auto& entry : *SumSave::AllStore) {
        if (!entry || !shops::rules::Listed(*entry, SumSave::StoreType)) continue;
        engine::Object* made = engine::Instantiate(*row, container);
        // The index moves on for listed entries alone, so names have no gaps.
        heroes_ui::NameByIndex(*made, index++);
        auto* view = made->GetComponent<StoreEntryView>();
        if (!view) continue;
        view->SetData(entry);
        if (ui::Button* button = view->RowButton()) {
            // The listener shares ownership of the entry but holds the dialog as a plain pointer,
            // so the dialog must outlive the rows.
            button->onClick.AddListener([dialog, entry] {
                AudioManager::Play(ClipEnum::购买物品);
                if (dialog) dialog->SetData(entry);
            });
        }
    }
}

}  // namespace battle
