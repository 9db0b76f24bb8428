#pragma once

#include <memory>

#include "engine/FixedStep.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace engine {
class Body;
}
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

// The escort's cart: the handle of the lane. Its value is a percentage of the stake that the
// hazards lower; its border flashes red for 0.1 s at a hit.
class trade_play_item : public MVC::BaseMono {
public:
    ui::Text* info_base = nullptr;  // "Text"
    ui::Image* selected_Border = nullptr;
    int stock = 150;
    int moeny = 0;

    static const Bindings<trade_play_item>& Children();
    void OnCreated() override;
    void OnFrame() override;
    void Show_info();
    // A new escort: the stake and a value of 180 to 299 percent.
    void Initialize(int value);
    void anto(int damage);
    void SetSelected(bool selected);

private:
    float flash_ = 0;
};

// A falling hazard: it flies down at its speed and, once past the cart's height, hits the cart
// when near enough; either way it goes back to its pool.
class trade_monster_item : public MVC::BaseMono {
public:
    ui::Text* info = nullptr;  // "Text"
    engine::Ref<trade_play_item> Terget;
    float AttackSpeed = 0;
    int damage = 0;

    static const Bindings<trade_monster_item>& Children();
    void OnCreated() override;
    void OnFrame() override;
    void antoTerget(trade_play_item& trade, float speed, int kind);
    void Retire();
};

// The escort (押镖): 10000 gold staked, a cart worth 180-299 % of it moves along a lane while
// hazards fall; after 45 s the cart's value is paid, at least 9800. One escort at a time: the
// start answers only while none runs. Leaving while one runs gives the stake back.
class Panel_Trade : public BasePanel {
public:
    engine::Object* crt_monster = nullptr;      // "trade_offect/offect_list/crt_pos/Slider/Handle Slide Area/Handle"
    engine::Object* crt_pos_monster = nullptr;  // "trade_offect/crt_pos_monster"
    ui::Button* trage_open = nullptr;           // "trade_bg/trade_open"
    engine::Object* trade_offect = nullptr;     // "trade_offect"
    trade_play_item* trade_Terget_Item = nullptr;
    ui::Text* info_time = nullptr;   // "trade_offect/info_time"
    ui::Text* info_base = nullptr;   // "trade_bg/info_base"
    ui::Button* play_left = nullptr;
    ui::Button* play_right = nullptr;
    ui::Slider* crt_pos = nullptr;     // the hazard marker
    ui::Slider* crt_player = nullptr;  // the cart's lane
    int crt_move = 1;
    int base_moeny = 10000;

    static const Bindings<Panel_Trade>& Children();
    void OnCreated() override;
    void OnFrame() override;
    void Hide() override;
    void OnAppQuit() override;
    void Open_Trage();
    void SelectPlayDirection(int direction);
    bool running() const { return running_; }
    int secondsLeft() const { return seconds_; }

private:
    bool Crate_Open_Move();
    void Crate_Trade_Monster();
    void Settle();
    // The stake back when an escort is running (closing or quitting).
    void Refund();
    void Stop();

    std::shared_ptr<engine::Template> hazardTemplate_;
    bool running_ = false;
    int seconds_ = 0;
    engine::FixedStep secondClock_;
    float hazardClock_ = 0;
    float lane_ = 0;
};
