// The reincarnation page "zs": the status text of the stage reached and the step to the next.
#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Condition_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/service/rules/ReincarnationRules.h"
#include "game/service/独立面.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

constexpr const char* kStone = "转生神石";
// What the player reads when a stage cannot be offered (its row or its title is not in the
// base data).
constexpr const char* kUnavailable = "功能暂未开放";

// Gives the size of the biggest single stack, not the sum, because checkStone takes the whole cost
// from one stack. Stacks of 3 and 5 count as 5, so a stage asking for 6 is out of reach.
std::int64_t LargestStoneStack() {
    std::int64_t largest = 0;
    if (!SumSave::CrtAllConsumables) return 0;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        if (stack && stack->name == kStone) largest = std::max<std::int64_t>(largest, stack->number);
    }
    return largest;
}

}  // namespace

// Matches the shown name, as the holders of titles are matched elsewhere on this page. An unloaded
// catalogue counts as lacking the title, which makes the purchase and stage steps refuse.
bool 独立面::InCatalogue(const std::string& title) {
    if (!SumSave::AllDbTitles) return false;
    const auto& titles = *SumSave::AllDbTitles;
    return std::any_of(titles.begin(), titles.end(), [&](const auto& t) { return t && t->show_name == title; });
}

std::shared_ptr<Condition_VO> 独立面::returnCondition(const std::string& titleName) {
    return 称号中心::returnCondition(titleName);
}

void 独立面::AddMyTitle(const std::string& name) { 称号中心::Instance().AddMyTitle(name); }

// Prefers a text on the holder itself and falls back to one below it, so either layout of the page
// works. Null when neither exists; users of the result test for that.
ui::Text* 独立面::FindBaseInfo() {
    engine::Object* holder = FindChild(kBaseInfo);
    if (!holder) return nullptr;
    auto* text = holder->GetComponent<ui::Text>();
    return text ? text : holder->GetComponentInChildren<ui::Text>(true);
}

void 独立面::FindZSText() { REShowText = FindBaseInfo(); }

// Besides returning the row, this makes it the current zsVO, which ShowZSText and RefreshLvZS
// read. A failed lookup leaves the earlier row in place.
std::shared_ptr<Condition_VO> 独立面::returnZSCondition(const std::string& name) {
    auto row = returnCondition(name);
    if (row) zsVO = row;
    return row;
}

bool 独立面::checkReincarnation() {
    if (!SumSave::AllHeroTitles) return false;
    const auto& titles = *SumSave::AllHeroTitles;
    return std::any_of(titles.begin(), titles.end(),
                       [](const auto& t) { return t && t->show_name.find("次转生") != std::string::npos; });
}

// Stages outside 1 to kTopStage leave the text as it is. The numbers come from zsVO, so the caller
// must have loaded the wanted row first.
void 独立面::ShowZSText(int n) {
    if (n < 1 || n > service::rules::kTopStage) return;
    const service::rules::StatusText status = service::rules::ZSStatus(n, zsVO ? *zsVO : Condition_VO{});
    REShowOne = status.one;
    REShowTwo = status.two;
    if (REShowText) REShowText->SetText(REShowOne + "\n\n" + REShowTwo);
}

// Shows the stage held together with the terms of the next: holding stage 3 loads the row of stage
// 4 and then calls ShowZSText(3). The top stage is skipped here, since no row follows it.
void 独立面::InstanceShowText() {
    if (!SumSave::AllHeroTitles) return;
    InstanceShowGWText();
    for (const auto& title : *SumSave::AllHeroTitles) {
        const int n = title ? service::rules::StageOf(title->show_name) : 0;
        if (n < 1 || n >= service::rules::kTopStage) continue;
        if (!returnZSCondition(service::rules::StageTitle(n + 1))) {
            engine::Log::Warningf("reincarnation: no row {}; the page shows no status", service::rules::StageTitle(n + 1));
            continue;
        }
        ShowZSText(n);
    }
}

void 独立面::zs功能逻辑() {
    cloud::PlayerAction action("转生");
    // zsVO is handed to Save before Run, since the steps inside replace it.
    action.Save(zsVO);
    action.Run([&] {
        AudioManager::Play(ClipEnum::购买物品);
        // A hero with no reincarnation title starts at stage 1; otherwise NextStage works it out
        // from the titles held. A result of 0 means there is no stage to offer, and the top-stage
        // message appears if that title is really held.
        const int k = checkReincarnation() ? service::rules::NextStage([](const std::string& t) { return 称号中心::CheckTitle(t); })
                                           : 1;
        if (k == 0) {
            if (称号中心::CheckTitle(service::rules::StageTitle(service::rules::kTopStage))) AlertDec::Show("已达到最高转生等级");
            本项功能逻辑();
            return;
        }
        checkReincarnationCondition(k);
    });
}

// Takes the cost from the first stack that can cover it alone. With stacks of 3 and 5 and a cost
// of 4, the first is passed over and a single change of -4 is queued.
bool 独立面::checkStone(int number) {
    if (!SumSave::CrtAllConsumables) return false;
    for (const auto& stack : *SumSave::CrtAllConsumables) {
        if (!stack || stack->name != kStone || stack->number < number) continue;
        // Taken through the pending list, which the bag proxy merges and stores.
        Common::Addition::DropBag(kStone, -number, 3, 1);
        SendNotification(NotiList::RefreshConsumables);
        return true;
    }
    return false;
}

// Checks the whole price before taking any of it. The stones go first because that step can still
// fail; money and exploits follow once it has succeeded, so a false result means nothing was
// charged.
bool 独立面::ShowZSCondition(const Condition_VO& row) {
    const auto& account = SumSave::UserBase;
    const auto& hero = SumSave::crtHero;
    if (!account || !hero) return false;
    const std::string refusal =
        service::rules::StageRefusal(row, hero->Lv, account->Money, account->MilitaryExploits, LargestStoneStack());
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return false;
    }
    if (!checkStone(row.stone)) {
        AlertDec::Show("当前转生神石不足");
        return false;
    }
    SendNotification(NotiList::Add_Money, -row.money);
    SendNotification(NotiList::MilitaryExploits, -row.BossPoint);
    return true;
}

void 独立面::checkReincarnationCondition(int k) {
    const std::string title = service::rules::StageTitle(k);
    const auto row = returnZSCondition(title);
    // Without its row or its title the step could be paid for and give nothing.
    if (!row || !InCatalogue(title)) {
        engine::Log::Warningf("reincarnation: stage {} has no {}; refused", title, row ? "title" : "row");
        AlertDec::Show(kUnavailable);
        return;
    }
    if (!ShowZSCondition(*row)) return;
    // From the second stage on, the new title replaces the one before it, so the hero does not
    // carry both.
    if (k >= 2) 称号中心::Instance().RemoveTitle(service::rules::StageTitle(k - 1));
    AddMyTitle(title);
    SendNotification(NotiList::Refresh);
    if (k < service::rules::kTopStage) {
        // The lookup moves zsVO on to the next stage, because the status text names the next
        // step's terms.
        if (returnZSCondition(service::rules::StageTitle(k + 1))) ShowZSText(k);
    } else {
        ShowZSText(k);
    }
    // Puts back the row of the stage just reached, since RefreshLvZS reads the new level from it.
    // After reaching stage 2, zsVO holds row 3 for the text and must return to row 2 here.
    zsVO = row;
    RefreshLvZS();
}

void 独立面::RefreshLvZS() {
    const auto& hero = SumSave::crtHero;
    if (!hero || !zsVO) return;
    // In these rows the Silver field carries the level the hero is set to, not a price: Silver 80
    // makes the hero level 80 with no experience.
    hero->Lv = zsVO->Silver;
    hero->Exp = 0;
    AlertDec::Show("转生成功，等级变为" + std::to_string(zsVO->Silver));
    SendNotification(NotiList::Add_Exp, 0);
}

// Here the stone field is read as a stage number: 2 gives the title of stage 2.
std::string 独立面::OnChecktitle(const Condition_VO& row) { return service::rules::StageTitle(row.stone); }
