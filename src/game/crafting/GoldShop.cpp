/*
 * Exchanges gold, gold bars and experience balls according to the entry code given to Show. Show
 * stores the code and fills the texts; the button then gathers the player's holdings, lets
 * Exchange work out the signed changes and sends them as notifications inside one PlayerAction. A
 * negative change is taken and a positive one given, so the sending code needs no case per
 * exchange. Show has to run first, because the button acts on the stored code.
 */
#include "game/crafting/GoldShop.h"

#include <cstdint>
#include <string>
#include <utility>

#include "game/cloud/core/PlayerAction.h"
#include "game/crafting/rules/SynthesisRules.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using Common::Addition;
using Common::SumSave;

namespace {

// The number the player holds of a stack; -1 without a stack of that name.
int Held(const char* name) {
    // The value -1 lets the rules tell a missing stack from one that stands at 0.
    if (!SumSave::CrtAllConsumables) return -1;
    for (const auto& stack : *SumSave::CrtAllConsumables)
        if (stack && stack->name == name) return stack->number;
    return -1;
}

}  // namespace

const Bindings<GoldShop>& GoldShop::Children() {
    using P = GoldShop;
    static const Bindings<GoldShop> table{
        Bind<&P::input>("bg/InputField"),
        Bind<&P::info>("bg/showinfo/info"),
        Bind<&P::exchange>("exchange", &P::GoldShopNumber, framework::Click),
        Bind<&P::dec>("bg/showinfo/dec"),
    };
    return table;
}

void GoldShop::Show(int value) {
    BindOnce();
    type = value;
    const crafting::rules::ExchangeTexts texts = crafting::rules::ExchangeTextsOf(value);
    if (texts.dec.empty()) return;
    if (dec) dec->SetText(texts.dec);
    if (info) info->SetText(texts.info);
    if (value == crafting::rules::kUseSuperBalls) ShowUseExp();
}

void GoldShop::ShowUseExp() {
    maxUseExp = crafting::rules::DailySuperBallCap(SumSave::UserBase ? SumSave::UserBase->EquityNumberLv : 0);
    const int used = SumSave::UserSignIn ? SumSave::UserSignIn->UseExp : 0;
    // Appends to whatever info shows, so the base text has to be set afresh first, as Show does; a
    // second call alone would add a second tally line. With 3 used of 10 the new line reads 3/10.
    if (info) info->SetText(info->text() + "\n" + std::to_string(used) + "/" + std::to_string(maxUseExp));
}

void GoldShop::GoldShopNumber() {
    cloud::PlayerAction action("金币兑换");
    // UseExp is changed in memory inside the action, so the sign-in record is handed over before
    // the run.
    action.SaveRecord(SumSave::UserSignIn);
    action.Run([&] {
        BindOnce();
        if (!SumSave::UserBase) return;
        crafting::rules::ExchangeHolding holding;
        holding.gold = SumSave::UserBase->Money;
        holding.goldBars = Held(crafting::rules::kGoldBar);
        holding.expBalls = Held(crafting::rules::kExpBall);
        holding.superBalls = Held(crafting::rules::kSuperExpBall);
        holding.vipLevel = SumSave::UserBase->EquityNumberLv;
        holding.usedToday = SumSave::UserSignIn ? SumSave::UserSignIn->UseExp : 0;
        const crafting::rules::ExchangeOutcome out = crafting::rules::Exchange(type, input ? input->text() : std::string(), holding);
        if (!out.done) {
            if (!out.toast.empty()) AlertDec::Show(out.toast);
            return;
        }
        // What is paid goes out before what is granted, so a failed write never grants for nothing.
        if (out.gold < 0) SendNotification(MVC::NotiList::Add_Money, static_cast<int>(out.gold));
        // Changes queued by other screens (drops) stay queued and land with these.
        bool queued = false;
        // An exchange that takes 2 bars for gold has goldBars at -2 and the other two at 0: one
        // DropBag is queued, and the single RefreshConsumables below stores it before the gold is
        // added.
        for (const auto& [name, change] : {std::pair{crafting::rules::kGoldBar, out.goldBars},
                                           std::pair{crafting::rules::kExpBall, out.expBalls},
                                           std::pair{crafting::rules::kSuperExpBall, out.superBalls}}) {
            if (change == 0) continue;
            Addition::DropBag(name, change, 3, 1);
            queued = true;
        }
        if (queued) SendNotification(MVC::NotiList::RefreshConsumables);
        if (out.gold > 0) SendNotification(MVC::NotiList::Add_Money, static_cast<int>(out.gold));
        if (out.used > 0 && SumSave::UserSignIn) {
            SumSave::UserSignIn->UseExp += out.used;
            SendNotification(MVC::NotiList::Refresh_User_SignIn);
        }
        if (out.exp > 0) SendNotification(MVC::NotiList::Add_Exp, out.exp);
        AlertDec::Show(out.toast);
        // Show writes the base text again before the new tally is appended.
        if (type == crafting::rules::kUseSuperBalls) Show(type);
    });
}
