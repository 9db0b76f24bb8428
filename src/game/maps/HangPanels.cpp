/*
 * Works out the idle reward when the screen opens and pays it on a button press. Show fixes the
 * counted seconds, then GetList finds the region's rate and its monsters; the buttons use these
 * stored values, so Show has to run first. Receive goes straight to ObtainProfit, while
 * BuyCostReceive asks for confirmation and Config charges before calling it with twice the kills.
 * ObtainProfit rolls the reward and Settlement sends it, closes the period and hides the screen
 * once the action has landed.
 */
#include "game/maps/HangPanels.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/NotiList.h"
#include "game/maps/FieldParts.h"
#include "game/maps/rules/HangPanelsRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/FormatError.h"
#include "game/model/Hang_VO.h"
#include "game/model/MonsterVO.h"
#include "game/model/StateVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

int VipLevel() { return SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0; }

// A stored time that does not parse is logged and counts as 0 seconds, so a bad record cannot
// throw out of Show.
int ElapsedSeconds(const std::string& time) {
    try {
        return GameControllers::SettlementTransport(time, 1);
    } catch (const std::exception& e) {
        engine::Log::Warningf("idle period time \"{}\" does not read: {}", time, e.what());
        return 0;
    }
}

}  // namespace

const Bindings<HangPanels>& HangPanels::Children() {
    using H = HangPanels;
    static const Bindings<H> table{
        Bind<&H::info>(kInfoPath),
        Bind<&H::receive>(kReceivePath, &H::Receive, &AudioManager::Click),
        Bind<&H::CostReceive>(kCostReceivePath, &H::BuyCostReceive, &AudioManager::Click),
    };
    return table;
}

void HangPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

// Region 0 marks a period that is closed; ClosePeriod sets it.
bool HangPanels::Pending() { return SumSave::CrtHang && SumSave::CrtHang->pos != 0; }

// Without a rate the result is 0, so a positive count also tells the callers that crtHang is set.
std::int64_t HangPanels::Kills() const { return crtHang ? maps::rules::IdleKills(spanNumber, crtHang->number) : 0; }

void HangPanels::Show() {
    BasePanel::Show();
    // Over the other screens, below the dialogs it opens.
    if (Alert* dialog = Alert::instance.get(); dialog && dialog->object()->parent() == object()->parent()) {
        int target = dialog->object()->siblingIndex();
        // When this screen sits before the dialog, taking it out moves the dialog down by one.
        // With the dialog at 5 and the screen at 2 the target is 4, and the dialog ends at 5
        // again. From position 7 the target stays 5 and the dialog moves to 6. Both ways the
        // screen lands directly below it.
        if (object()->siblingIndex() < target) target -= 1;
        object()->SetSiblingIndex(target);
    }
    SendNotification(NotiList::ObtianTime);
    const int elapsed = SumSave::CrtHang ? ElapsedSeconds(SumSave::CrtHang->time) : 0;
    spanNumber = maps::rules::IdleSeconds(elapsed, VipLevel());
    GetList();
}

void HangPanels::Hide() {
    if (Pending()) {
        // Time away that pays must be received first. A period without a rate pays nothing and
        // closes with the screen; one too short for a kill goes on.
        if (crtHang && Kills() > 0) return;
        if (!crtHang) ClosePeriod();
    }
    BasePanel::Hide();
}

void HangPanels::GetList() {
    // The old rate and monsters go first, so a showing without a pending period keeps nothing from
    // the one before.
    crtHang = nullptr;
    MonsterAttribute.clear();
    if (Pending()) crtHang = model::FindHangRate(SumSave::CrtHang->pos);
    if (!crtHang) {
        if (info != nullptr) info->SetText(maps::rules::kNoIdleReward);
        return;
    }
    // The monster table is requested on first need and before GetMonster, which leaves its list
    // empty without it.
    if (!SumSave::monsters) SendNotification("读取敌人数据");
    GetMonster();
    if (info != nullptr) info->SetText(maps::rules::IdleSummary(SumSave::CrtHang->pos, spanNumber, Kills()));
}

void HangPanels::GetMonster() {
    MonsterAttribute.clear();
    if (!SumSave::monsters || !SumSave::CrtHang) return;
    const int race = maps::rules::RegionRace(SumSave::CrtHang->pos);
    // A region with race 0 has no monsters to list, so the later roll gets no experience values.
    if (race == 0) return;
    for (const auto& m : *SumSave::monsters) {
        if (!m || m->Race != race) continue;
        // Four fields are copied and the rest keep their defaults. ObtainProfit reads just Exp
        // from these records.
        auto record = std::make_shared<crtMaxHeroVO>();
        record->Lv = m->Lv;
        record->Name = m->Name;
        record->Exp = m->Exp;
        record->icon = m->Icon;
        MonsterAttribute.push_back(record);
    }
}

void HangPanels::Receive() {
    if (NothingToReceive()) return;
    ObtainProfit(Kills());
}

bool HangPanels::NothingToReceive() const {
    // Said plainly, with nothing paid, charged or closed.
    if (Pending() && Kills() > 0) return false;
    AlertDec::Show(maps::rules::kNoIdleReward);
    return true;
}

void HangPanels::BuyCostReceive() {
    if (NothingToReceive()) return;
    // The price travels as the dialog's data and comes back to Config, so the player is charged
    // the amount that was shown.
    const int price = maps::rules::DoublePrice(spanNumber);
    Alert::Show("付费开启", maps::rules::DoublePriceText(price), [this](const std::any& data) { Config(data); }, price,
                {}, true);
}

void HangPanels::Config(const std::any& data) {
    cloud::PlayerAction action("离线收益");
    // The charge and the reward run inside one action, so the payment does not stand apart from
    // what it buys. The checks are repeated because the period may have been closed while the
    // dialog was open.
    action.Run([&] {
        // Nothing to double, nothing charged.
        if (!Pending() || Kills() <= 0 || !SumSave::UserBase) return;
        // The pointer form of any_cast gives null for another type instead of throwing. The price
        // therefore has to arrive as exactly an int.
        const int* price = std::any_cast<int>(&data);
        if (price == nullptr) return;
        const UserBaseVO& user = *SumSave::UserBase;
        // Silver and VIPDiamonds count together towards the price. With 30 of one and 80 of the
        // other, a price of 100 passes and 120 returns with nothing charged.
        if (static_cast<float>(user.Silver) + user.VIPDiamonds < static_cast<float>(*price)) return;
        silverCoin(*price, "付费开启双倍离线", 1);
        ObtainProfit(2 * Kills());
    });
}

void HangPanels::ObtainProfit(std::int64_t number) {
    cloud::PlayerAction action("离线收益");
    action.Run([&] {
        if (!Pending()) return;
        // What the fights collected and have not written yet is settled first, so the reward's
        // fresh pending lists lose nothing.
        maps::SettleStageGains(*this);
        // Emptied after the settlement above, so the list sizes that Settlement puts into its text
        // count nothing from earlier fights.
        SumSave::AllDropBags.clear();
        SumSave::UserConsumables.clear();
        std::vector<std::int64_t> exps;
        for (const auto& m : MonsterAttribute) exps.push_back(m->Exp);
        // Both bonuses go into the roll and are 0 without a BattleState. Settlement passes the
        // rolled amounts on without adding a bonus of its own.
        const int goldBonus = SumSave::BattleState ? SumSave::BattleState->moeny : 0;
        const int expBonus = SumSave::BattleState ? SumSave::BattleState->exp : 0;
        const maps::rules::IdleProfit profit =
            maps::rules::RollIdleProfit(SumSave::CrtHang->pos, number, exps, goldBonus, expBonus);
        Settlement(profit.gold, profit.exp, 0);
    });
}

void HangPanels::Settlement(std::int64_t moenyValue, std::int64_t expValue, int filternumber) {
    // The text is made before any notification goes out, while both lists still hold what this
    // reward is to report.
    const std::string result = maps::rules::IdleResultText(expValue, moenyValue, SumSave::UserConsumables.size(),
                                                           SumSave::AllDropBags.size(), filternumber);
    if (expValue > 0) SendNotification(NotiList::Add_Exp, expValue);
    // The gold handler holds the total to its cap; the amount itself travels as an int.
    if (moenyValue > 0) {
        // An amount of 3,000,000,000 is sent as 2,147,483,647, where a plain cast would not keep
        // the value.
        SendNotification(NotiList::Add_Money,
                         static_cast<int>(std::min<std::int64_t>(moenyValue, std::numeric_limits<int>::max())));
    }
    ClosePeriod();
    // The result is told and the screen closes only once the reward landed (as toasts wait for
    // the action): a reward that did not land stays on the screen to be taken again.
    framework::HeldToasts::WhenLanded([this, result] {
        Alert::Show("离线收益", result, {}, {}, {}, true);
        // Calls the base version because the screen's own Hide can refuse to close while kills are
        // pending.
        BasePanel::Hide();
    });
}

void HangPanels::ClosePeriod() {
    if (!SumSave::CrtHang) return;
    // With the region at 0, Pending turns false and a second press finds nothing to pay. Both
    // fields are set before the notification that has them written.
    SumSave::CrtHang->pos = 0;
    SumSave::CrtHang->time = SumSave::nowTime.ToString();
    SendNotification(NotiList::RefreshMysqlHang);
}
