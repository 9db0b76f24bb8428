#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Settings.h"
#include "game/framework/BaseMono.h"
#include "game/framework/dev/WXRecords.h"
#include "game/framework/dev/WebAccess.h"
#include "stand_in/AndroidBridge.h"

namespace ui {
class Button;
}

// A test of the chat platform's OAuth sign-in through the Android bridge: the login button asks
// the Java side to sign in; its answer (WXLoginCallBack, by method name) starts the token request,
// then the user's record, then the user's picture.
//
// The app id, secret and API host are settings (chat.*). A client holding the app secret is
// itself the weakness (a real deployment exchanges the code on its own server): here the secret
// goes only to an https host, never into a log line, and lives only in memory.
class WXLesson1 : public MVC::BaseMono {
public:
    ui::Button* button_login = nullptr;  // the first child's button
    std::string jc = stand_in::AndroidBridge::kPlayerClass;  // the engine's Android player class
    const stand_in::AndroidBridge::Activity* jo = nullptr;  // its static field "currentActivity"
    std::string APPID;
    engine::Secret SECRET;
    std::string apiHost;

    std::optional<WXData> data;          // the last token reply
    std::optional<WXUserInfo> userInfo;  // the last user reply
    std::string headImage;               // the user's picture as downloaded

    void OnCreated() override;
    void OnStarted() override;
    void Onbutton_login();
    void Onbutton_shareText();
    void WXLoginCallBack(const std::string& str);

    engine::Routine GetWXData(std::string code);
    engine::Routine GetWXUserInfo(std::optional<WXData> value);
    engine::Routine GetHeadImage(std::optional<WXUserInfo> info);

private:
    framework::dev::WebRequest TokenRequest(const std::string& code) const;
    framework::dev::WebRequest UserRequest(const WXData& value) const;
    static framework::dev::WebRequest PictureRequest(const WXUserInfo& info);
};
