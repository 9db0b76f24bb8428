/*
 * Signs a single local account in and out, keeping the account in a JSON file and the
 * configuration and test controls in SdkState. Login, Logout and GetCurrentUser read the file
 * through ReadStored, and the first two change it through WriteStored; results go out through
 * PostToMainThread. Only Login needs Init first; the other two work from the file alone. A damaged
 * file found by any of them sets a flag that TakeDamagedAccountNotice hands out once.
 */
#include "stand_in/TapTapSdk.h"

#include <cctype>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/PrivateFile.h"
#include "stand_in/TapTapMainThread.h"

namespace stand_in {

namespace {

struct StoredAccount {
    std::string objectId;
    std::string name;
    bool signedIn = false;
};

struct SdkState {
    std::optional<TapConfig> config;
    std::optional<TapError> nextLoginError;
    int logins = 0;
    bool damagedAccountSetAside = false;
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Digits pass in either mode; lowercaseOnly decides whether capitals do. With length 3, "aB1"
// passes when it is false and fails when it is true, and "ab" fails both ways.
bool AllOf(const std::string& text, std::size_t length, bool lowercaseOnly) {
    if (text.size() != length) return false;
    // The unsigned type matters: the cctype functions are undefined for negative values, which a
    // plain char can give for non-ASCII bytes.
    for (unsigned char ch : text) {
        if (std::isdigit(ch)) continue;
        if (lowercaseOnly ? !std::islower(ch) : !std::isalpha(ch)) return false;
    }
    return true;
}

// A file that exists but does not hold a readable account is set aside (kept, never overwritten)
// and remembered, so the sign-in can tell the player that a new local account was made.
std::optional<StoredAccount> ReadStored() {
    const auto file = TapTapSdk::AccountFile();
    std::error_code ec;
    // No file is the normal state before the first login, so it raises no warning and no damage
    // notice.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string problem;
    try {
        std::ifstream in(file);
        const auto json = nlohmann::json::parse(in);
        StoredAccount account;
        // A missing or non-text objectId throws and so counts as damage, while a missing name or
        // signedIn falls back to its default.
        account.objectId = json.at("objectId").get<std::string>();
        account.name = json.value("name", "");
        account.signedIn = json.value("signedIn", false);
        // An empty id is treated as damage as well, because Login takes an empty objectId to mean
        // that no account exists.
        if (!account.objectId.empty()) return account;
        problem = "no account id";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    const auto aside = engine::SetAsideDamagedFile(file);
    if (aside.empty()) {
        engine::Log::Warningf("account service: {} is unreadable ({}) and cannot be moved aside", file.string(),
                              problem);
    } else {
        engine::Log::Warningf("account service: {} is unreadable ({}); it is kept as {} and a new local "
                              "account will be made", file.string(), problem, aside.string());
    }
    State().damagedAccountSetAside = true;
    return std::nullopt;
}

void WriteStored(const StoredAccount& account) {
    const auto file = TapTapSdk::AccountFile();
    const auto text =
        nlohmann::json{{"objectId", account.objectId}, {"name", account.name}, {"signedIn", account.signedIn}}.dump(2);
    std::string error;
    // Login catches this exception and passes it to its callback as the error.
    if (!engine::WritePrivateFile(file, text, error)) {
        throw std::runtime_error("account service: cannot write " + file.string() + ": " + error);
    }
}

// GetCurrentUser comes through here too, so the account it reports also carries a fresh token
// rather than the one from the login.
std::shared_ptr<TapAccount> SignedInAccount(const StoredAccount& stored) {
    auto account = std::make_shared<TapAccount>();
    account->objectId = stored.objectId;
    account->name = stored.name;
    // A session token is new at every sign-in; the stand-in never stores it.
    account->sessionToken = engine::Secret(engine::Guid::NewText() + engine::Guid::NewText().substr(0, 8));
    return account;
}

} // namespace

TapConfig TapConfig::FromSettings(const engine::AccountServiceSettings& settings, TapRegion region) {
    TapConfig config;
    config.clientId = settings.clientId;
    config.clientToken = settings.clientToken;
    config.serverUrl = settings.serverUrl;
    config.region = region;
    return config;
}

std::ostream& operator<<(std::ostream& out, const TapAccount& account) { return out << account.objectId; }

// what() holds the code and the text together; message() returns the bare text.
TapError::TapError(int code, const std::string& message)
    : std::runtime_error(fmt::format("TapError {}: {}", code, message)), code_(code), message_(message) {}

void TapTapSdk::Init(const TapConfig& config) {
    // Stored before the checks, which only log: a malformed id or token never stops the service
    // from starting.
    State().config = config;
    // Empty ids are the documented local setting: nothing to warn about. Ids that are set but
    // malformed would be refused by the real service, so they are worth a warning.
    if (config.clientId.empty() && config.clientToken.Reveal().empty()) {
        engine::Log::Info("account service: local stand-in, one local account on this machine");
        return;
    }
    if (!AllOf(config.clientId, 18, true)) {
        engine::Log::Warning("account service: the client id is not 18 lowercase letters and digits; "
                             "the local stand-in signs in all the same");
    }
    if (!AllOf(config.clientToken.Reveal(), 40, false)) {
        engine::Log::Warning("account service: the client token is not 40 letters and digits; "
                             "the local stand-in signs in all the same");
    }
    engine::Log::Infof("account service started: client id \"{}\", server \"{}\", region {}", config.clientId,
                       config.serverUrl, config.region == TapRegion::CN ? "CN" : "Global");
}

// Reads and clears the flag in one step, so a second call returns false until another damaged file
// is found.
bool TapTapSdk::TakeDamagedAccountNotice() { return std::exchange(State().damagedAccountSetAside, false); }

bool TapTapSdk::initialized() { return State().config.has_value(); }

const TapConfig& TapTapSdk::config() {
    if (!State().config) throw std::logic_error("account service: not initialised");
    return *State().config;
}

void TapTapSdk::GetCurrentUser(AccountResult done) {
    std::shared_ptr<TapAccount> current;
    // The result stays null for a missing file, a damaged one, or an account that is signed out.
    if (auto stored = ReadStored(); stored && stored->signedIn) current = SignedInAccount(*stored);
    PostToMainThread([done = std::move(done), current] { done(current); });
}

void TapTapSdk::Login(LoginResult done) {
    auto& state = State();
    // Counted before anything can fail, so refused logins are included.
    ++state.logins;
    std::shared_ptr<TapAccount> account;
    std::exception_ptr error;
    // Every failure below is caught and handed to the callback, with a null account; the caller of
    // Login sees none of them thrown.
    try {
        if (!state.config) throw TapError(-1, "the account service is not initialised");
        if (state.nextLoginError) {
            // Copied and cleared before the throw, so the error hits one login only. A login
            // without Init fails earlier and leaves it waiting.
            TapError failure = *state.nextLoginError;
            state.nextLoginError.reset();
            throw failure;
        }
        StoredAccount stored = ReadStored().value_or(StoredAccount{});
        if (stored.objectId.empty()) {
            stored.objectId = engine::Guid::NewText().substr(0, 24);
            // The id has 24 characters, so substr(18) appends its last six to the name.
            stored.name = "TapTap玩家" + stored.objectId.substr(18);
            engine::Log::Infof("account service: new local account {}", stored.objectId);
        }
        stored.signedIn = true;
        // Written before the account object is made, so success is reported only once the
        // signed-in state is on disk.
        WriteStored(stored);
        account = SignedInAccount(stored);
    } catch (...) {
        error = std::current_exception();
    }
    PostToMainThread([done = std::move(done), account, error] { done(account, error); });
}

void TapTapSdk::Logout(std::function<void()> done) {
    // Only the flag changes; id and name stay in the file for the next login. When nobody is
    // signed in nothing is written, yet the callback is still posted.
    if (auto stored = ReadStored(); stored && stored->signedIn) {
        stored->signedIn = false;
        WriteStored(*stored);
        engine::Log::Infof("account service: {} signed out", stored->objectId);
    }
    PostToMainThread(std::move(done));
}

// Calling this again before a login replaces the waiting error.
void TapTapSdk::FailNextLogin(int code, std::string message) { State().nextLoginError = TapError(code, message); }

int TapTapSdk::loginCount() { return State().logins; }

std::filesystem::path TapTapSdk::AccountFile() {
    return engine::Application::persistentDataPath() / "taptap_account.json";
}

void TapTapSdk::Reset() { State() = SdkState{}; }

} // namespace stand_in
