/*
 * Shows the current rank with its bonuses beside those of the rank above, and buys the next rank.
 * The purchase is a free function that works on any BasePanel and gets the screen's redraws as
 * callbacks. Show loads the exploits record before ShowInfo reads it from SumSave, and the
 * purchase changes that same record inside a PlayerAction.
 */
#include "game/shops/MilitaryRaisePanels.h"

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/model/MilitaryExploitsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/shops/MilitaryExploitsPanel2.h"
#include "game/shops/rules/ExploitsRules.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = shops::rules;

namespace {
// A missing record reads as rank 0, which lets ShowInfo draw; RaiseRank tests for the record
// itself and changes nothing without it.
int Rank() { return SumSave::MilitaryExploits ? SumSave::MilitaryExploits->lv : 0; }
int Exploits() { return SumSave::UserBase ? SumSave::UserBase->MilitaryExploits : 0; }
}  // namespace

const Bindings<MilitaryRaisePanels>& MilitaryRaisePanels::Children() {
    using P = MilitaryRaisePanels;
    static const Bindings<P> table{
        Bind<&P::rank>("Content/Rank"),
        Bind<&P::bigRank>("Content/Icon"),
        Bind<&P::CurInfo>("Content/CurInfo/Viewport/Content"),
        Bind<&P::NextInfo>("Content/NextInfo/Viewport/Content"),
        Bind<&P::rankInfo>("Content/Rank/Rank"),
        Bind<&P::UpRankBtn>("Content/UpRankBtn", &P::UpRank, &AudioManager::Click),
        Bind<&P::CloseBtn1>("Content/CloseBtn1", &P::Hide),
        Bind<&P::UpRankInfo>("Content/UpRankInfo"),
    };
    return table;
}

void MilitaryRaisePanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void MilitaryRaisePanels::Show() {
    BasePanel::Show();
    shops::LoadExploitsRecord(*this);
    ShowInfo();
}

void MilitaryRaisePanels::ShowInfo() {
    const int lv = Rank();
    if (CurInfo) CurInfo->SetText(rules::RankBonusText(lv));
    if (NextInfo) NextInfo->SetText(rules::RankBonusText(lv + 1));
    if (UpRankInfo) UpRankInfo->SetText(rules::RankCostText(Exploits(), lv));
    if (rankInfo) rankInfo->SetText(rules::RankName(lv));
}

void MilitaryRaisePanels::UpRank() {
    // A purchase goes through Show, which loads the record again; an action that did not land only
    // redraws what SumSave holds.
    shops::RaiseRank(*this, true, [this] { Show(); }, [this] { ShowInfo(); });
}

namespace shops {
void RaiseRank(BasePanel& screen, bool countsGuide, const std::function<void()>& raised, const std::function<void()>& redraw) {
    cloud::PlayerAction action("军衔升级");
    const cloud::Outcome outcome = action.Run([&] {
        auto& record = SumSave::MilitaryExploits;
        if (!record || !SumSave::UserBase) return;
        // The cases that return do so before any change is made, and at the top rank no message
        // appears.
        switch (rules::CheckRankUp(record->lv, Exploits())) {
            case rules::RankUp::AtTop: return;
            case rules::RankUp::Short: AlertDec::Show("战功不足"); return;
            case rules::RankUp::Raise: break;
        }
        // The cost must be taken before `lv` goes up. From rank 3 the player pays RankCost(3) and
        // becomes rank 4; the other way round RankCost(4) would be charged. The amount is negative
        // because this notification adds to the exploits.
        screen.SendNotification(NotiList::MilitaryExploits, -rules::RankCost(record->lv));
        record->lv += 1;
        screen.SendNotification(NotiList::RefreshMilitaryExploits);
        AlertDec::Show("升级军衔成功");
        // Runs inside the action, before its outcome is known, so the screen may already show a
        // rank that is then not kept.
        raised();
        if (countsGuide) framework::ProgressHooks::GuideTask(1018);
    });
    // The rank as the rows hold it, also when the action failed after the screen was drawn.
    if (!outcome.Landed()) redraw();
}
}  // namespace shops
