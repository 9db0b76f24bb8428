/*
 * Hides a welcome panel on its button and collects references, pictures and frame timing for a map
 * figure. The creation hooks find components on the object itself, while the start hooks look up
 * tagged objects and load the nine picture sets.
 */
#include "game/battle/WalkAround.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "ui/Button.h"
#include "ui/Image.h"

void welcomePanel::OnCreated() {
    // A button assigned beforehand is kept; the child is looked up otherwise.
    if (close == nullptr) {
        if (engine::Object* child = object()->Find("close")) close = child->GetComponent<ui::Button>();
    }
    if (close != nullptr) close->onClick.AddListener([this] { Close(); });
}

void welcomePanel::Close() { object()->SetActive(false); }

void CameraFollow::OnStarted() {
    Player = engine::Object::FindWithTag("Player");
    Camera = engine::Object::FindWithTag("MainCamera");
}

void PlayerAnimation::OnCreated() {
    playerImg = GetComponent<ui::Image>();
    playerMove = GetComponent<PlayerMove>();
    pins = 0.15f;
}

void PlayerAnimation::OnStarted() {
    const std::pair<Sprites*, const char*> folders[] = {
        {&stand, "Player/Stand"},         {&north, "Player/north"},         {&south, "Player/south"},
        {&west, "Player/west"},           {&east, "Player/east"},           {&northeast, "Player/northeast"},
        {&northwest, "Player/northwest"}, {&southeast, "Player/southeast"}, {&southwest, "Player/southwest"}};
    for (const auto& [set, folder] : folders) {
        // Each folder has its own try, so one that fails leaves its set empty and the others still
        // load.
        try {
            const auto loaded = engine::Resources::LoadAll<ui::Sprite>(folder);
            set->assign(loaded.begin(), loaded.end());
        } catch (const std::exception&) {
            set->clear();  // a scene without the figure's pictures
        }
    }
}

void PlayerAnimation::OnFrame() {
    times += engine::Time::deltaTime();
    index += 1;
    // The timer restarts at zero and drops the excess over pins; index counts frames, not timer
    // periods.
    if (times > pins) times = 0.0f;
}
