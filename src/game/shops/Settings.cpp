/*
 * Shows the daily sign-in with its reward preview and makes the claim; Show recomputes the display
 * from the sign-in record, and FunctionSignIn ends by calling it so that the preview follows the
 * new state.
 */
#include "game/shops/Settings.h"

#include <stdexcept>

#include "game/framework/AudioManager.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "game/service/DailySignIn.h"
#include "game/service/rules/SignInRules.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;

namespace {
void Click() { AudioManager::Play(ClipEnum::购买物品); }
}  // namespace

const Bindings<Settings>& Settings::Children() {
    using P = Settings;
    static const Bindings<P> table{
        Bind<&P::SignIn>("Function/SignIn", &P::FunctionSignIn, Click),
        Bind<&P::info>("Function/info"),
    };
    return table;
}

void Settings::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}

void Settings::Show() {
    BasePanel::Show();
    ShowTime();
    const int receiveDay = SumSave::UserSignIn ? SumSave::UserSignIn->ReceiveDay : 0;
    MaxDay = service::rules::signin::ScreenRewardDay(receiveDay);
    const int streak = SumSave::UserSignIn ? SumSave::UserSignIn->ConsecutiveDay : 0;
    if (info) info->SetText(service::rules::signin::Preview(streak, MaxDay));
}

// Leaves spanNumber at 0 without a record and at -1 when the stored time is rejected with
// invalid_argument, which is caught so that the screen still opens.
void Settings::ShowTime() {
    SendNotification(MVC::NotiList::ObtianTime);
    spanNumber = 0;
    if (!SumSave::UserSignIn) return;
    try {
        spanNumber = GameControllers::SettlementTransport(SumSave::UserSignIn->time, 2);
    } catch (const std::invalid_argument&) {
        spanNumber = -1;
    }
}

void Settings::FunctionSignIn() {
    // The flag drops only when the claim has landed, so a failed attempt can be repeated.
    if (service::SignIn(service::SignInPlace::Screen, !exist).landed) exist = false;
    Show();
}
