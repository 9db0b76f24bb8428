/*
 * Carries out the daily sign-in for two places, the hall and the sign-in screen. SignIn refreshes
 * the clock, checks the rules, and fixes the gold, the materials and the next record before any
 * change is made. One player action then pays the rewards, takes the day and runs the new day's
 * resets. Only the hall feeds the pets and can count towards the achievement. The stored record,
 * the clock and the queued consumables are shared through SumSave.
 */
#include "game/service/DailySignIn.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/framework/AppFacade.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/AddLv.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Advertising_VO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "game/model/user_pet_vo.h"
#include "game/service/rules/SignInRules.h"

using Common::SumSave;
using MVC::NotiList;

namespace service {

namespace {

void Send(const std::string& name, const std::any& body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

// The day count of the stored sign-in date; a date that does not read counts as no sign-in yet,
// so a damaged row does not lock the player out for good.
int DaySpan(const SignInVO& record) {
    try {
        return GameControllers::SettlementTransport(record.time, 2);
    } catch (const std::invalid_argument& e) {
        engine::Log::Warningf("usersignininfo: the date \"{}\" does not read ({}); taken as no sign-in yet", record.time,
                              e.what());
        // Only an unreadable date ends here; other kinds of exception pass on to the caller.
        return -1;
    }
}

// The pets' experience and level-ups of the hall's sign-in; each pet is stored. The text lines
// go to `text`.
void FeedPets(int streakAfter, std::string& text) {
    if (!SumSave::crt_pets) return;
    const bool bigSpender = SumSave::isShen || SumSave::isXShen;
    for (const auto& pet : *SumSave::crt_pets) {
        if (!pet) continue;
        const std::string name = pet->pet_names.empty() ? std::string() : pet->pet_names.front();
        text += rules::signin::PetLine(name, streakAfter, bigSpender);
        pet->pet_exp += rules::signin::PetGain(streakAfter, bigSpender);
        // The need is looked up again after each level and the rest carries over: with 250
        // experience and needs of 100, 120 and 140, the pet gains two levels and keeps 30. A need
        // of 0 or less ends the loop.
        for (int need = AddLv::Pet_Lv(pet->pet_lv); need > 0 && pet->pet_exp >= need; need = AddLv::Pet_Lv(pet->pet_lv)) {
            pet->pet_exp -= need;
            pet->pet_lv += 1;
            text += "宠物" + name + "升级了\n";
            // Each level adds 20 unspent attribute points, so three levels in one sign-in add 60.
            if (!pet->pet_needs_state.empty()) pet->pet_needs_state[0] += 20;
        }
        if (pet->pet_needs_state.size() > 1) pet->pet_needs_state[1] = 0;
        Send(NotiList::Refresh_Pet, pet);
    }
}

// The resets of a new server day, in their order.
void ResetTheDay() {
    称号中心& centre = 称号中心::Instance();
    centre.InstanceSDsetting();
    centre.InstanceMapsetting();
    centre.ReadHeroTitles();
    if (const auto& ad = SumSave::advertising) {
        ad->advertisingCount = ad->maxCount;
        // The flag is raised just around this notification, after the count has been refilled, and
        // lowered once the send returns.
        SumSave::advertising_Reset = true;
        Send(NotiList::advertising_Update);
        SumSave::advertising_Reset = false;
    }
}

}  // namespace

SignInOutcome SignIn(SignInPlace place, bool doneHere) {
    const bool hall = place == SignInPlace::Hall;
    SignInOutcome out;
    // Shows the reason as a toast and returns the same text in the outcome, so each check can
    // leave with a single return.
    const auto refuse = [&out](std::string text) {
        cloud::ScreenCalls::Toast(text);
        out.text = std::move(text);
        return out;
    };
    if (!SumSave::UserSignIn) return refuse("获取网络失败,请重试");
    // Sent before the checks because the hour and OpenDateTime are read right after it.
    Send(NotiList::ObtianTime);
    const SignInVO& stored = *SumSave::UserSignIn;
    const int span = DaySpan(stored);
    // Without a server time the hour is -1. The rules are still asked first, so their refusal
    // takes precedence over the network message below.
    const int hour = SumSave::OpenDateTime ? SumSave::nowTime.hour : -1;
    if (std::string refusal = rules::signin::Refusal(span, doneHere, hour, hall); !refusal.empty()) return refuse(refusal);
    if (!SumSave::OpenDateTime) return refuse("获取网络失败,请重试");

    // The hall pays by the consecutive days and the screen by the received days, both taken from
    // the stored record before it advances.
    const int rewardDay = hall ? rules::signin::HallRewardDay(stored.ConsecutiveDay) : rules::signin::ScreenRewardDay(stored.ReceiveDay);
    const std::int64_t gold = rules::signin::Gold(rewardDay);
    // Drawn once, before the operation, so a retried operation pays the same materials.
    const auto materials = rules::signin::DrawMaterials(rules::signin::Draws(rewardDay), [](int n) { return engine::Random::Range(0, n); });
    // Works on a copy, so the stored record is not altered while the action is being prepared.
    auto next = std::make_shared<SignInVO>(stored);
    const auto streak = rules::signin::After(stored, span, !hall);
    next->ConsecutiveDay = streak.consecutiveDay;
    next->ReceiveDay = streak.receiveDay;
    next->time = SumSave::nowTime.DateText();
    next->UseExp = 0;

    std::string text = rules::signin::DialogHead(stored.ConsecutiveDay, gold);
    cloud::PlayerAction action("签到");
    // Registered before Run, since the body changes records such as the advertising count through
    // ResetTheDay.
    action.Save(SumSave::SDSettingList).Save(SumSave::MapSettingList).SaveRecord(SumSave::advertising);
    action.SaveRecord(SumSave::UserSignIn);
    const std::string head = text;
    const auto outcome = action.Run([&] {
        // The body may run again on a retry, so the text restarts from its head; otherwise the
        // material and pet lines would appear twice.
        text = head;
        Send(NotiList::Add_Money, static_cast<int>(gold));
        // Empties the queue first, so that the refresh below sees this draw's materials and no
        // earlier changes.
        SumSave::UserConsumables.clear();
        for (const auto& [name, count] : materials) Common::Addition::DropBag(name, count, 3, 1);
        text += rules::signin::MaterialLines(materials);
        if (!materials.empty()) Send(NotiList::RefreshConsumables);
        // Taking the day: refused as "已签到" when another client took it first.
        Send(NotiList::Read_Crate_SignIn, next);
        ResetTheDay();
        // Pets are fed by the streak after this sign-in, while the dialog head was built from the
        // streak before it.
        if (hall) FeedPets(streak.consecutiveDay, text);
    });
    // No alert is raised here; the caller gets the action's own text.
    if (!outcome.Landed()) {
        out.text = outcome.text;
        return out;
    }
    out.landed = true;
    out.text = text;
    cloud::ScreenCalls::Alert("签到成功", text);
    // Reached only after the sign-in has landed, and the order of the conditions keeps
    // Obtian_Achieve from being called for the screen or when cj is not 1.
    if (hall && SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1 &&
        Common::CrateStditems::Obtian_Achieve("我要点签到", 1)) {
        Send(NotiList::Refresh_achieve, 0);
    }
    return out;
}

}  // namespace service
