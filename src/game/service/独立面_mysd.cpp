// The fate temple "mysd": a roll for silver seats the current hero on one of the zone's three
// thrones with its title; the tenth roll gives "命运之子"; a timed check takes away the titles of
// thrones that another player now holds.
#include "engine/Random.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/Condition_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/mysdVO.h"
#include "game/service/rules/FateTempleRules.h"
#include "game/service/独立面.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace fate = service::rules::fate;

namespace {

// Lets the player roll for a throne and keeps the throne titles in step with the zone's list of
// holders. The list in SumSave::mysdList links the parts: a roll changes it, the timed checkMysd
// reads it again and drops lost titles, and the page text is built from the names collected here.
// A null seat yields an empty name, so a name's position still matches its throne.
std::vector<std::string> Holders() {
    std::vector<std::string> names;
    if (SumSave::mysdList) {
        for (const auto& seat : *SumSave::mysdList) names.push_back(seat ? seat->name : std::string());
    }
    return names;
}

}  // namespace

void 独立面::SetUpMYSD() {
    mysdVO_ = returnCondition("命运神殿");
    ChildInfo = Find<ui::Text>("ChildInfo");
    childInfoTextInstance();
    RegisterMethod("checkMysd", [this] { checkMysd(); });
    // The timer finds its method by this string, so it must equal the key registered on the line
    // before.
    InvokeRepeating("checkMysd", fate::kFirstCheck, fate::kCheckPeriod);
}

void 独立面::childInfoTextInstance() {
    if (ChildInfo) ChildInfo->SetText(fate::Text(Holders()));
}

void 独立面::childInfoText() {
    称号中心::Instance().ReadUsermysd();
    childInfoTextInstance();
}

void 独立面::mysd功能逻辑() {
    AudioManager::Play(ClipEnum::购买物品);
    if (!SumSave::UserBase) return;
    if (!mysdVO_) {
        AlertDec::Show("功能暂未开放");
        return;
    }
    const int fee = mysdVO_->Silver;
    if (SumSave::UserBase->Silver < fee) {
        AlertDec::Show("元宝不足");
        return;
    }
    // The upper bound is left out, so the seat is 1, 2 or 3.
    const int seat = engine::Random::Range(1, 4);
    cloud::PlayerAction roll("命运神殿");
    roll.Save(SumSave::mysdCount).Save(SumSave::mysdList);
    const auto outcome = roll.Run([&] {
        auto& centre = 称号中心::Instance();
        SendNotification(NotiList::silverCoin, std::to_string(-fee));
        const std::string title = fate::SeatTitle(seat);
        // A throne rolled a second time must not add its title again.
        if (!称号中心::CheckTitle(title)) centre.AddMyTitle(title);
        centre.CheckMysdCount();
        // The fee and the title have already been handed on at this point. A plain return would
        // let the roll land; Refuse ends it as not landed, and the messages below are skipped.
        if (!centre.CheckMysd(seat)) cloud::PlayerAction::Refuse("功能暂未开放");
        // The comparison is "at least", so a player past the threshold who still lacks the title
        // gets it on the next roll.
        if (SumSave::mysdCount >= fate::kChildRolls && !称号中心::CheckTitle("命运之子")) centre.AddMyTitle("命运之子");
    });
    if (!outcome.Landed()) return;
    AlertDec::Show("当前摇动次数:" + std::to_string(SumSave::mysdCount));
    childInfoText();
}

void 独立面::checkMysd() {
    if (!SumSave::UserBase) return;
    auto& centre = 称号中心::Instance();
    centre.ReadUsermysd();
    if (SumSave::mysdList) {
        int place = 0;
        for (const auto& seat : *SumSave::mysdList) {
            // The place is counted before the skips, so a null seat or the player's own still uses
            // up its number. With the first seat the player's and the second someone else's, the
            // title tested is that of place 2.
            ++place;
            if (!seat || seat->uid == SumSave::UserBase->uid) continue;
            const std::string title = fate::SeatTitle(place);
            if (!称号中心::CheckTitle(title)) continue;
            centre.RemoveTitle(title);
            AlertDec::Show("命运称号已消失");
        }
    }
    childInfoTextInstance();
}
