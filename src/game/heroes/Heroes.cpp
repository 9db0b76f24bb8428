/*
 * Opens hero creation from a button on the same object, swapping the hero screen for the creation
 * stage once the current hero's level is high enough.
 */
#include "game/heroes/Heroes.h"

#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Panels.h"
#include "game/framework/Tags.h"
#include "game/framework/UIManager.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"

using Common::SumSave;

void Heroes::OnCreated() {
    if (auto* button = GetComponent<ui::Button>()) {
        button->onClick.AddListener([this] {
            AudioManager::Play(ClipEnum::购买物品);
            OpenStage();
        });
    }
}

void Heroes::OpenStage() {
    // No current hero is refused like a low level; 39 fails, 40 passes. The message spells out 40
    // itself, so change it together with kRequiredLevel.
    if (!SumSave::crtHero || SumSave::crtHero->Lv < kRequiredLevel) {
        AlertDec::Show("开启英雄等级要求>=40级");
        return;
    }
    UIManager::I()->ToggleObjects(Tags::HeroObjects, true);
    UIManager::I()->TogglePanel(std::string(EnumName(Panels::HeroPanels)), false);
}
