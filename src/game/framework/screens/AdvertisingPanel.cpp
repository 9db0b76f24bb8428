/*
 * Shows the remaining video views and pays gold for a watched one. A click goes through
 * WatchAdvertising to the video service, whose callback only raises a static flag. OnFrame picks
 * the flag up and calls tapevent, which leads to RewardWatched and then tap. The flag and tapevent
 * are shared by all instances of the panel, while isSign belongs to one panel and is refreshed by
 * Show.
 */
#include "game/framework/screens/AdvertisingPanel.h"

#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ClipEnum.h"
#include "game/framework/NotiList.h"
#include "game/framework/rules/AdvertisingRules.h"
#include "game/model/Advertising_VO.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "stand_in/Advertisement.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<AdvertisingPanel>& AdvertisingPanel::Children() {
    using A = AdvertisingPanel;
    static const Bindings<A> table{
        BindInherited<A, &BasePanel::MaskBtn>(kMaskPath, &A::Hide),
        BindInherited<A, &BasePanel::closeButton>(kCloseButtonPath, &A::Hide),
        Bind<&A::CountText>(kCountTextPath),
        Bind<&A::WatchBtn>(kWatchBtnPath),
    };
    return table;
}

void AdvertisingPanel::OnCreated() {
    BindChildren(*this, Children());
    headStr = "看广告（";
    SumSave::advertising_Reset = false;
    // tapevent is static and can outlive this panel, so it holds a Ref that is tested on use
    // instead of a bare this.
    engine::Ref<AdvertisingPanel> self = this;
    tapevent = [self] {
        if (AdvertisingPanel* panel = self.get()) panel->RewardWatched();
    };
}

void AdvertisingPanel::OnStarted() {
    if (WatchBtn) WatchBtn->onClick.AddListener([this] { WatchAdvertising(); });
    if (!SumSave::advertising) SendNotification(NotiList::advertising_Read);
    WriteCount();
}

void AdvertisingPanel::OnDestroyed() { tapevent = nullptr; }

void AdvertisingPanel::Show() {
    BasePanel::Show();
    CheckisSign();
    // Without a sign-in the count text is left as it was; isSign also blocks the watch button
    // later.
    if (!isSign) return;
    if (!SumSave::advertising) SendNotification(NotiList::advertising_Read);
    WriteCount();
}

void AdvertisingPanel::WriteCount() {
    if (!CountText || !SumSave::advertising) return;
    CountText->SetText(headStr + std::to_string(SumSave::advertising->advertisingCount) + "次）");
}

void AdvertisingPanel::CheckisSign() {
    isSign = SumSave::UserSignIn && !SumSave::UserSignIn->time.empty();
    if (!isSign) AlertDec::Show("今日未签到，通过签到获取次数");
}

void AdvertisingPanel::OnFrame() {
    if (!taptapBool) return;
    // Lowered before the call, so one video leads to one reward and WatchAdvertising can start the
    // next.
    taptapBool = false;
    if (tapevent) tapevent();
}

void AdvertisingPanel::WatchAdvertising() {
    AudioManager::Play(ClipEnum::购买物品);
    if (!SumSave::advertising || SumSave::advertising->advertisingCount <= 0 || !isSign) {
        AlertDec::Show("今日剩余次数不足,通过签到获取次数!");
        return;
    }
    if (taptapBool) return;  // the last video's reward is still to come
    // The callback captures nothing, so it does not depend on this panel still existing when the
    // video ends.
    stand_in::Advertisement::ShowRewardVideo([] { taptapBool = true; });
}

void AdvertisingPanel::RewardWatched() {
    cloud::PlayerAction action("广告收益");
    // The record and the flag are handed over before Run, whose body changes both.
    action.SaveRecord(SumSave::advertising);
    action.Save(SumSave::advertising_Reset);
    action.Run([&] {
        // Tested again because the count may have changed between the click and this frame.
        if (!SumSave::advertising || SumSave::advertising->advertisingCount <= 0) return;
        // The update takes the reward from the stored count (refused when none is left there).
        SumSave::advertising_Reset = false;
        SendNotification(NotiList::advertising_Update);
        WriteCount();
        // Paid inside the same action as the used view, so the two belong to one operation.
        tap();
    });
}

void AdvertisingPanel::tap() {
    // Drawn once and kept, so the toast names the amount that was sent.
    const int gold = framework::rules::AdvertisingRules::RewardGold();
    SendNotification(NotiList::Add_Money, gold);
    AlertDec::Show("获得广告收益，金币*" + std::to_string(gold));
}
