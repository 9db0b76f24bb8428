// The daily sign-in page "qd" and the advertisement reward page "hd".
#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/Condition_VO.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "game/service/DailySignIn.h"
#include "game/service/rules/SignInRules.h"
#include "game/service/独立面.h"
#include "stand_in/Advertisement.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

// Runs two reward pages. For the sign-in, FindQD shows the hall's description, and a tap previews
// the reward and then calls the shared SignIn. For advertisements, FindHD loads the row and the
// counts and hands hdTextUpdate to the centre as its refresh, while WatchHallAdvertisement pays
// through the centre's tap.
void 独立面::FindQD() {
    QDShowText = FindBaseInfo();
    QDBaseInfo();
}

std::string 独立面::QDBaseInfo() {
    const std::string text = service::rules::signin::HallDescription();
    if (QDShowText) QDShowText->SetText(text);
    return text;
}

void 独立面::qd功能逻辑() {
    AudioManager::Play(ClipEnum::购买物品);
    SendNotification(NotiList::ObtianTime);
    // The preview is taken from the record as it stands before SignIn runs below.
    if (const auto& record = SumSave::UserSignIn; record && QDShowText) {
        QDShowText->SetText(service::rules::signin::Preview(record->ConsecutiveDay,
                                                     service::rules::signin::HallRewardDay(record->ReceiveDay)));
    }
    // The flag is cleared just for a sign-in that landed, so a failed try leaves it as it was for
    // the next tap.
    if (service::SignIn(service::SignInPlace::Hall, !Open_SignIn_State).landed) Open_SignIn_State = false;
    本项功能逻辑();
}

void 独立面::FindHD() {
    广告 = returnCondition(称号中心::kAdFree);
    称号中心& centre = 称号中心::Instance();
    // Read before the first hdTextUpdate, which takes today's remaining count from MapSettingList.
    centre.ReadUserMapSetting();
    TapBaseInfo = FindBaseInfo();
    if (engine::Object* hall = Center ? Center->parent() : nullptr) {
        if (engine::Object* button = hall->Find("Buttons/hd")) hdButton = button->GetComponent<ui::Button>();
    }
    centre.ReadOpenBool();
    // The centre is shared and can outlive this page, so its callback holds a Ref and does nothing
    // once the page is gone.
    engine::Ref<独立面> self = this;
    centre.TapTextAction = [self] {
        if (独立面* page = self.get()) page->hdTextUpdate();
    };
    hdTextUpdate();
    if (hdButton) hdButton->onPress.AddListener([this] { hdTextUpdate(); });
}

void 独立面::hdTextUpdate() {
    if (!TapBaseInfo) TapBaseInfo = FindBaseInfo();
    if (!TapBaseInfo || !广告) return;
    // Entry 1 is the number of rewards left today; a list too short to hold it shows 0.
    const int today = SumSave::MapSettingList.size() > 1 ? SumSave::MapSettingList[1] : 0;
    // Amounts are shown in units of 万, ten thousand, and integer division drops the rest: 25000
    // appears as 2.
    TapBaseInfo->SetText("我要看广告！\n我要拿金币！\n\n<color=>广告收益 " + std::to_string(广告->stone / 10000) + "~" +
                         std::to_string(广告->money / 10000) + "万金币\n\n今日剩余 " + std::to_string(today) + " / " +
                         std::to_string(广告->MaxCount) + " </color> ");
}

void 独立面::WatchHallAdvertisement() {
    AudioManager::Play(ClipEnum::购买物品);
    // A player who holds the ad-free title is paid at once; anyone else after the video.
    const auto reward = [] {
        // The block captures nothing from the page, so the video can call it even after the page
        // has closed.
        cloud::PlayerAction action("看广告");
        action.Save(SumSave::MapSettingList);
        action.Run([] { 称号中心::Instance().tap(); });
    };
    if (SumSave::isMian || 称号中心::CheckTitle(称号中心::kAdFree)) {
        reward();
        return;
    }
    stand_in::Advertisement::ShowRewardVideo(reward);
}
