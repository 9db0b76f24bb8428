/*
 * Turns a reply body into a record in two steps: Answer parses and filters the whole body, then
 * Text reads single fields leniently. The two FromJson methods differ in strictness: a token
 * record needs a non-empty access_token, while a user record is made even from an empty object.
 */
#include "game/framework/dev/WXRecords.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The object of a body, or null for anything else or an error answer of the platform.
json Answer(std::string_view body) {
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception, and the object test below turns it away.
    json root = json::parse(body, nullptr, false);
    // The key's presence alone decides, so even {"errcode":0} is refused.
    if (!root.is_object() || root.contains("errcode")) return nullptr;
    return root;
}

// A field as text: numbers the platform sends as numbers keep their digits.
std::string Text(const json& root, const char* key) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    // An expires_in of 7200 becomes "7200", the same as if it had been sent as text.
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return it->dump();
}

}  // namespace

std::optional<WXData> WXData::FromJson(std::string_view body) {
    const json root = Answer(body);
    if (root.is_null()) return std::nullopt;
    WXData data;
    data.access_token = Text(root, "access_token");
    data.expires_in = Text(root, "expires_in");
    data.refresh_token = Text(root, "refresh_token");
    data.openid = Text(root, "openid");
    data.scope = Text(root, "scope");
    if (data.access_token.empty()) return std::nullopt;
    return data;
}

std::optional<WXUserInfo> WXUserInfo::FromJson(std::string_view body) {
    const json root = Answer(body);
    if (root.is_null()) return std::nullopt;
    WXUserInfo info;
    info.openid = Text(root, "openid");
    info.nickname = Text(root, "nickname");
    // Only a JSON integer is taken; a text such as "1" leaves the default 0.
    if (const auto it = root.find("sex"); it != root.end() && it->is_number_integer()) info.sex = it->get<int>();
    info.province = Text(root, "province");
    info.city = Text(root, "city");
    info.country = Text(root, "country");
    info.headimgurl = Text(root, "headimgurl");
    if (const auto it = root.find("privilege"); it != root.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (entry.is_string()) info.privilege.push_back(entry.get<std::string>());
        }
    }
    info.unionid = Text(root, "unionid");
    return info;
}
