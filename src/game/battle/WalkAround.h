#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/framework/BaseMono.h"
#include "ui/Sprite.h"

class PlayerMove;
namespace ui {
class Button;
class Image;
}  // namespace ui

// A panel whose one button hides it.
class welcomePanel : public engine::Component {
public:
    ui::Button* close = nullptr;

    void OnCreated() override;
    void Close();
};

// The walk-around set of a map scene's player figure. It only gathers what a walk would need:
// nothing here moves the figure, changes its picture or moves the camera.
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::Object> Player;
    engine::Ref<engine::Object> Camera;

    void OnStarted() override;
};

class PlayerAnimation : public engine::Component {
public:
    using Sprites = std::vector<ui::SpritePtr>;
    Sprites stand, north, south, west, east, northeast, northwest, southeast, southwest;
    int index = 0;
    float times = 0.0f;
    float pins = 0.15f;
    ui::Image* playerImg = nullptr;
    PlayerMove* playerMove = nullptr;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
};

class PlayerBround : public MVC::BaseMono {
public:
    void OnTouchEnter(const engine::TouchEvent&) override {}
};

class PlayerMove : public MVC::BaseMono {};
