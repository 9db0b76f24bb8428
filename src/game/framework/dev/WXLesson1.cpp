#include "game/framework/dev/WXLesson1.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Object.h"
#include "game/framework/GameLogin.h"
#include "game/framework/dev/WebAccess.h"
#include "ui/Button.h"

using engine::Log;
using framework::dev::WebAccess;
using framework::dev::WebReply;
using framework::dev::WebRequest;
using stand_in::AndroidBridge;

namespace {

// The failure line of a reply: the status and the transport's text, never the request.
std::string Failure(const WebReply& reply) { return std::to_string(reply.code) + "," + reply.error; }

}  // namespace

void WXLesson1::OnCreated() {
    if (engine::Object* first = object()->FirstChild()) button_login = first->GetComponent<ui::Button>();
    jo = AndroidBridge::GetStatic(jc, "currentActivity");
    const engine::ChatPlatformSettings chat = GameLogin::CurrentSettings().chat;
    APPID = chat.appId;
    SECRET = chat.appSecret;
    apiHost = chat.apiHost;
    RegisterMethod("WXLoginCallBack", [this](const std::any& arg) {
        if (const auto* text = std::any_cast<std::string>(&arg)) WXLoginCallBack(*text);
    });
}

void WXLesson1::OnStarted() {
    if (button_login) button_login->onClick.AddListener([this] { Onbutton_login(); });
    Log::Info(std::string("jo==null?") + (jo ? jo->name : "null"));
}

void WXLesson1::Onbutton_login() {
    Log::Info("登录按钮点击");
    try {
        if (jo) AndroidBridge::Call(*jo, "Login");
    } catch (const AndroidBridge::JavaError& e) {
        Log::Warningf("WXLesson1: {}", e.what());
    }
}

void WXLesson1::Onbutton_shareText() {
    try {
        if (jo) AndroidBridge::Call(*jo, "ShareText", {"你好", "1"});
    } catch (const AndroidBridge::JavaError& e) {
        Log::Warningf("WXLesson1: {}", e.what());
    }
}

void WXLesson1::WXLoginCallBack(const std::string& str) {
    if (str == "用户取消" || str == "用户拒绝" || str == "其他错误") {
        Log::Info("微信登录失败，code是：" + str);
        return;
    }
    Log::Info("微信登录成功，code是：" + str);
    StartRoutine(GetWXData(str));
}

// The requests are built outside the routines: brace lists inside a coroutine trip GCC.
WebRequest WXLesson1::TokenRequest(const std::string& code) const {
    return WebRequest{apiHost,
                      "/sns/oauth2/access_token",
                      {{"appid", APPID}, {"secret", SECRET.Reveal()}, {"code", code}, {"grant_type", "authorization_code"}}};
}

WebRequest WXLesson1::UserRequest(const WXData& value) const {
    return WebRequest{apiHost, "/sns/userinfo", {{"access_token", value.access_token}, {"openid", value.openid}}};
}

WebRequest WXLesson1::PictureRequest(const WXUserInfo& info) { return WebRequest{info.headimgurl, "", {}}; }

engine::Routine WXLesson1::GetWXData(std::string code) {
    // The secret travels only over https; without the settings nothing is asked.
    if (!framework::dev::IsSecureHost(apiHost)) {
        Log::Warning("WXLesson1: the chat platform's API host (chat.api_host) is not an https address; no token request is sent");
        co_return;
    }
    if (APPID.empty() || SECRET.Reveal().empty()) {
        Log::Warning("WXLesson1: chat.app_id or chat.app_secret is not set; no token request is sent");
        co_return;
    }
    const std::shared_ptr<WebReply> reply = WebAccess::Current().Get(TokenRequest(code));
    while (!reply->done) co_await engine::NextFrame{};  // the frame loop goes on meanwhile
    if (!reply->Ok()) {
        Log::Warning("WXLesson1: the token request failed: " + Failure(*reply));
        co_return;
    }
    data = WXData::FromJson(reply->body);
    if (!data) {
        // The platform answers a bad code with an error object: no user request follows.
        Log::Warning("WXLesson1: the token reply holds no token");
        co_return;
    }
    StartRoutine(GetWXUserInfo(data));
}

engine::Routine WXLesson1::GetWXUserInfo(std::optional<WXData> value) {
    if (!value) co_return;
    const std::shared_ptr<WebReply> reply = WebAccess::Current().Get(UserRequest(*value));
    while (!reply->done) co_await engine::NextFrame{};  // the frame loop goes on meanwhile
    if (!reply->Ok()) {
        Log::Warning("WXLesson1: the user request failed: " + Failure(*reply));
        co_return;
    }
    userInfo = WXUserInfo::FromJson(reply->body);
    if (!userInfo) {
        Log::Warning("WXLesson1: the user reply holds no user");
        co_return;
    }
    StartRoutine(GetHeadImage(userInfo));
}

engine::Routine WXLesson1::GetHeadImage(std::optional<WXUserInfo> info) {
    if (!info) co_return;
    if (!framework::dev::IsSecureHost(info->headimgurl)) {
        Log::Info("下载出错0,not an https address");
        co_return;
    }
    // The picture's address is whole already: no query of ours is added.
    const std::shared_ptr<WebReply> reply = WebAccess::Current().Get(PictureRequest(*info));
    while (!reply->done) co_await engine::NextFrame{};  // the frame loop goes on meanwhile
    if (!reply->Ok()) {
        Log::Info("下载出错" + Failure(*reply));
        co_return;
    }
    // Kept as downloaded; nothing shows it.
    headImage = reply->body;
}
