/*
 * Turns program settings or a connection text into a DbConnectionSetting, and a setting back into
 * text for logs. For the text form, Pairs first cuts it into lowercased keys and raw values, then
 * Parse maps each key with its aliases to a field and checks numbers through ReadNumber. Fields
 * that nothing sets keep the defaults of the struct. Bad input ends in a DbError with the caller
 * error code, before any connection is tried.
 */
#include "db/DbConnectionSetting.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "db/DbError.h"

namespace db {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Returns a view into the same text, so it is valid only as long as that text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The whole value must be digits: "", "-1" and "3306x" are refused, as are numbers too big for
// unsigned or above `max`. With max 65535, "65535" passes and "65536" throws.
unsigned ReadNumber(std::string_view key, std::string_view value, unsigned max) {
    unsigned out = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    if (ec != std::errc() || end != value.data() + value.size() || out > max) {
        throw DbError(DbError::kCallerError,
                      fmt::format("connection setting: {}=\"{}\" is not a valid number", key, value));
    }
    return out;
}

// Splits "k=v;k='v;v';..." into pairs; quotes keep ";" inside a value.
std::vector<std::pair<std::string, std::string>> Pairs(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t eq = text.find('=', pos);
        const std::size_t semi = text.find(';', pos);
        // No "=" comes before the next ";" or the end. An empty piece, as in "a=1;;b=2" or after a
        // last ";", is skipped; anything else is refused.
        if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
            const std::string_view rest = Trim(text.substr(pos, semi == std::string_view::npos ? text.npos : semi - pos));
            if (!rest.empty()) {
                throw DbError(DbError::kCallerError,
                              fmt::format("connection setting: \"{}\" is not key=value", rest));
            }
            if (semi == std::string_view::npos) break;
            pos = semi + 1;
            continue;
        }
        std::string key = Lower(Trim(text.substr(pos, eq - pos)));
        // Skips spaces after "=" so that a quote behind them is still seen as an opening quote.
        std::size_t v = eq + 1;
        while (v < text.size() && text[v] == ' ') ++v;
        std::string value;
        // Only the same quote character closes the value, and there is no escape for it, so a
        // value holding ' must be quoted with ". Spaces inside the quotes are kept, unlike in
        // unquoted values.
        if (v < text.size() && (text[v] == '\'' || text[v] == '"')) {
            const char quote = text[v];
            const std::size_t close = text.find(quote, v + 1);
            if (close == std::string_view::npos) {
                throw DbError(DbError::kCallerError,
                              fmt::format("connection setting: the value of {} has no closing quote", key));
            }
            value = std::string(text.substr(v + 1, close - v - 1));
            // The search for ";" starts at the closing quote, so one inside the value does not end
            // the pair: 'a;b' stays whole.
            pos = text.find(';', close);
            pos = pos == std::string_view::npos ? text.size() : pos + 1;
        } else {
            // An unquoted value runs to the next ";" and may contain "=": "user=a=b" gives the
            // value "a=b".
            const std::size_t end = text.find(';', v);
            value = std::string(Trim(text.substr(v, end == std::string_view::npos ? text.npos : end - v)));
            pos = end == std::string_view::npos ? text.size() : end + 1;
        }
        out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

} // namespace

// The socket and the timeouts are not taken from the settings, so they keep the struct's defaults.
DbConnectionSetting DbConnectionSetting::FromSettings(const engine::Settings& settings) {
    DbConnectionSetting s;
    s.host = settings.database.host;
    s.port = static_cast<unsigned>(settings.database.port);
    s.nodes = settings.database.hosts;
    s.database = settings.database.name;
    s.user = settings.database.user;
    s.password = settings.database.password;
    return s;
}

// Pairs are applied in text order, so a repeated key overwrites the earlier one, also through an
// alias: "host=a;server=b" ends with host b.
DbConnectionSetting DbConnectionSetting::Parse(std::string_view text) {
    DbConnectionSetting s;
    for (auto& [key, value] : Pairs(text)) {
        if (key == "server" || key == "host" || key == "data source" || key == "datasource" || key == "address") {
            s.host = value;
        } else if (key == "port") {
            s.port = ReadNumber(key, value, 65535);
        } else if (key == "hosts") {
            // The node parser throws its own error type; turning it into DbError gives callers of
            // Parse one type to catch for bad text.
            try {
                s.nodes = engine::ParseDatabaseNodes(value, "connection setting: hosts");
            } catch (const engine::SettingsError& e) {
                throw DbError(DbError::kCallerError, e.what());
            }
        } else if (key == "database" || key == "initial catalog") {
            s.database = value;
        } else if (key == "user" || key == "user id" || key == "userid" || key == "uid" || key == "username") {
            s.user = value;
        } else if (key == "password" || key == "pwd") {
            s.password = engine::Secret(value);
        } else if (key == "socket" || key == "unix socket") {
            s.unixSocket = value;
        } else if (key == "connect timeout" || key == "connection timeout") {
            s.connectTimeoutSeconds = ReadNumber(key, value, 3600);
        } else if (key == "read timeout") {
            s.readTimeoutSeconds = ReadNumber(key, value, 86400);
        } else if (key == "write timeout") {
            s.writeTimeoutSeconds = ReadNumber(key, value, 86400);
        } else if (key == "charset" || key == "character set") {
            // Checked but not stored, since the setting has no charset field.
            const std::string cs = Lower(value);
            if (cs != "utf8mb4" && cs != "utf8") {
                throw DbError(DbError::kCallerError,
                              fmt::format("connection setting: charset {} is not supported (utf8mb4 only)", value));
            }
        } else {
            // Refusing unknown keys keeps a typo such as "prot=3307" from silently leaving the
            // port at 3306.
            throw DbError(DbError::kCallerError, fmt::format("connection setting: unknown key \"{}\"", key));
        }
    }
    return s;
}

// An empty password prints as nothing and a set one as the mask, so a log shows whether one was
// given. The result is not meant for Parse, which would take the mask as the password.
std::string DbConnectionSetting::Describe() const {
    std::string out = fmt::format("server={};port={};database={};user={};password={}", host, port, database,
                                  user, password.Empty() ? "" : engine::Secret::kMask);
    if (!unixSocket.empty()) out += fmt::format(";socket={}", unixSocket);
    if (!nodes.empty()) {
        out += ";hosts=";
        // Nodes are joined by commas without a trailing one, as in ";hosts=a:3306,b:3307".
        for (std::size_t i = 0; i < nodes.size(); ++i) out += fmt::format("{}{}:{}", i ? "," : "", nodes[i].host, nodes[i].port);
    }
    return out;
}

} // namespace db
