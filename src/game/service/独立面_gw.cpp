// The official-ranks page "gw": a ladder of rank titles bought with gold and silver, each
// replacing the one below, and a final title held together with the top rank.
#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/Condition_VO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/service/rules/OfficialRankRules.h"
#include "game/service/独立面.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

// Sells the official ranks one step at a time. gw功能逻辑 asks checkGW whether a title of the ladder
// is held, picks the next step and passes a purchase to checkGWCondition, which takes payment
// through ShowGWCondition and then swaps the titles. The field gwVO carries the row of the coming
// step from returnGWCondition to ShowGWText, so that lookup has to come before the text is built.
bool 独立面::checkGW() {
    for (int s = 1; s <= service::rules::kFinalStep; ++s) {
        if (称号中心::CheckTitle(service::rules::RankTitle(s))) return true;
    }
    return false;
}

// A failed lookup leaves gwVO on its former row, so callers have to test the returned row and not
// the field.
std::shared_ptr<Condition_VO> 独立面::returnGWCondition(const std::string& name) {
    auto row = returnCondition(name);
    if (row) gwVO = row;
    return row;
}

// Here s is the step already held, while gwVO describes the one after it. With no row loaded yet,
// an empty Condition_VO stands in.
void 独立面::ShowGWText(int s) {
    if (s < 1 || s > service::rules::kFinalStep) return;
    const service::rules::StatusText status = service::rules::GWStatus(s, gwVO ? *gwVO : Condition_VO{});
    GWShowOne = status.one;
    GWShowTwo = status.two;
    if (GWShowText) GWShowText->SetText(GWShowOne + "\n\n" + GWShowTwo);
}

void 独立面::InstanceShowGWText() {
    for (const auto& title : *SumSave::AllHeroTitles) {
        const int s = title ? service::rules::RankOf(title->show_name) : 0;
        // RankOf gives 0 for titles outside the ladder, and a null entry counts as 0 too. The
        // final title is left out because no step follows it. For a held rank 1, the row of rank 2
        // is loaded and the status of 1 is shown.
        if (s < 1 || s > service::rules::kTopRank) continue;
        if (!returnGWCondition(service::rules::RankTitle(s + 1))) {
            engine::Log::Warningf("official ranks: no row {}; the page shows no status", service::rules::RankTitle(s + 1));
            continue;
        }
        ShowGWText(s);
    }
}

void 独立面::gw功能逻辑() {
    cloud::PlayerAction action("官职");
    // Payment and the change of titles happen inside this one Run, so they belong to a single
    // operation.
    action.Run([&] {
        AudioManager::Play(ClipEnum::购买物品);
        // A player with no title of the ladder starts at step 1 without asking NextRank.
        const service::rules::RankMove move =
            checkGW() ? service::rules::NextRank([](const std::string& t) { return 称号中心::CheckTitle(t); })
                      : service::rules::RankMove{service::rules::RankMove::Buy, 1};
        switch (move.kind) {
        case service::rules::RankMove::Ultimate:
            AlertDec::Show("已开启终极称号");
            本项功能逻辑();
            return;
        case service::rules::RankMove::Close:
            本项功能逻辑();
            return;
        case service::rules::RankMove::Buy:
            checkGWCondition(move.step);
            return;
        }
    });
}

// This also charges the player, so it must be the last check before the title is given. A true
// result means the price has been sent off.
bool 独立面::ShowGWCondition(const Condition_VO& row) {
    const auto& account = SumSave::UserBase;
    if (!account) return false;
    const std::string refusal = service::rules::RankRefusal(row, account->Silver, account->Money);
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return false;
    }
    SendNotification(NotiList::Add_Money, -row.money);
    // Sent also for a price of 0: the silver ledger keeps a line for every rank bought.
    SendNotification(NotiList::silverCoin, -row.Silver);
    return true;
}

void 独立面::checkGWCondition(int s) {
    const std::string title = service::rules::RankTitle(s);
    const auto row = returnCondition(title);
    // Without its row or its title the rank could be paid for and give nothing.
    if (!row || !InCatalogue(title)) {
        engine::Log::Warningf("official ranks: {} has no {}; refused", title, row ? "title" : "row");
        AlertDec::Show("功能暂未开放");
        return;
    }
    if (!ShowGWCondition(*row)) return;
    // Buying step 2 takes away the title of step 1. Step 1 has nothing below it, and the final
    // step lies above kTopRank, so the top rank stays beside the final title.
    if (s >= 2 && s <= service::rules::kTopRank) 称号中心::Instance().RemoveTitle(service::rules::RankTitle(s - 1));
    AddMyTitle(title);
    SendNotification(NotiList::Refresh);
    if (s < service::rules::kFinalStep) {
        // The next step's row must be in gwVO before ShowGWText. If it is missing, the purchase
        // stands and the old text remains.
        if (!returnGWCondition(service::rules::RankTitle(s + 1))) return;
    }
    ShowGWText(s);
}
