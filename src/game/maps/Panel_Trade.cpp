/*
 * Plays a timed escort: the player stakes gold, steers a cart between lanes past falling hazards,
 * and is paid by the stock left at the end. Open_Trage checks the purse and Crate_Open_Move takes
 * the stake; from then on OnFrame moves the cart, counts the seconds and sends hazards. Each
 * hazard tracks the cart itself, takes stock from it on a hit and returns to a shared pool.
 * running_ marks a stake that is still out, and it is closed either by Settle when time is up or
 * by Refund when the screen is left.
 */
#include "game/maps/Panel_Trade.h"

#include "engine/FixedStep.h"
#include "engine/Body.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/Purse.h"
#include "game/maps/rules/TradeRules.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = maps::rules;

namespace {

constexpr ui::Color kBorder = ui::Color::FromRgba8(255, 235, 4);
constexpr ui::Color kHit = ui::Color::FromRgba8(255, 0, 0);
// Hazards are taken from and returned to the pool under this one key; the two must match for
// retired hazards to be used again.
const char* const kHazardPool = "trade_monster";

// Makes the manager on first use. The final dereference counts on the new component having
// registered itself as instance by the time AddComponent returns.
ObjectPoolManager& Pools() {
    if (ObjectPoolManager::instance.get() == nullptr) {
        engine::Object::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
    }
    return *ObjectPoolManager::instance.get();
}

}  // namespace

// ---- the cart

const Bindings<trade_play_item>& trade_play_item::Children() {
    static const Bindings<trade_play_item> table{Bind<&trade_play_item::info_base>("Text")};
    return table;
}

void trade_play_item::OnCreated() {
    BindChildren(*this, Children());
    // The border is the image on the cart's own object, not a child, so it is not part of the
    // bindings.
    selected_Border = GetComponent<ui::Image>();
    SetSelected(false);
}

void trade_play_item::OnFrame() {
    if (flash_ <= 0) return;
    flash_ -= engine::Time::deltaTime();
    // Counts down the red flash set by anto; at its end the value is put to exactly 0, so later
    // frames leave at the first test.
    if (!engine::Remains(flash_)) {
        flash_ = 0;
        SetSelected(false);
    }
}

void trade_play_item::Show_info() {
    if (info_base != nullptr) info_base->SetText(rules::CartText(moeny, stock));
}

void trade_play_item::Initialize(int value) {
    moeny = value;
    stock = engine::Random::Range(180, 300);
    // Ends a flash left from the previous escort, which would otherwise carry over to the new
    // cart.
    flash_ = 0;
    SetSelected(false);
    Show_info();
}

void trade_play_item::anto(int damage) {
    SetSelected(true);
    stock -= damage;
    Show_info();
    // Set, not added, so a second hit during a flash restarts the 0.1 seconds instead of
    // prolonging them.
    flash_ = 0.1f;
}

void trade_play_item::SetSelected(bool selected) {
    if (selected_Border != nullptr) selected_Border->SetColor(selected ? kHit : kBorder);
}

// ---- a hazard

const Bindings<trade_monster_item>& trade_monster_item::Children() {
    static const Bindings<trade_monster_item> table{Bind<&trade_monster_item::info>("Text")};
    return table;
}

void trade_monster_item::OnCreated() { BindChildren(*this, Children()); }

void trade_monster_item::antoTerget(trade_play_item& trade, float speed, int kind) {
    Terget = &trade;
    AttackSpeed = speed;
    // Damage and label both come from the same kind, so the text on a hazard matches what it does.
    damage = rules::HazardDamage(kind);
    if (info != nullptr) info->SetText(rules::HazardText(kind));
    auto* body = GetComponent<engine::Body>();
    // A hazard that comes back from the pool still has its body, so one is added only if none is
    // found.
    if (body == nullptr) body = object()->AddComponent<engine::Body3D>();
    // Down the canvas, which grows downwards.
    body->SetVelocity({0.0f, speed, 0.0f});
}

void trade_monster_item::OnFrame() {
    trade_play_item* cart = Terget.get();
    // Retire clears the target, so a hazard resting in the pool does nothing here, and neither
    // does one whose cart is gone.
    if (cart == nullptr) return;
    const engine::Vec3 c = cart->object()->position();
    const engine::Vec3 h = object()->position();
    // Nothing is decided until the hazard has passed the cart's height. It is then tested once and
    // retired whether it hit or missed, so one hazard costs the cart stock at most once.
    if (!rules::HazardPassed(c.y, h.y)) return;
    if (rules::HazardHits(c.x, c.y, h.x, h.y)) cart->anto(damage);
    Retire();
}

void trade_monster_item::Retire() {
    Terget = nullptr;
    // The body stays with the pooled object, so its speed is cleared here and set afresh by
    // antoTerget.
    if (auto* body = GetComponent<engine::Body>()) body->SetVelocity({});
    Pools().PushObjectToPool(kHazardPool, object());
}

// ---- the screen

const Bindings<Panel_Trade>& Panel_Trade::Children() {
    using T = Panel_Trade;
    static const Bindings<Panel_Trade> table{
        Bind<&T::crt_monster>("trade_offect/offect_list/crt_pos/Slider/Handle Slide Area/Handle"),
        Bind<&T::crt_pos_monster>("trade_offect/crt_pos_monster"),
        Bind<&T::trage_open>("trade_bg/trade_open", &T::Open_Trage),
        Bind<&T::trade_offect>("trade_offect"),
        Bind<&T::trade_Terget_Item>("trade_offect/offect_list/Slider/Handle Slide Area/Handle/trade_terget_item"),
        Bind<&T::info_time>("trade_offect/info_time"),
        Bind<&T::info_base>("trade_bg/info_base"),
        Bind<&T::play_left>("trade_offect/offect_list/btn_list/left", [](T& s) { s.SelectPlayDirection(-1); }),
        Bind<&T::play_right>("trade_offect/offect_list/btn_list/right", [](T& s) { s.SelectPlayDirection(1); }),
        Bind<&T::crt_pos>("trade_offect/offect_list/crt_pos/Slider"),
        Bind<&T::crt_player>("trade_offect/offect_list/Slider"),
    };
    return table;
}

void Panel_Trade::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    hazardTemplate_ = engine::Resources::Load<engine::Template>("PanelPrefab/Item/trade_monster_item");
    // Without the template an escort can still run, but Crate_Trade_Monster returns early and no
    // hazards come.
    if (!hazardTemplate_) engine::Log::Error("Panel_Trade: no template \"PanelPrefab/Item/trade_monster_item\"");
    if (trade_offect != nullptr) trade_offect->SetActive(false);
}

// Keeps only the side. OnFrame passes it to LaneStep on every frame, so one press holds until the
// other button is used.
void Panel_Trade::SelectPlayDirection(int direction) { crt_move = direction < 0 ? -1 : 1; }

void Panel_Trade::Open_Trage() {
    // One escort at a time: a second press while the cart is on the road stakes nothing.
    if (running_) return;
    if (!SumSave::UserBase || SumSave::UserBase->Money < base_moeny) {
        AlertDec::Show("金币不足");
        return;
    }
    if (trade_offect != nullptr) trade_offect->SetActive(true);
    if (!Crate_Open_Move() && trade_offect != nullptr) trade_offect->SetActive(false);
}

bool Panel_Trade::Crate_Open_Move() {
    // Checks the purse again along with the cart, so the method holds its own conditions whoever
    // calls it.
    if (!SumSave::UserBase || SumSave::UserBase->Money < base_moeny || trade_Terget_Item == nullptr) return false;
    // The cart starts in the middle of its slider; a slider with a maximum of 10 puts it at 5.
    lane_ = crt_player != nullptr ? crt_player->maxValue() / 2 : 0;
    if (crt_player != nullptr) crt_player->SetValueWithoutNotify(lane_);
    trade_Terget_Item->Initialize(base_moeny);
    // The stake did not land (the write failed and was reported): no escort.
    if (!framework::ChargeGold(*this, base_moeny)) return false;
    // Set only after the stake is taken, with no way to fail in between. From here the escort must
    // end in Settle or Refund, the two places that send gold back.
    running_ = true;
    if (trage_open != nullptr) trage_open->SetInteractable(false);
    seconds_ = rules::kTradeSeconds;
    secondClock_.Reset();
    // Starts with a full period because the first hazard is made directly below.
    hazardClock_ = rules::kHazardPeriod;
    if (info_time != nullptr) info_time->SetText(rules::TradeTimeText(seconds_));
    AlertDec::Show(rules::TradeStartToast());
    Crate_Trade_Monster();  // the first hazard at once
    return true;
}

void Panel_Trade::OnFrame() {
    if (!running_) return;
    const float dt = engine::Time::deltaTime();
    if (crt_player != nullptr) {
        lane_ = rules::LaneStep(lane_, crt_player->maxValue(), crt_move);
        crt_player->SetValueWithoutNotify(lane_);
    }
    // The countdown first: the frame the time is up settles, and no hazard comes with it.
    secondClock_.Add(dt);
    // Takes at most one second per frame, so the countdown drops by no more than one at a time
    // even after a long frame.
    if (secondClock_.Take(1.0f)) {
        --seconds_;
        if (seconds_ <= 0) {
            Settle();
            return;
        }
        if (info_time != nullptr) info_time->SetText(rules::TradeTimeText(seconds_));
    }
    hazardClock_ -= dt;
    if (!engine::Remains(hazardClock_)) {
        // Adds the period instead of setting it, so an overshoot is kept: a clock at -0.02
        // restarts 0.02 short of a full period, and the hazards do not drift later.
        hazardClock_ += rules::kHazardPeriod;
        Crate_Trade_Monster();
    }
}

void Panel_Trade::Crate_Trade_Monster() {
    if (!hazardTemplate_ || crt_monster == nullptr || crt_pos_monster == nullptr || trade_Terget_Item == nullptr) return;
    const int r = engine::Random::Range(0, 100);
    if (crt_pos != nullptr) {
        // About half of the hazards are aimed at the cart's present lane and the rest fall
        // anywhere. lane_ is a value of the cart's slider, so aiming relies on both sliders
        // sharing one range.
        const float at = r < 50 ? lane_ : engine::Random::Range(0.0f, crt_pos->maxValue());
        // Moving this slider moves its handle, which is crt_monster, and the handle's position is
        // where the hazard appears. The value must therefore be set before the pool is asked for
        // an object.
        crt_pos->SetValueWithoutNotify(at);
    }
    engine::Object* made = Pools().GetObjectFormPool(kHazardPool, *hazardTemplate_, crt_monster->position(), {},
                                                     crt_pos_monster);
    auto* hazard = made != nullptr ? made->GetComponent<trade_monster_item>() : nullptr;
    if (hazard == nullptr) return;
    const float speed = static_cast<float>(engine::Random::Range(200, 400));
    hazard->antoTerget(*trade_Terget_Item, speed, engine::Random::Range(1, 6));
}

void Panel_Trade::Stop() {
    running_ = false;
    if (trage_open != nullptr) trage_open->SetInteractable(true);
    if (crt_pos_monster != nullptr) {
        for (int i = 0; i < crt_pos_monster->childCount(); ++i) {
            engine::Object* child = crt_pos_monster->GetChild(i);
            auto* hazard = child->GetComponent<trade_monster_item>();
            // Inactive children are passed over, so a hazard already handed back is not pushed
            // into the pool a second time.
            if (hazard != nullptr && child->activeSelf()) hazard->Retire();
        }
    }
    if (trade_offect != nullptr) trade_offect->SetActive(false);
}

void Panel_Trade::Settle() {
    // Stop leaves the cart's stake and stock as they are, so the payout can still be worked out
    // after it. The cart is not null here, because running_ is set only once Crate_Open_Move has
    // found it.
    Stop();
    const int payout = rules::TradePayout(trade_Terget_Item->moeny, trade_Terget_Item->stock);
    Alert::Show("押镖", rules::TradeEndText(payout));
    SendNotification(NotiList::Add_Money, payout);
}

void Panel_Trade::Refund() {
    // Stop clears running_ before the gold is sent, so closing the screen and then quitting
    // returns one stake only. After Settle there is nothing left to return.
    if (!running_) return;
    // Leaving cancels the escort: the stake comes back rather than being lost.
    Stop();
    SendNotification(NotiList::Add_Money, base_moeny);
    AlertDec::Show(rules::TradeRefundToast());
}

void Panel_Trade::Hide() {
    Refund();
    BasePanel::Hide();
}

// Quitting the game while the cart runs leaves the screen as closing it would.
void Panel_Trade::OnAppQuit() { Refund(); }
