#include "game/framework/ShowPanelButton.h"

#include <stdexcept>

#include "game/framework/AlertDec.h"
#include "engine/Log.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Tags.h"
#include "game/framework/UIManager.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"

void ShowPanelButton::OnCreated() {
    btn = object()->GetComponent<ui::Button>();
    if (!btn) return;
    btn->onClick.AddListener([this] {
        AudioManager::Play(ClipEnum::购买物品);
        ShowPanel();
    });
}

void ShowPanelButton::ShowPanel() {
    if (p == Panels::PetPanels && OpenPet && !OpenPet()) {
        AlertDec::Show("功能暂时关闭");
        return;
    }
    UIManager::I()->TogglePanel(p, true);
}

void ShowStorePanelButton::OnCreated() {
    btn = object()->GetComponent<ui::Button>();
    if (btn) btn->onClick.AddListener([this] { ShowPanel(); });
}

void ShowStorePanelButton::ShowPanel() {
    Common::SumSave::StoreType = stores;
    UIManager::I()->TogglePanel(p, true);
}

void ClosePanel::OnCreated() {
    engine::Object* mask = object()->Find("Mask");
    if (!mask) throw std::runtime_error(DisplayText() + ": a closing screen needs its child \"Mask\"");
    if (auto* button = mask->GetComponent<ui::Button>()) button->onClick.AddListener([this] { Hide(); });
    engine::Object* close = object()->Find("CloseButton");
    if (!close) close = object()->Find("Content/CloseButton");
    CloseButton = close ? close->GetComponent<ui::Button>() : nullptr;
    if (CloseButton) CloseButton->onClick.AddListener([this] { Hide(); });
}

void ShowObjectButton::OnCreated() {
    auto* button = object()->GetComponent<ui::Button>();
    if (!button) return;
    button->onClick.AddListener([this] {
        AudioManager::Play(ClipEnum::购买物品);
        ShowPanel();
    });
}

void ShowObjectButton::ShowPanel() {
    engine::Object* canvas = engine::Object::FindWithTag(static_cast<int>(Tags::MainCanvas), true);
    engine::Object* screen = canvas && !target.empty() ? canvas->Find(target) : nullptr;
    if (!screen) {
        engine::Log::Warningf("{}: no screen {} under the main canvas", DisplayText(), target);
        return;
    }
    for (engine::Object* holder = screen->parent(); holder && holder != canvas; holder = holder->parent()) {
        holder->SetActive(true);
    }
    if (auto* panel = screen->GetComponent<BasePanel>()) {
        panel->Show();
    } else {
        screen->SetActive(true);
    }
}

void closeButton::OnCreated() {
    auto* button = object()->GetComponent<ui::Button>();
    if (!button) return;
    button->onClick.AddListener([this] {
        if (engine::Object* parent = object()->parent()) parent->SetActive(false);
    });
}
