/*
 * A tap passes the region number, read once from the environment at creation, to the battle
 * screen's static Enter.
 */
#include "game/maps/StageDebugEntry.h"

#include <cstdlib>
#include <string>

#include "game/framework/UIManager.h"
#include "game/maps/Panel_Battle.h"
#include "ui/Button.h"

void StageDebugEntry::OnCreated() {
    const char* setting = std::getenv("GUAJI_DEBUG_STAGE");
    // atoi gives 0 for text that is not a number, so such a setting fails the range check.
    region = setting != nullptr ? std::atoi(setting) : 0;
    if (region < 1 || region > 16) {
        object()->SetActive(false);
        return;
    }
    if (auto* button = GetComponent<ui::Button>()) button->onClick.AddListener([this] { Enter(); });
}

void StageDebugEntry::Enter() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    if (auto* screen = ui->GetPanel<Panel_Battle>()) Panel_Battle::Enter(*screen, region);
}
