/*
 * Runs the sign-in screen's widgets and leaves the decisions to LoginPanelsRules, which acts on
 * the screen through the callbacks built in Effects. Creation picks the buttons for the login
 * mode; confirming runs the rules' checks and then builds the zone rows; choosing a row records
 * the zone, and the enter button passes that zone to EnterZone. The chosen row, crt_item, links
 * the last two steps, and SumSave carries the zone list and the chosen zone's index between the
 * screen and the rest of the game.
 */
#include "game/framework/screens/LoginPanels.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameLogin.h"
#include "game/framework/screens/LoginGameInfos.h"
#include "game/framework/screens/paritem.h"
#include "game/model/BasePar.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using Common::SumSave;

const Bindings<LoginPanels>& LoginPanels::Children() {
    using R = TemplateRefs;
    // Bind entries have fixed paths, while BindAt entries take theirs from refs, so the template's
    // values must be in refs before OnCreated binds.
    static const Bindings<LoginPanels> table{
        Bind<&LoginPanels::LoginBtn>("TapLoginBtn", &LoginPanels::GameLoginFun),
        Bind<&LoginPanels::Ok>("OkButton", &LoginPanels::Verification, AudioManager::Click),
        Bind<&LoginPanels::show_par>("show_par"),
        Bind<&LoginPanels::Select_Par_Btn>("show_par/Select_Par_Btn", &LoginPanels::Select_Par),
        Bind<&LoginPanels::Select_info>("show_par/select_info"),
        Bind<&LoginPanels::baseUserIdShow>("BaseUserID"),
        BindAt<&LoginPanels::Toggle, &LoginPanels::refs, &R::toggle>(),
        BindAt<&LoginPanels::crt_haoyouLoginBtn, &LoginPanels::refs, &R::haoyouLoginBtn>(),
        BindAt<&LoginPanels::crt_info, &LoginPanels::refs, &R::crtInfo>(),
    };
    return table;
}

const engine::Properties<LoginPanels>& LoginPanels::TemplateProperties() {
    using R = TemplateRefs;
    static const engine::Properties<LoginPanels> table{
        engine::Field<&LoginPanels::refs, &R::toggle>("Toggle"),
        engine::Field<&LoginPanels::refs, &R::haoyouLoginBtn>("crt_haoyouLoginBtn"),
        engine::Field<&LoginPanels::refs, &R::crtInfo>("crt_info"),
        engine::Field<&LoginPanels::refs, &R::paritemPrefab>("paritemPrefab"),
        engine::Field<&LoginPanels::refs, &R::type>("type"),
    };
    return table;
}

void LoginPanels::OnCreated() {
    BindChildren(*this, Children());
    if (show_par) show_par->object()->SetActive(false);
    paritemPrefab = engine::Resources::Load<engine::Template>(refs.paritemPrefab);
    if (!paritemPrefab) engine::Log::Error(DisplayText() + ": no zone row template at " + refs.paritemPrefab);

    // A type set in the template wins over the settings: 2 gives kSecondPlatform even when the
    // login mode is Tester. Without one the result is kTester or kTapTap, never kSecondPlatform.
    type = refs.type ? *refs.type
                     : (GameLogin::CurrentSettings().loginMode == engine::LoginMode::Tester ? kTester : kTapTap);
    // Held weakly: the account service may answer after the screen is gone.
    engine::Ref<LoginPanels> self = this;
    GameLogin::SetStartButton([self](bool isShow) {
        if (LoginPanels* screen = self.get()) screen->ShowStartBtn(isShow);
    });
    auto show = [](ui::Button* button, bool active) {
        if (button) button->object()->SetActive(active);
    };
    switch (type) {
    case kTapTap:
        show(LoginBtn, true);
        show(Ok, false);
        break;
    case kSecondPlatform:
        show(LoginBtn, false);
        show(crt_haoyouLoginBtn, true);
        show(Ok, false);
        break;
    case kTester:
        show(LoginBtn, false);
        show(Ok, true);
        StartTester();
        break;
    // Any other value, such as 3, shows the confirm button but skips StartTester, so no tester id
    // is set here.
    default:
        show(LoginBtn, false);
        show(Ok, true);
        break;
    }
}

void LoginPanels::StartTester() {
    // The check comes before the id is made, so a refused tester leaves SumSave::Tapid untouched.
    if (TesterRefused()) {
        engine::Log::Warning("tester sign-in is switched off on the server: the game closes");
        engine::Application::Quit();
        return;
    }
    SumSave::Tapid = LoginPanelsRules::TesterId();
}

bool LoginPanels::TesterRefused() {
    // The switch is read from the server on each call. A ces of 0 refuses; any other value, or a
    // null OpenBoolData, does not.
    称号中心::Instance().ReadOpenBool();
    // Without an answer from the server the connection failure has been shown already; only a
    // switch actually read as off closes the game.
    return SumSave::OpenBoolData && SumSave::OpenBoolData->ces == 0;
}

void LoginPanels::OnStarted() {
    // EnterZone stores this preference once a player with a hero enters a zone, so a device
    // without it has not got that far.
    if (engine::Preferences::HasKey(BaseUserID)) {
        if (baseUserIdShow) baseUserIdShow->SetText(engine::Preferences::GetString(BaseUserID));
        if (auto* infos = GetComponent<LoginGameInfos>()) infos->close(0);
    } else if (baseUserIdShow) {
        baseUserIdShow->SetText("");
    }
}

// Drops the callback that OnCreated registered with GameLogin.
void LoginPanels::OnDestroyed() { GameLogin::SetStartButton(nullptr); }

void LoginPanels::GameLoginFun() { GameLogin::I().Login(); }

void LoginPanels::ShowStartBtn(bool isShow) {
    // The two buttons swap places: in kTapTap mode the screen starts with LoginBtn, and a call
    // with true replaces it with Ok.
    if (Ok) Ok->object()->SetActive(isShow);
    if (LoginBtn) LoginBtn->object()->SetActive(!isShow);
}

LoginPanelsRules::Effects LoginPanels::Effects() {
    LoginPanelsRules::Effects effects;
    // The callbacks hold a plain this, so they must not outlive the screen; the rules get them by
    // const reference for the length of one call.
    effects.send = [this](const std::string& name) { SendNotification(name); };
    effects.toast = [](const std::string& text) { AlertDec::Show(text); };
    effects.dialog = [](const std::string& title, const std::string& text) { Alert::Show(title, text); };
    effects.hide = [this] { Hide(); };
    return effects;
}

void LoginPanels::Verification() {
    // A missing toggle counts as not agreed. The list is built just when the rules return true,
    // which requires a non-empty zone list, and 1 preselects its first entry.
    if (LoginPanelsRules::Verification(Toggle && Toggle->isOn(), Effects())) GetListPar(1);
}

void LoginPanels::GetListPar(int index) {
    if (show_par) show_par->object()->SetActive(true);
    engine::Object* rows = crt_info.get();
    if (!rows) return;
    rows->DestroyChildren();
    // The old rows are gone, so the choice is cleared too. If the list cannot be built, Select_Par
    // then finds no row and does nothing.
    crt_item = nullptr;
    if (!SumSave::user_Pars || !paritemPrefab) return;
    int position = 0;
    for (const auto& zone : *SumSave::user_Pars) {
        // Counted before the null check, so index refers to places in the list and not to rows
        // built: with a null entry followed by zone 7, index 2 selects zone 7 and index 1 selects
        // nothing.
        ++position;
        if (!zone) continue;
        engine::Object* row = engine::Instantiate(*paritemPrefab, rows);
        // Each row is named after its zone, so that a script can tap "paritem3".
        row->SetName("paritem" + std::to_string(zone->index));
        auto* item = row->GetComponent<paritem>();
        if (!item) {
            engine::Log::Error(DisplayText() + ": the zone row template has no paritem");
            continue;
        }
        item->SetData(zone);
        if (auto* button = row->GetComponent<ui::Button>()) {
            // A weak reference, since the next GetListPar destroys the rows; the listener checks
            // it before selecting.
            engine::Ref<paritem> target = item;
            button->onClick.AddListener([this, target] {
                AudioManager::Play(ClipEnum::购买物品);
                if (paritem* chosen = target.get()) Select(chosen);
            });
        }
        if (position == index) Select(item);
    }
}

void LoginPanels::Select(paritem* item) {
    if (!item || !item->data) return;
    crt_item = item;
    if (Select_info) Select_info->SetText(LoginPanelsRules::SelectText(item->data->index));
    if (Select_Par_Btn) Select_Par_Btn->object()->SetActive(true);
    // Stores the zone's own index, not its place in the list, and does so on selection, before the
    // player enters.
    SumSave::Tap_server = item->data->index;
}

void LoginPanels::Select_Par() {
    paritem* chosen = crt_item.get();
    if (!chosen || !chosen->data) return;
    // The row keeps the zone record it was built with while the list is read again.
    const std::shared_ptr<BasePar> zone = chosen->data;
    LoginPanelsRules::EnterZone(*zone, Effects());
}

void LoginPanels::checkCES() {
    try {
        if (TesterRefused()) engine::Application::Quit();
    } catch (const std::exception& e) {
        // A read that throws ends like one without an answer: the game keeps running.
        engine::Log::Debug(std::string("tester switch not read: ") + e.what());
    }
}
