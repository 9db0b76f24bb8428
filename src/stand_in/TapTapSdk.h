#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/Settings.h"

namespace stand_in {

// The account service's region; the game runs in mainland China.
enum class TapRegion { CN = 0, Global = 1 };

// What the game configures the account service with.
struct TapConfig {
    std::string clientId;       // 18 lowercase letters and digits
    engine::Secret clientToken; // 40 letters and digits
    std::string serverUrl;      // the service's back end
    TapRegion region = TapRegion::CN;

    // Client id, token and server address from the settings, region CN.
    static TapConfig FromSettings(const engine::AccountServiceSettings& settings,
                                  TapRegion region = TapRegion::CN);
};

// A signed-in account. Printing it (streams, fmt) shows only the object id: the session token
// is a secret and the name is the player's, so neither belongs in a log line.
struct TapAccount {
    std::string objectId;        // stable for the account: 24 lowercase hexadecimal digits
    std::string name;
    engine::Secret sessionToken; // new at each sign-in
};

std::ostream& operator<<(std::ostream& out, const TapAccount& account);

// An error the account service reports, with its code. 80002: the player cancelled the login.
class TapError : public std::runtime_error {
public:
    TapError(int code, const std::string& message);
    int code() const { return code_; }
    const std::string& message() const { return message_; }

    static constexpr int kLoginCancelled = 80002;

private:
    int code_;
    std::string message_;
};

// The account service. There is no such service here: this stand-in keeps one local account per
// device in "taptap_account.json" of the user's data folder (object id, name, whether it is
// signed in). The first login creates the account; a later login after a log-out signs the same
// account in again, so its object id never changes. Every answer comes on the main thread in the
// next frame (TapTapMainThread.h).
class TapTapSdk {
public:
    using AccountResult = std::function<void(std::shared_ptr<TapAccount>)>;
    // The account, or an error (a TapError when the service reports one).
    using LoginResult = std::function<void(std::shared_ptr<TapAccount>, std::exception_ptr)>;

    // Starts the service. A second call replaces the configuration. Missing client values are
    // logged as a warning: the local stand-in signs in without them.
    static void Init(const TapConfig& config);
    static bool initialized();
    static const TapConfig& config();  // throws std::logic_error before Init

    // The account signed in on this device, or null.
    static void GetCurrentUser(AccountResult done);
    // Signs in (creating the local account on the first login). Without Init it fails.
    static void Login(LoginResult done);
    static void Logout(std::function<void()> done);

    // ---- controls for tests and the desktop build
    // The next login fails with this error instead of signing in (once).
    static void FailNextLogin(int code, std::string message);
    // Logins attempted so far (successful or not).
    static int loginCount();
    static std::filesystem::path AccountFile();
    // True once after a sign-in that found the local account file damaged, set it aside and made a
    // new account.
    static bool TakeDamagedAccountNotice();
    // Forgets the configuration and the controls (not the stored account).
    static void Reset();
};

} // namespace stand_in

template <>
struct fmt::formatter<stand_in::TapAccount> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const stand_in::TapAccount& account, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(account.objectId, ctx);
    }
};
