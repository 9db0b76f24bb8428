/*
 * Runs sign-in as a chain of callbacks: the current account is looked up, a login is requested if
 * there is none, the object id is stored and the anti-addiction check starts. The check reports to
 * OnAntiAddictionResult, which enters the game, logs out or starts the chain again. The settings
 * and the start button callback live in one static record. Initialize has to come first, since it
 * sets up the service and registers the result callback.
 */
#include "game/framework/GameLogin.h"

#include <memory>
#include <mutex>

#include "engine/ProcessState.h"
#include "engine/Log.h"
#include "game/framework/AlertDec.h"
#include "game/model/SumSave.h"
#include "stand_in/TapTapAntiAddiction.h"
#include "stand_in/TapTapSdk.h"

using engine::Log;
using stand_in::TapTapAntiAddiction;
using stand_in::TapTapSdk;

namespace {

struct LoginShared {
    std::optional<engine::Settings> settings;
    GameLogin::StartButton startButton;
};

LoginShared& Shared() {
    static LoginShared shared;  // reset: the settings are the process's own; the start button is cleared by the process reset
    // Registered once, on the first call. The reset drops the callback, which could otherwise
    // outlive the screen behind it, and leaves the settings in place.
    static const bool registered = engine::ProcessState::OnReset([] { shared.startButton = nullptr; });
    (void)registered;
    return shared;
}

// Read afresh at each use, so a later UseSettings changes the id passed from then on.
std::string ClientId() { return GameLogin::CurrentSettings().taptap.clientId; }

} // namespace

void GameLogin::UseSettings(const engine::Settings& settings) { Shared().settings = settings; }

engine::Settings GameLogin::CurrentSettings() {
    auto& shared = Shared();
    // The loaded settings are kept, so later changes to the file go unnoticed. Callers get a copy
    // and cannot alter the stored ones.
    if (!shared.settings) shared.settings = engine::Settings::Load();
    return *shared.settings;
}

void GameLogin::SetStartButton(StartButton show) { Shared().startButton = std::move(show); }

// With no callback installed the verdict is logged but not remembered, so a screen that installs
// itself later is not told of it.
void GameLogin::ShowStartBtn(bool isShow) {
    if (Shared().startButton) {
        Shared().startButton(isShow);
    } else {
        Log::Warning("GameLogin: the sign-in screen is not there to show its start button");
    }
}

void GameLogin::Initialize() {
    const engine::Settings settings = CurrentSettings();
    TapTapAntiAddiction::SetSharedGameId(settings.taptap.clientId);
    TapTapSdk::Init(stand_in::TapConfig::FromSettings(settings.taptap, stand_in::TapRegion::CN));
    // The account service is set up before the kit, because a result from the kit can lead
    // straight to Login and so to that service.
    AntiAddictionInit();
}

void GameLogin::AntiAddictionInit() {
    stand_in::AntiAddictionConfig config;
    config.gameId = ClientId();
    config.showSwitchAccount = false;
    // The callback captures this, so the object must live as long as the kit may report.
    TapTapAntiAddiction::Init(config, [this](int code, const std::string& msg) { OnAntiAddictionResult(code, msg); });
    TapTapAntiAddiction::SetSharedGameId(ClientId());
}

void GameLogin::Login() {
    TapTapAntiAddiction::SetSharedGameId(ClientId());
    TapTapSdk::GetCurrentUser([this](std::shared_ptr<stand_in::TapAccount> current) {
        // An account already present skips the login request and goes straight to Signed.
        if (current) {
            Log::Info("已登录");
            Signed(current->objectId);
            return;
        }
        Log::Info("当前未登录");
        TapTapSdk::Login([this](std::shared_ptr<stand_in::TapAccount> account, std::exception_ptr error) {
            if (!error && account) {
                // The account prints as its object id: tokens stay out of the log.
                Log::Infof("登录成功:{0}", *account);
                if (TapTapSdk::TakeDamagedAccountNotice()) AlertDec::Show("本地账号文件已损坏，已新建本地账号");
                Signed(account->objectId);
                return;
            }
            // Rethrowing finds the type of the stored error: a TapError has a code and a message,
            // other exceptions only what(). A null account without an error takes the same path as
            // a runtime_error. The failure is only logged; nothing here tries again.
            try {
                if (error) std::rethrow_exception(error);
                throw std::runtime_error("no account");
            } catch (const stand_in::TapError& e) {
                Log::Errorf("错误提示{}", e.what());
                Log::Errorf("登录失败:{}", e.message());
                Log::Errorf("encounter exception:{0} message:{1}", e.code(), e.message());
                if (e.code() == stand_in::TapError::kLoginCancelled) Log::Info("登录取消");
            } catch (const std::exception& e) {
                Log::Errorf("错误提示{}", e.what());
                Log::Errorf("登录失败:{}", e.what());
            }
        });
    });
}

void GameLogin::Signed(const std::string& objectId) {
    // Stored before the check starts, so the id is in place when the result arrives.
    Common::SumSave::Tapid = objectId;
    AntiAddiction();
}

void GameLogin::AntiAddiction() {
    // The account is looked up again instead of passed in, so this step also works when called by
    // itself.
    TapTapSdk::GetCurrentUser([](std::shared_ptr<stand_in::TapAccount> current) {
        if (!current) {
            Log::Info("当前用户未登录");
            return;
        }
        TapTapAntiAddiction::Startup(current->objectId, true);
    });
}

void GameLogin::Logout() {
    TapTapSdk::GetCurrentUser([](std::shared_ptr<stand_in::TapAccount> current) {
        if (!current) {
            Log::Info("未登录");
            return;
        }
        // LeaveGame and Exit wait for the log-out to complete; when nobody is signed in, neither
        // runs.
        TapTapSdk::Logout([] {
            TapTapAntiAddiction::LeaveGame();
            TapTapAntiAddiction::Exit();
        });
    });
}

void GameLogin::OnAntiAddictionResult(int code, const std::string& errorMsg) {
    if (code == TapTapAntiAddiction::kLoginSuccess) {
        TapTapAntiAddiction::EnterGame();
        ShowStartBtn(true);
    } else if (code == TapTapAntiAddiction::kSwitchAccount) {
        // The log-out completes in a later frame; the TapTap button returns only then.
        TapTapSdk::Logout([] { ShowStartBtn(false); });
    } else {
        // Any other code starts sign-in again. If an account is still present, Login requests no
        // new one and just restarts the check.
        Login();
    }
    if (code == TapTapAntiAddiction::kLoginSuccess) {
        Log::Debugf("code: {0} error Message: {1}", code, errorMsg);
    } else {
        Log::Infof("code: {0} error Message: {1}", code, errorMsg);
    }
}
