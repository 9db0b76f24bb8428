#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// A configured secret (password, token, app secret). It prints as "***" through streams and fmt so
// that a settings or connection description can never leak it; Reveal() is the one way to read it
// and is meant only for the call that hands it to the service.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& Reveal() const { return value_; }
    bool Empty() const { return value_.empty(); }

    bool operator==(const Secret&) const = default;

    static constexpr std::string_view kMask = "***";

private:
    std::string value_;
};

std::ostream& operator<<(std::ostream& out, const Secret& secret);

enum class LoginMode {
    TapTap,  // the account service's sign-in
    Tester,  // a locally generated tester id, no account service
};

std::string_view ToString(LoginMode mode);
std::optional<LoginMode> ParseLoginMode(std::string_view text);  // "taptap" | "tester", any case

// A settings file or value that cannot be used. The message names the file, line and key, never a
// secret value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One server of a cluster that holds the game database.
struct DatabaseNode {
    std::string host;
    int port = 3306;
    bool operator==(const DatabaseNode&) const = default;
};

// A list of servers as "host:port,host:port" (the port may be left out: 3306). Throws
// SettingsError naming `where` for an empty entry or a bad port.
std::vector<DatabaseNode> ParseDatabaseNodes(std::string_view text, std::string_view where);

struct DatabaseSettings {
    std::string host = "127.0.0.1";
    int port = 3306;
    // The servers of a cluster, tried in this order; when set, host and port are not used.
    std::vector<DatabaseNode> hosts;
    std::string name = "guaji";
    std::string user = "guaji";
    Secret password{"guaji-local"};  // the private server of scripts/db uses the same default
};

struct AccountServiceSettings {
    std::string clientId;
    Secret clientToken;
    std::string serverUrl;
};

struct ChatPlatformSettings {
    std::string appId;
    Secret appSecret;
    // The platform's API host ("https://..."); a plain-http host is refused where it is used.
    std::string apiHost;
};

// Everything the program is configured with. Read from one TOML file, then overridden by the
// environment (see ApplyEnvironment); config/guaji.example.toml documents every key.
//
//   [database]  host, port, hosts, name, user, password
//                                  GUAJI_DB_HOST, _PORT, _HOSTS, _NAME, _USER, _PASSWORD
//   [taptap]    client_id, client_token, server_url  GUAJI_TAPTAP_CLIENT_ID, _CLIENT_TOKEN, _SERVER_URL
//   [chat]      app_id, app_secret, api_host         GUAJI_CHAT_APP_ID, _APP_SECRET, _API_HOST
//   [game]      login_mode, font_path, assets_dir, dev_screens
//                                                    GUAJI_LOGIN_MODE, GUAJI_DEV_SCREENS
struct Settings {
    DatabaseSettings database;
    AccountServiceSettings taptap;
    ChatPlatformSettings chat;
    LoginMode loginMode = LoginMode::TapTap;
    std::optional<std::filesystem::path> fontPath;   // empty: the system's CJK font
    std::optional<std::filesystem::path> assetsDir;  // empty: the assets folder next to the program
    bool devScreens = false;  // the developers' test screens behind a corner button
    std::optional<std::filesystem::path> sourceFile; // the file these settings were read from

    // Looks a variable up; empty optional when it is not set. Tests pass their own.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static Environment ProcessEnvironment();

    // Reads a settings text over the defaults. Unknown tables or keys and values of the wrong type
    // are errors (a misspelt key would otherwise be ignored silently). sourceName names the text in
    // messages.
    static Settings FromToml(std::string_view text, std::string_view sourceName = "settings");
    static Settings FromFile(const std::filesystem::path& file);

    // Overrides from the environment; an empty variable counts as unset.
    void ApplyEnvironment(const Environment& env);

    // The settings file to read: the --config option, else GUAJI_CONFIG, else ./guaji.toml, else
    // $XDG_CONFIG_HOME/guaji/guaji.toml (~/.config when unset). A file named by the option or the
    // variable must exist (SettingsError); the other two are skipped when absent.
    static std::optional<std::filesystem::path> FindFile(
        const std::optional<std::filesystem::path>& configOption, const Environment& env,
        const std::filesystem::path& workingDir = std::filesystem::current_path());

    // FindFile, FromFile (or the defaults when there is none), then ApplyEnvironment.
    static Settings Load(const std::optional<std::filesystem::path>& configOption = std::nullopt,
                         const Environment& env = ProcessEnvironment());

    // The value of "--config FILE" or "--config=FILE" among the program arguments.
    static std::optional<std::filesystem::path> ConfigOption(int argc, const char* const* argv);

    // One line per setting for the log, secrets as "***" (or "(empty)" when not set).
    std::string Describe() const;
};

} // namespace engine

template <>
struct fmt::formatter<engine::Secret> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const engine::Secret&, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(engine::Secret::kMask, ctx);
    }
};
