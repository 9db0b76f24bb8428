/*
 * Numbers the day items, shows which are claimed and pays out a day's reward. The panel's Init
 * hands each item its day, and the item compares it with the progress in the shared
 * SevenDaySignVO_User record. A press runs SendAward, which checks the claim, advances the record
 * and then calls Grant. The items need that record to tell claimed days apart, so OnCreated
 * requests it when it is missing.
 */
#include "game/shops/SevenDaySignWideget.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/rules/GreenhandGuideRules.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/Gem_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/UserPetVO.h"
#include "game/shops/rules/WelfareRules.h"
#include "ui/Button.h"

using Common::SumSave;
using MVC::NotiList;

const Bindings<SevenDaySignItem>& SevenDaySignItem::Children() {
    static const Bindings<SevenDaySignItem> table{
        Bind<&SevenDaySignItem::awardBtn>("AwardButton", &SevenDaySignItem::SendAward),
        Bind<&SevenDaySignItem::alreadyAward>("AlreadyAward"),
    };
    return table;
}

// Progress counts the claimed days in order: at 3, days 1 to 3 take the claimed look and day 4
// onwards show a button. Later days can be pressed as well; it is SendAward that turns them down.
// Without a record each day looks unclaimed. Both outcomes set the mark and the button, so the
// call can be repeated.
void SevenDaySignItem::Init(int day) {
    BindOnce();
    index = day;
    const auto& record = SumSave::SevenDaySignVO_User;
    if (record && record->progress >= day) {
        CloseButton();
        return;
    }
    if (alreadyAward) alreadyAward->SetActive(false);
    if (awardBtn) {
        awardBtn->object()->SetActive(true);
        awardBtn->SetInteractable(true);
    }
}

void SevenDaySignItem::CloseButton() {
    if (alreadyAward) alreadyAward->SetActive(true);
    if (awardBtn) {
        awardBtn->SetInteractable(false);
        awardBtn->object()->SetActive(false);
    }
}

void SevenDaySignItem::SendAward() {
    cloud::PlayerAction action("七天签到");
    action.SaveRecord(SumSave::SevenDaySignVO_User);
    action.Run([&] {
        framework::Click();
        const auto& record = SumSave::SevenDaySignVO_User;
        if (!record) return;
        // Without OpenDateTime the rule receives an empty date instead of whatever nowTime holds.
        const std::optional<engine::DateTime> now = SumSave::OpenDateTime ? std::optional(SumSave::nowTime) : std::nullopt;
        const auto claim = shops::rules::SevenDayClaim(record->progress, record->lastTime, now, index);
        if (claim != shops::rules::DayClaim::Granted) {
            AlertDec::Show(std::string(shops::rules::SevenDayRefusal(claim)));
            return;
        }
        // The claim is stored before the grants: a claim that reaches the row is never paid twice.
        record->progress += 1;
        record->lastTime = SumSave::nowTime.ToString();
        SendNotification(NotiList::SevenDaySign_Updata);
        Grant(index);
        SendNotification(NotiList::RefreshConsumables);
        CloseButton();
    });
}

// The parts of a reward are independent, so one day can hand out several; a zero or false field
// skips its part. The toast is shown at the end in each case.
void SevenDaySignItem::Grant(int day) {
    const auto& reward = shops::rules::SevenDayRewardOf(day);
    if (reward.expBalls > 0) Common::Addition::DropBag("经验球", reward.expBalls, 3, 1);
    if (reward.gold > 0) SendNotification(NotiList::Add_Money, reward.gold);
    if (reward.gemKind > 0) SendGem(reward.gemKind, 1);
    if (reward.soulRing) SendNotification(NotiList::Crate_AnimalRings_Setting, Common::CrateStditems::CrateZodiac(2, 3, 2));
    if (reward.pet) {
        auto pet = std::make_shared<UserPetVO>();
        pet->type = 4;
        pet->IsSelect = 0;
        pet->Lv = 1;
        pet->SkillLv = 1;
        SendNotification(NotiList::CratePet, pet);
    }
    if (reward.treasure) {
        // Without a current hero the treasure is chosen as for type 1.
        const int heroClass = SumSave::crtHero ? SumSave::crtHero->Type : 1;
        auto treasure = Common::CrateStditems::CrateExtract(std::string(shops::rules::SevenDayTreasure(heroClass)));
        if (treasure) {
            // The level is set before the treasure is stored and sent, since the local list and
            // the notification share the same object.
            treasure->lv = 4;
            if (!SumSave::CrtAllExtracts) SumSave::CrtAllExtracts.emplace();
            SumSave::CrtAllExtracts->push_back(treasure);
            SendNotification(NotiList::CrateExtract, SumSave::List<UserExtractVO>{treasure});
        }
    }
    if (reward.silver > 0) SendNotification(NotiList::silverCoin, reward.silver);
    AlertDec::Show(std::string(reward.toast));
}

// Each gem gets a uid of its own, while both owner fields carry the account's uid. All gems of a
// call leave in a single notification.
void SevenDaySignItem::SendGem(int type, int count) {
    const std::string uid = SumSave::AccountUid();
    std::vector<std::shared_ptr<Gem_VO>> gems;
    for (int i = 0; i < count; ++i) {
        auto gem = std::make_shared<Gem_VO>();
        gem->useruid = uid;
        gem->herouid = uid;
        gem->uid = engine::Guid::NewText();
        gem->index = 0;
        gem->pos = 1;
        gem->type = type;
        gem->name = framework::rules::GreenhandGuideRules::GemName(type);
        gem->lv = 1;
        gem->exp = 1;
        gems.push_back(gem);
    }
    SendNotification(NotiList::Crate_Gems, gems);
}

const Bindings<SevenDaySignWideget>& SevenDaySignWideget::Children() {
    static const Bindings<SevenDaySignWideget> table{Bind<&SevenDaySignWideget::container>("container")};
    return table;
}

void SevenDaySignWideget::OnCreated() {
    BindChildren(*this, Children());
    if (!SumSave::SevenDaySignVO_User) SendNotification(NotiList::SevenDaySign_Read);
}

// Init may run both here and in Show; it restarts the numbering at 1 and only redraws from the
// record, so running twice changes nothing.
void SevenDaySignWideget::OnStarted() { Init(); }

void SevenDaySignWideget::Show() {
    BasePanel::Show();
    Init();
}

void SevenDaySignWideget::Init() {
    if (!container) return;
    int day = 0;
    for (int i = 0; i < container->childCount(); ++i) {
        // The day advances only for children that carry a SevenDaySignItem: an item, a plain
        // decoration and another item get the days 1, none and 2.
        if (auto* item = container->GetChild(i)->GetComponent<SevenDaySignItem>()) item->Init(++day);
    }
}
