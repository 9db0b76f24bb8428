#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The chat platform's answers to the login test screen, read from their JSON bodies.

// The token reply of "/sns/oauth2/access_token".
class WXData {
public:
    std::string access_token;
    std::string expires_in;
    std::string refresh_token;
    std::string openid;
    std::string scope;

    // None when the body is no JSON object, carries the platform's "errcode" or has no token.
    static std::optional<WXData> FromJson(std::string_view body);
};

// The user reply of "/sns/userinfo".
class WXUserInfo {
public:
    std::string openid;
    std::string nickname;
    int sex = 0;
    std::string province;
    std::string city;
    std::string country;
    std::string headimgurl;
    std::vector<std::string> privilege;
    std::string unionid;

    // None when the body is no JSON object or carries the platform's "errcode".
    static std::optional<WXUserInfo> FromJson(std::string_view body);
};
