/*
 * Shows three day buttons, pays the gift of a pressed day and cycles two pictures. A press goes
 * through SendAward, which asks the claim rule and, when granted, stores the new stage and date
 * and calls Grant inside one PlayerAction. The record shared through SumSave holds the claimed
 * stage, which Show reads to set the buttons. OnFrame runs apart from this on its own timer.
 */
#include "game/shops/ThreedayLuxuryGift.h"

#include <optional>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Engine.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/SumSave.h"
#include "game/model/ThreeDayLuxuryGIftVO.h"
#include "game/shops/rules/WelfareRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<ThreedayLuxuryGift>& ThreedayLuxuryGift::Children() {
    using G = ThreedayLuxuryGift;
    static const Bindings<G> table{
        OnClick<G>("Content/CloseButton", [](G& g) { g.Hide(); }),
        OnClick<G>("Content/Day1/Gift", [](G& g) { g.SendAward(1); }, framework::Click),
        OnClick<G>("Content/Day2/Gift", [](G& g) { g.SendAward(2); }, framework::Click),
        OnClick<G>("Content/Day3/Gift", [](G& g) { g.SendAward(3); }, framework::Click),
        Bind<&G::weaponIcon>("Content/weaponIcon"),
        Bind<&G::animalIcon>("Content/animalIcon"),
    };
    return table;
}

const engine::Properties<ThreedayLuxuryGift>& ThreedayLuxuryGift::TemplateProperties() {
    static const engine::Properties<ThreedayLuxuryGift> table{engine::Field<&ThreedayLuxuryGift::pins>("pins")};
    return table;
}

void ThreedayLuxuryGift::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // The day counts from 1 in the object path and from 0 in Gifts: day 3 is found at
    // Content/Day3/Gift and stored in Gifts[2]. A missing object leaves null there, which
    // TransButton skips.
    for (int day = 1; day <= 3; ++day) {
        engine::Object* gift = object()->Find("Content/Day" + std::to_string(day) + "/Gift");
        Gifts[static_cast<std::size_t>(day - 1)] = gift ? gift->GetComponent<ui::Button>() : nullptr;
    }
    WeaponIndex = AnimalIndex = 0;
    WeaponSprites = ui::Sprites::LoadAll(kWeaponSprites);
    AnimalSprites = ui::Sprites::LoadAll(kAnimalSprites);
    if (!SumSave::ThreeDayLuxuryGIftData) SendNotification(NotiList::TreeDayGitf_Read);
}

void ThreedayLuxuryGift::Show() {
    BasePanel::Show();
    const int stage = SumSave::ThreeDayLuxuryGIftData ? SumSave::ThreeDayLuxuryGIftData->Stage : 0;
    // Stage counts the days already claimed. With Stage 1, slot 0 fails 0 >= 1 and reads as
    // claimed, while slots 1 and 2 stay pressable. Whether a pressable day is due yet is decided
    // in SendAward.
    for (std::size_t i = 0; i < Gifts.size(); ++i) TransButton(Gifts[i], static_cast<int>(i) >= stage);
}

void ThreedayLuxuryGift::TransButton(ui::Button* button, bool active) {
    if (!button) return;
    button->SetInteractable(active);
    if (engine::Object* label = button->object()->Find("Text (Legacy)")) {
        if (auto* text = label->GetComponent<ui::Text>()) text->SetText(active ? "领取" : "已领取");
    }
}

void ThreedayLuxuryGift::OnFrame() {
    times += engine::Time::deltaTime();
    // With pins at 1 and frames of 0.4 seconds, the sum reaches 1.2 on the third frame and the
    // pictures step. The reset drops the extra 0.2, so the real interval is a little longer than
    // pins.
    if (times <= pins) return;
    times = 0;
    if (!WeaponSprites.empty()) {
        // The emptiness test above keeps this modulo from dividing by zero. The index moves before
        // it is used, so the first step shows sprite 1 when the set has more than one.
        WeaponIndex = (WeaponIndex + 1) % WeaponSprites.size();
        if (weaponIcon) weaponIcon->SetSprite(WeaponSprites[WeaponIndex]);
    }
    if (!AnimalSprites.empty()) {
        AnimalIndex = (AnimalIndex + 1) % AnimalSprites.size();
        if (animalIcon) animalIcon->SetSprite(AnimalSprites[AnimalIndex]);
    }
}

void ThreedayLuxuryGift::SendAward(int index) {
    const auto& record = SumSave::ThreeDayLuxuryGIftData;
    if (!record || index < 1 || index > 3) return;
    // While OpenDateTime is not set, the rule gets no date at all instead of whatever nowTime
    // holds.
    const std::optional<engine::DateTime> now = SumSave::OpenDateTime ? std::optional(SumSave::nowTime) : std::nullopt;
    const auto claim = shops::rules::ThreeDayClaim(record->Stage, record->LastTime, now, index);
    if (claim != shops::rules::DayClaim::Granted) {
        AlertDec::Show(std::string(shops::rules::ThreeDayRefusal(claim)));
        return;
    }
    // The claim and the day's reward land together, or neither does.
    cloud::PlayerAction action("三日豪礼");
    action.SaveRecord(record);
    const bool landed = action.Run([&] {
        record->Stage = index;
        record->LastTime = SumSave::nowTime.ToString();
        SendNotification(NotiList::TreeDayGitf_Update);
        Grant(index);
    }).Landed();
    // The button changes only once the action has landed, so after a failed one it stays pressable
    // for another try.
    if (landed) TransButton(Gifts[static_cast<std::size_t>(index - 1)], false);
}

// Runs inside SendAward's action, which has already limited index to 1 to 3.
void ThreedayLuxuryGift::Grant(int index) {
    switch (index) {
        case 1:
            SendNotification(NotiList::CrateEquip, Common::CrateStditems::CrateStditem("神环剑", 7, false, 0, false));
            AlertDec::Show("获得:\n 神环剑*1");
            break;
        case 2:
            SendNotification(NotiList::Crate_AnimalRings_Setting,
                             Common::CrateStditems::CrateZodiac(engine::Random::Range(1, 13), 2, 1));
            AlertDec::Show("获得:百年魂环*1\n");
            break;
        case 3:
            // The first cumulative-recharge reward, raising the VIP level to at least 1: a player
            // who bought level 1 already still gets the day's reward.
            SendNotification(NotiList::ActivityReceiveEquity, 1);
            break;
        default: break;
    }
}
