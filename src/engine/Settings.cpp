/*
 * Builds the program's settings in layers: the defaults in the structs, then a TOML text, then
 * environment variables, each layer changing only what it names. Load runs them in that order on
 * the file FindFile picks, and ConfigOption extracts the command-line path that a caller can pass
 * to it. The reading helpers share one convention: a missing key leaves its target untouched,
 * while a wrong type throws SettingsError with the source and line. Describe prints the result
 * with the secrets masked.
 */
#include "engine/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <toml++/toml.h>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Secret::kMask; }

std::string_view ToString(LoginMode mode) {
    switch (mode) {
    case LoginMode::TapTap: return "taptap";
    case LoginMode::Tester: return "tester";
    }
    // Reached only by a value outside the enumeration; it gives the same text as the default mode.
    return "taptap";
}

// Compares a lower-cased copy, so "TapTap" and "TAPTAP" both match. The lambda takes unsigned char
// because std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
// bytes.
std::optional<LoginMode> ParseLoginMode(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "taptap") return LoginMode::TapTap;
    if (lower == "tester") return LoginMode::Tester;
    return std::nullopt;
}

namespace {

// Gives the "source:line" prefix of the messages, such as "guaji.toml:7", from the position toml++
// keeps with each parsed node.
std::string Where(std::string_view source, const toml::node& node) {
    const auto& begin = node.source().begin;
    return fmt::format("{}:{}", source, begin.line);
}

// Reads [table] key as a string; the error never quotes the value, which may be a secret.
void ReadString(const toml::table& table, std::string_view tableName, std::string_view key,
                std::string_view source, std::string& out) {
    const toml::node* node = table.get(key);
    // An absent key returns before out is written, so the default already in it survives.
    if (node == nullptr) return;
    const auto* value = node->as_string();
    if (value == nullptr) {
        throw SettingsError(fmt::format("{}: setting {}.{} must be a text in quotes", Where(source, *node),
                                        tableName, key));
    }
    out = value->get();
}

void ReadSecret(const toml::table& table, std::string_view tableName, std::string_view key,
                std::string_view source, Secret& out) {
    // Without this check an absent key would leave text empty and replace the default secret with
    // an empty one. A key that is present with empty text does set an empty secret.
    if (table.get(key) == nullptr) return;
    std::string text;
    ReadString(table, tableName, key, source, text);
    out = Secret(std::move(text));
}

// Empty text clears the path, which has the same meaning as leaving the key out: the built-in
// default applies.
void ReadPath(const toml::table& table, std::string_view tableName, std::string_view key,
              std::string_view source, std::optional<std::filesystem::path>& out) {
    if (table.get(key) == nullptr) return;
    std::string text;
    ReadString(table, tableName, key, source, text);
    if (text.empty()) {
        out.reset();
    } else {
        out = std::filesystem::path(text);
    }
}

// Takes 64 bits so that the range is checked before narrowing: 4294967297 is refused here, where a
// cast to a 32-bit int first could turn it into 1.
int CheckPort(std::int64_t value, std::string_view where) {
    if (value < 1 || value > 65535) {
        throw SettingsError(fmt::format("{}: database port {} is not between 1 and 65535", where, value));
    }
    return static_cast<int>(value);
}

// Throws at the first key not in known, so "prot" in [database] is reported as database.prot. For
// the root table the caller passes "settings" as the name, so a stray table [foo] is reported as
// settings.foo.
void CheckKeys(const toml::table& table, std::string_view tableName,
               std::initializer_list<std::string_view> known, std::string_view source) {
    for (const auto& [key, node] : table) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
            throw SettingsError(fmt::format("{}: unknown setting {}.{}", Where(source, node), tableName,
                                            key.str()));
        }
    }
}

// Returns nullptr when the section is missing, which the caller takes as "keep the defaults". The
// pointer refers into root and is valid only as long as root is.
const toml::table* Table(const toml::table& root, std::string_view name, std::string_view source) {
    const toml::node* node = root.get(name);
    if (node == nullptr) return nullptr;
    const auto* table = node->as_table();
    if (table == nullptr) {
        throw SettingsError(fmt::format("{}: {} must be a table ([{}])", Where(source, *node), name, name));
    }
    return table;
}

} // namespace

Settings::Environment Settings::ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        // Copied into a string because the buffer getenv returns may change with a later change to
        // the environment.
        return std::string(value);
    };
}

// Cuts the text at commas, trims spaces and splits each entry at its last colon. For "db1:3307,
// db2" the first pass has end = 8 and gives db1 with port 3307; the second starts at 9, trims "
// db2" and keeps the default port 3306. Then pos becomes 14, past the size of 13, and the loop
// ends.
std::vector<DatabaseNode> ParseDatabaseNodes(std::string_view text, std::string_view where) {
    std::vector<DatabaseNode> nodes;
    std::size_t pos = 0;
    // The comparison includes pos == size so that a trailing comma counts: "db1," makes a second
    // pass with an empty entry, which is refused. Empty text is refused the same way on its first
    // pass.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find(',', pos), text.size());
        std::string_view entry = text.substr(pos, end - pos);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        if (entry.empty()) throw SettingsError(fmt::format("{} has an empty entry in \"{}\"", where, text));
        DatabaseNode node;
        const std::size_t colon = entry.rfind(':');
        // With no colon, colon is npos and substr takes the whole entry as the host.
        node.host = std::string(entry.substr(0, colon));
        if (colon != std::string_view::npos) {
            const std::string_view digits = entry.substr(colon + 1);
            std::int64_t port = 0;
            const auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
            // from_chars stops at the first character it cannot use and still reports success, so
            // last must have reached the end: "3307x" fails here. A negative number parses and is
            // left for CheckPort to refuse.
            if (digits.empty() || ec != std::errc() || last != digits.data() + digits.size()) {
                throw SettingsError(fmt::format("{}: \"{}\" has no port number after the colon", where, entry));
            }
            node.port = CheckPort(port, where);
        }
        if (node.host.empty()) throw SettingsError(fmt::format("{}: \"{}\" names no host", where, entry));
        nodes.push_back(std::move(node));
        pos = end + 1;
    }
    return nodes;
}

Settings Settings::FromToml(std::string_view text, std::string_view sourceName) {
    toml::table root;
    try {
        root = toml::parse(text, sourceName);
    } catch (const toml::parse_error& e) {
        // The parser's own exception is turned into SettingsError so that callers handle one type
        // for syntax and value errors alike.
        throw SettingsError(fmt::format("{}:{}: {}", sourceName, e.source().begin.line, e.description()));
    }

    Settings s;
    CheckKeys(root, "settings", {"database", "taptap", "chat", "game"}, sourceName);

    if (const toml::table* t = Table(root, "database", sourceName)) {
        CheckKeys(*t, "database", {"host", "port", "hosts", "name", "user", "password"}, sourceName);
        ReadString(*t, "database", "host", sourceName, s.database.host);
        std::string hosts;
        ReadString(*t, "database", "hosts", sourceName, hosts);
        // Parsed only when the key is present, because ParseDatabaseNodes refuses the empty text
        // an absent key leaves in hosts. As a result, hosts = "" in the file is an error and not a
        // way to say "no cluster".
        if (const toml::node* node = t->get("hosts")) {
            s.database.hosts = ParseDatabaseNodes(hosts, fmt::format("{}: setting database.hosts", Where(sourceName, *node)));
        }
        if (const toml::node* port = t->get("port")) {
            // as_integer gives nullptr for any other type, so port = "3306" in quotes is refused
            // and not converted.
            const auto* value = port->as_integer();
            if (value == nullptr) {
                throw SettingsError(fmt::format("{}: setting database.port must be a number without quotes",
                                                Where(sourceName, *port)));
            }
            s.database.port = CheckPort(value->get(), Where(sourceName, *port));
        }
        ReadString(*t, "database", "name", sourceName, s.database.name);
        ReadString(*t, "database", "user", sourceName, s.database.user);
        ReadSecret(*t, "database", "password", sourceName, s.database.password);
    }
    if (const toml::table* t = Table(root, "taptap", sourceName)) {
        CheckKeys(*t, "taptap", {"client_id", "client_token", "server_url"}, sourceName);
        ReadString(*t, "taptap", "client_id", sourceName, s.taptap.clientId);
        ReadSecret(*t, "taptap", "client_token", sourceName, s.taptap.clientToken);
        ReadString(*t, "taptap", "server_url", sourceName, s.taptap.serverUrl);
    }
    if (const toml::table* t = Table(root, "chat", sourceName)) {
        CheckKeys(*t, "chat", {"app_id", "app_secret", "api_host"}, sourceName);
        ReadString(*t, "chat", "app_id", sourceName, s.chat.appId);
        ReadSecret(*t, "chat", "app_secret", sourceName, s.chat.appSecret);
        ReadString(*t, "chat", "api_host", sourceName, s.chat.apiHost);
    }
    if (const toml::table* t = Table(root, "game", sourceName)) {
        CheckKeys(*t, "game", {"login_mode", "font_path", "assets_dir", "dev_screens"}, sourceName);
        if (const toml::node* dev = t->get("dev_screens")) {
            // No conversion here either: dev_screens = 1 or "true" is refused.
            const auto* value = dev->as_boolean();
            if (value == nullptr) {
                throw SettingsError(fmt::format("{}: setting game.dev_screens must be true or false", Where(sourceName, *dev)));
            }
            s.devScreens = value->get();
        }
        // Guarded because an absent key would leave mode empty, which ParseLoginMode does not
        // accept.
        if (t->get("login_mode") != nullptr) {
            std::string mode;
            ReadString(*t, "game", "login_mode", sourceName, mode);
            const auto parsed = ParseLoginMode(mode);
            if (!parsed) {
                throw SettingsError(fmt::format("{}: game.login_mode must be \"taptap\" or \"tester\", not \"{}\"",
                                                Where(sourceName, *t->get("login_mode")), mode));
            }
            s.loginMode = *parsed;
        }
        ReadPath(*t, "game", "font_path", sourceName, s.fontPath);
        ReadPath(*t, "game", "assets_dir", sourceName, s.assetsDir);
    }
    return s;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("cannot read the settings file {}", file.string()));
    std::ostringstream text;
    // Reads the whole file in one go. An empty file gives empty text, which parses to an empty
    // table and so yields the defaults.
    text << in.rdbuf();
    Settings s = FromToml(text.str(), file.string());
    // Set after FromToml, which knows only a text and its name; Describe reports this path.
    s.sourceFile = file;
    return s;
}

// Variables are applied one after another to this object, so when one of them throws, those before
// it have already taken effect.
void Settings::ApplyEnvironment(const Environment& env) {
    auto get = [&](const char* name) -> std::optional<std::string> {
        auto value = env(name);
        // Because empty counts as unset, a variable can replace a value from the file but cannot
        // clear it: an empty GUAJI_DB_PASSWORD keeps the file's password.
        if (value && value->empty()) return std::nullopt;
        return value;
    };
    if (auto v = get("GUAJI_DB_HOST")) database.host = *v;
    if (auto v = get("GUAJI_DB_PORT")) {
        std::int64_t port = 0;
        const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), port);
        // The same whole-text test as in ParseDatabaseNodes; an empty value needs no test of its
        // own because get has already dropped it.
        if (ec != std::errc() || end != v->data() + v->size()) {
            throw SettingsError(fmt::format("GUAJI_DB_PORT=\"{}\" is not a port number", *v));
        }
        database.port = CheckPort(port, "GUAJI_DB_PORT");
    }
    // Replaces the file's whole list and does not add to it. GUAJI_DB_HOST leaves this list alone,
    // so a cluster set in the file still takes precedence over a single host from the environment.
    if (auto v = get("GUAJI_DB_HOSTS")) database.hosts = ParseDatabaseNodes(*v, "GUAJI_DB_HOSTS");
    if (auto v = get("GUAJI_DB_NAME")) database.name = *v;
    if (auto v = get("GUAJI_DB_USER")) database.user = *v;
    if (auto v = get("GUAJI_DB_PASSWORD")) database.password = Secret(*v);
    if (auto v = get("GUAJI_TAPTAP_CLIENT_ID")) taptap.clientId = *v;
    if (auto v = get("GUAJI_TAPTAP_CLIENT_TOKEN")) taptap.clientToken = Secret(*v);
    if (auto v = get("GUAJI_TAPTAP_SERVER_URL")) taptap.serverUrl = *v;
    if (auto v = get("GUAJI_CHAT_APP_ID")) chat.appId = *v;
    if (auto v = get("GUAJI_CHAT_APP_SECRET")) chat.appSecret = Secret(*v);
    if (auto v = get("GUAJI_CHAT_API_HOST")) chat.apiHost = *v;
    if (auto v = get("GUAJI_DEV_SCREENS")) {
        // Only these two texts are accepted; "true" or "yes" throws and is not read as off.
        if (*v != "0" && *v != "1") throw SettingsError(fmt::format("GUAJI_DEV_SCREENS=\"{}\" must be 0 or 1", *v));
        devScreens = *v == "1";
    }
    if (auto v = get("GUAJI_LOGIN_MODE")) {
        const auto mode = ParseLoginMode(*v);
        if (!mode) {
            throw SettingsError(fmt::format("GUAJI_LOGIN_MODE=\"{}\" must be taptap or tester", *v));
        }
        loginMode = *mode;
    }
}

std::optional<std::filesystem::path> Settings::FindFile(const std::optional<std::filesystem::path>& configOption,
                                                        const Environment& env,
                                                        const std::filesystem::path& workingDir) {
    namespace fs = std::filesystem;
    // Checks a file the user named explicitly. The error_code overload does not throw for a path
    // that cannot be examined, so that case ends in the same SettingsError as a missing file.
    auto required = [](const fs::path& p, std::string_view how) {
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) {
            throw SettingsError(fmt::format("the settings file {} ({}) does not exist", p.string(), how));
        }
        return p;
    };
    // The first source that names a file wins, and a missing file there is an error, not a reason
    // to try the next. An empty option or variable counts as not given.
    if (configOption && !configOption->empty()) return required(*configOption, "--config");
    if (auto v = env("GUAJI_CONFIG"); v && !v->empty()) return required(fs::path(*v), "GUAJI_CONFIG");

    std::error_code ec;
    const fs::path local = workingDir / "guaji.toml";
    if (fs::is_regular_file(local, ec)) return local;

    fs::path configHome;
    // HOME is consulted only when XDG_CONFIG_HOME is unset or empty. With neither, configHome
    // stays empty and the user-wide file is not looked for.
    if (auto xdg = env("XDG_CONFIG_HOME"); xdg && !xdg->empty()) {
        configHome = *xdg;
    } else if (auto home = env("HOME"); home && !home->empty()) {
        configHome = fs::path(*home) / ".config";
    }
    if (!configHome.empty()) {
        const fs::path user = configHome / "guaji" / "guaji.toml";
        if (fs::is_regular_file(user, ec)) return user;
    }
    return std::nullopt;
}

Settings Settings::Load(const std::optional<std::filesystem::path>& configOption, const Environment& env) {
    const auto file = FindFile(configOption, env);
    Settings s = file ? FromFile(*file) : Settings{};
    // Last, so that the environment overrides the file. It runs without a file too, over the plain
    // defaults, and sourceFile then stays empty.
    s.ApplyEnvironment(env);
    return s;
}

std::optional<std::filesystem::path> Settings::ConfigOption(int argc, const char* const* argv) {
    constexpr std::string_view kOption = "--config";
    // Starts at 1 to pass over the program's name. The first --config found decides, and later
    // ones are not looked at.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == kOption) {
            if (i + 1 >= argc) throw SettingsError("--config needs a file name");
            return std::filesystem::path(argv[i + 1]);
        }
        // The size test keeps the index in the next test within the text, and that test for '='
        // tells "--config=a.toml" from a longer option such as "--configure". In "--config=a.toml"
        // the '=' is at index 8 and the path starts at 9. A bare "--config=" gives an empty path,
        // which FindFile treats as no option.
        if (arg.size() > kOption.size() && arg.substr(0, kOption.size()) == kOption &&
            arg[kOption.size()] == '=') {
            return std::filesystem::path(std::string(arg.substr(kOption.size() + 1)));
        }
    }
    return std::nullopt;
}

std::string Settings::Describe() const {
    // Shows whether a secret is set without revealing its length or content. The view may be
    // returned because both texts have static storage.
    auto secret = [](const Secret& s) -> std::string_view { return s.Empty() ? "(empty)" : Secret::kMask; };
    auto text = [](const std::string& s) -> std::string { return s.empty() ? "(empty)" : s; };
    auto path = [](const std::optional<std::filesystem::path>& p) -> std::string {
        return p ? p->string() : "(default)";
    };
    std::string out;
    out += fmt::format("settings file: {}\n", sourceFile ? sourceFile->string() : "(none, defaults)");
    out += fmt::format("database.host = {}\n", database.host);
    out += fmt::format("database.port = {}\n", database.port);
    std::string hosts;
    // The comma goes before each entry but the first, so the line has the form ParseDatabaseNodes
    // reads, with the port always written out: db1:3307,db2:3306.
    for (const DatabaseNode& n : database.hosts) hosts += fmt::format("{}{}:{}", hosts.empty() ? "" : ",", n.host, n.port);
    out += fmt::format("database.hosts = {}\n", text(hosts));
    out += fmt::format("database.name = {}\n", database.name);
    out += fmt::format("database.user = {}\n", database.user);
    out += fmt::format("database.password = {}\n", secret(database.password));
    out += fmt::format("taptap.client_id = {}\n", text(taptap.clientId));
    out += fmt::format("taptap.client_token = {}\n", secret(taptap.clientToken));
    out += fmt::format("taptap.server_url = {}\n", text(taptap.serverUrl));
    out += fmt::format("chat.app_id = {}\n", text(chat.appId));
    out += fmt::format("chat.app_secret = {}\n", secret(chat.appSecret));
    out += fmt::format("chat.api_host = {}\n", text(chat.apiHost));
    out += fmt::format("game.login_mode = {}\n", ToString(loginMode));
    out += fmt::format("game.font_path = {}\n", path(fontPath));
    out += fmt::format("game.assets_dir = {}\n", path(assetsDir));
    out += fmt::format("game.dev_screens = {}\n", devScreens);
    return out;
}

} // namespace engine
