/*
 * Draws three screens from the player state in SumSave and sends the player's purchases and claims
 * out as notifications. The largest one has two views that share one button: each view sets `type`
 * when it is drawn, and Receive reads `type` to decide between buying a level and claiming the
 * card. Buying and claiming run inside a PlayerAction, while the recharge screen sends its
 * notifications directly and then redraws from SumSave.
 */
#include "game/shops/EquityPanels.h"

#include <algorithm>
#include <string>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/shops/rules/RechargeRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = shops::rules;

namespace {
void Click() { AudioManager::Play(ClipEnum::购买物品); }
// Reads as 0 while no user record is loaded, so the views can be drawn without one; BuyNextLevel
// changes the player and therefore checks the record itself.
int Level() { return SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0; }
}  // namespace

const Bindings<EquityPanels>& EquityPanels::Children() {
    using P = EquityPanels;
    static const Bindings<P> table{
        Bind<&P::info>("bg/baseinfo"),
        Bind<&P::levelinfo>("bg/levelinfo"),
        Bind<&P::needinfo>("bg/needinfo"),
        Bind<&P::icon>("bg/bg/icon"),
        Bind<&P::receive>("bg/btn_list/receive", &P::Receive, Click),
        Bind<&P::receiveText>("bg/btn_list/receive/Text"),
        OnClick<P>("bg/tabs/vip", &P::ReceiveShow, Click),
        OnClick<P>("bg/tabs/month", &P::ShowMonthlyCards, Click),
    };
    return table;
}

void EquityPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void EquityPanels::Show() {
    BasePanel::Show();
    ReceiveShow();
}

void EquityPanels::Badge(int level) {
    if (icon) icon->SetSpritePath(rules::BadgePath(level));
}

void EquityPanels::ReceiveShow() {
    type = 99;
    const int level = Level();
    const int next = rules::ShownLevel(level);
    // Once the level on show lies past the last one sold, the button goes away; BuyNextLevel tests
    // the same limit again before it takes a price.
    if (receive) receive->object()->SetActive(next <= rules::kLastSoldLevel);
    if (receiveText) receiveText->SetText("购买");
    Badge(next);
    if (needinfo) needinfo->SetText(rules::NeedText(next));
    if (info) info->SetText("下一阶段\n" + rules::NextStageText(level));
    if (levelinfo) levelinfo->SetText("当前权益\n" + rules::CurrentText(level));
}

// Leaves `type` and the texts as the last view set them, and hides the button so that no click can
// act on that old `type`. A level out of range takes the nearest end: 0 gives badge 1 and 9 gives
// badge 7.
void EquityPanels::Show(int lv) {
    if (receive) receive->object()->SetActive(false);
    Badge(std::clamp(lv, 1, 7));
}

void EquityPanels::ShowMonthlyCards() {
    type = 2;
    const int days = SumSave::MonthlyCard;
    if (days > 0) Badge(Level());
    // With no days left there is nothing to claim, so the button is hidden; ClaimMonthlyCard makes
    // the same test for itself.
    if (receive) receive->object()->SetActive(days > 0);
    if (receiveText) receiveText->SetText("领取");
    if (info) info->SetText(rules::MonthCardText(days));
    if (needinfo) needinfo->SetText("");
    if (levelinfo) levelinfo->SetText("");
}

// The starting value 1 matches neither test, so nothing happens before a view has been drawn. A
// purchase ends in a view that sets `type` to 99 again, so one click never runs both branches.
void EquityPanels::Receive() {
    if (type == 99) BuyNextLevel();
    if (type == 2) ClaimMonthlyCard();
}

void EquityPanels::BuyNextLevel() {
    if (!SumSave::UserBase) return;
    // Level and price are fixed before the action starts, so the amount taken and the level
    // granted are the ones the check below was made for.
    const int next = Level() + 1;
    if (next > rules::kLastSoldLevel) return;
    const std::int64_t price = rules::LevelPrice(next);
    const UserBaseVO& user = *SumSave::UserBase;
    // Both balances count together: VIPDiamonds 30 and Silver 20 cover a price of 50, but not 51.
    // The cast makes the sum and the comparison run in double.
    if (static_cast<double>(user.VIPDiamonds) + user.Silver < static_cast<double>(price)) {
        AlertDec::Show("元宝不足");
        return;
    }
    // The price and the level with its gift land together, or neither does.
    cloud::PlayerAction action("购买VIP等级");
    action.Run([&] {
        silverCoin(static_cast<int>(price), "+购买VIP等级" + std::to_string(next), 1);
        SendNotification(NotiList::ReceiveEquity, next);
    });
    // Runs whether or not the action landed, so the view shows the level that SumSave holds
    // afterwards.
    ReceiveShow();
}

void EquityPanels::ClaimMonthlyCard() {
    if (SumSave::MonthlyCard <= 0) return;
    cloud::PlayerAction action("领取月卡");
    const auto outcome = action.Run([&] {
        SendNotification(NotiList::SignInMonthlyCard);
        SendNotification(NotiList::Add_Money, rules::kCardDailyGold);
    });
    // The reward popup waits for the outcome, so a claim that did not land announces nothing.
    if (outcome.Landed()) Alert::Show("月卡奖励", rules::CardClaimText());
}

const Bindings<MonthCards>& MonthCards::Children() {
    static const Bindings<MonthCards> table{Bind<&MonthCards::info>("bg/info")};
    return table;
}

void MonthCards::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void MonthCards::Show() {
    BasePanel::Show();
    if (info) info->SetText("剩余时间" + std::to_string(SumSave::MonthlyCard) + "天");
}

const Bindings<RechargePanel>& RechargePanel::Children() {
    using P = RechargePanel;
    // A lambda builds the table on the first call because the offer buttons come from a loop. Each
    // handler captures its own `value` by copy: an offer of 30 would bind "bg/list/Offer30" to
    // Recharge(30).
    static const Bindings<P> table = [] {
        Bindings<P> t{Bind<&P::info>("bg/info"), OnClick<P>("bg/list/MonthCard", &P::BuyMonthCard, Click)};
        for (int value : rules::kOffers) {
            t.push_back(OnClick<P>("bg/list/Offer" + std::to_string(value),
                                   std::function<void(P&)>([value](P& p) { p.Recharge(value); }), Click));
        }
        return t;
    }();
    return table;
}

void RechargePanel::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void RechargePanel::Show() {
    BasePanel::Show();
    Redraw();
}

void RechargePanel::Redraw() {
    if (!info || !SumSave::UserBase) return;
    const UserBaseVO& user = *SumSave::UserBase;
    // The casts cut off any fraction, so 12.7 would be shown as 12.
    info->SetText("累计充值 " + std::to_string(static_cast<long long>(user.SumRecharge)) + "\n当前元宝 " +
                  std::to_string(static_cast<long long>(user.VIPDiamonds)) + "\n月卡剩余 " +
                  std::to_string(SumSave::MonthlyCard) + "天");
}

void RechargePanel::Recharge(int value) {
    SendNotification(NotiList::On_Line_Exchange, value);
    Redraw();
}

void RechargePanel::BuyMonthCard() {
    SendNotification(NotiList::OpenMonthlyCard, 1);
    if (SumSave::MonthlyCard > 0) AlertDec::Show("月卡已开通,剩余" + std::to_string(SumSave::MonthlyCard) + "天");
    Redraw();
}
