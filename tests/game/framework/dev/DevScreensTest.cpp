// The developers' test screens in the headless game: the corner button only behind the setting,
// the stored layout placing them, the Android bridge calls recorded by the stand-in, the chat
// login's requests through an in-process transport (never the network), the widget registry,
// and the timers and the one-second task on the frame clock (no test sleeps).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Template.h"
#include "game/framework/GameLogin.h"
#include "game/framework/dev/DevScreens.h"
#include "game/framework/dev/Lesson1.h"
#include "game/framework/dev/Orvelt.h"
#include "game/framework/dev/UIMonoParent.h"
#include "game/framework/dev/WXLesson1.h"
#include "game/framework/dev/WebAccess.h"
#include "stand_in/AndroidBridge.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using framework::dev::WebAccess;
using framework::dev::WebReply;
using framework::dev::WebRequest;
using stand_in::AndroidBridge;

constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
constexpr const char* kLayout = "MainCanvas/DevScreens";

// The web as the tests see it: every request is kept and answered when the test says.
class FakeTransport : public WebAccess {
public:
    struct Pending {
        WebRequest request;
        std::shared_ptr<WebReply> reply;
    };
    std::shared_ptr<WebReply> Get(const WebRequest& request) override {
        auto reply = std::make_shared<WebReply>();
        requests.push_back(request);
        pending.push_back({request, reply});
        return reply;
    }
    void Answer(int code, std::string body, std::string error = {}) {
        ASSERT_FALSE(pending.empty());
        Pending next = pending.front();
        pending.pop_front();
        next.reply->code = code;
        next.reply->body = std::move(body);
        next.reply->error = std::move(error);
        next.reply->done = true;
    }
    std::vector<WebRequest> requests;
    std::deque<Pending> pending;
};

std::string Query(const WebRequest& r, const std::string& key) {
    for (const auto& [k, v] : r.query) {
        if (k == key) return v;
    }
    return "<none>";
}

class DevScreensTest : public ::testing::Test {
protected:
    DevScreensTest() : previous(GameLogin::CurrentSettings()) {
        engine::Settings settings;
        settings.devScreens = true;
        settings.chat.appId = "wx0123456789abcdef";
        settings.chat.appSecret = engine::Secret(kSecret);
        settings.chat.apiHost = "https://api.chat.test";
        GameLogin::UseSettings(settings);
        transport = std::make_shared<FakeTransport>();
        WebAccess::Install(transport);
        game.Step();
    }
    ~DevScreensTest() override { GameLogin::UseSettings(previous); }
    // The layout as the corner button opens it.
    engine::Object* OpenLayout() {
        engine::Object* entry = engine::Object::Create("DevScreensEntry", game.Find("MainCanvas"));
        entry->AddComponent<DevScreensEntry>()->Open();
        game.Step();
        return game.Find(kLayout);
    }
    WXLesson1* Login() {
        OpenLayout();
        return game.Get<WXLesson1>(std::string(kLayout) + "/WXLesson1");
    }
    // Whether a line holds the text.
    bool Logged(const std::string& part) const {
        const auto texts = log.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    bool SecretLogged() const { return Logged(kSecret); }

    const engine::Settings previous;  // the settings the other tests run with
    testsupport::GameHarness game;
    engine::LogCapture log;
    std::shared_ptr<FakeTransport> transport;
};

TEST_F(DevScreensTest, TheCornerButtonIsThereOnlyBehindTheSetting) {
    ASSERT_TRUE(game.Find("MainCanvas/DevScreensEntry"));
    // Without the setting a player never sees it.
    engine::Settings off = GameLogin::CurrentSettings();
    off.devScreens = false;
    GameLogin::UseSettings(off);
    engine::Object* hidden = engine::Object::Create("Entry", game.Find("MainCanvas"));
    hidden->AddComponent<DevScreensEntry>();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(game.Find(kLayout));
    // With the setting on it opens the stored layout, and the layout closes.
    off.devScreens = true;
    GameLogin::UseSettings(off);
    engine::Object* shown = engine::Object::Create("Entry2", game.Find("MainCanvas"));
    shown->AddComponent<DevScreensEntry>();
    EXPECT_TRUE(shown->activeSelf());
    engine::Object* layout = OpenLayout();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->activeInHierarchy());
    for (const char* part : {"Lesson1", "WXLesson1", "Orvelt", "VIPM1", "testCenter"}) EXPECT_TRUE(layout->Find(part)) << part;
    game.driver().Tap(std::string(kLayout) + "/CloseButton");
    game.Step();
    EXPECT_FALSE(layout->activeSelf());
}

TEST_F(DevScreensTest, TheBridgeTestCallsThePluginOnTheActivity) {
    OpenLayout();
    const auto& calls = AndroidBridge::JavaCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().target, AndroidBridge::kPlayerClass);
    EXPECT_EQ(calls.front().method, "init");
    game.driver().Tap(std::string(kLayout) + "/Lesson1/qq");
    game.driver().Tap(std::string(kLayout) + "/Lesson1/wx");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].target, AndroidBridge::CurrentActivity().name);
    EXPECT_EQ(calls[1].method, "qq");
    EXPECT_EQ(calls[2].method, "wx");
    EXPECT_TRUE(log.Contains("qq"));
    EXPECT_TRUE(log.Contains("wx"));
    // A failing Java call is caught: the game goes on.
    AndroidBridge::FailJavaMethod("qq");
    log.Clear();
    game.driver().Tap(std::string(kLayout) + "/Lesson1/qq");
    game.Step();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "qq"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lesson1: java method qq failed"));
}

TEST_F(DevScreensTest, ARefusedLoginSendsNoRequest) {
    WXLesson1* login = Login();
    ASSERT_TRUE(login);
    game.driver().Tap(std::string(kLayout) + "/WXLesson1/Login");
    EXPECT_EQ(AndroidBridge::JavaCalls().back().method, "Login");
    EXPECT_TRUE(log.Contains("登录按钮点击"));
    for (const char* refusal : {"用户拒绝", "用户取消", "其他错误"}) {
        login->object()->SendMessage("WXLoginCallBack", std::string(refusal));
        EXPECT_TRUE(log.Contains(std::string("微信登录失败，code是：") + refusal));
    }
    game.Step(5);
    EXPECT_TRUE(transport->requests.empty());
}

TEST_F(DevScreensTest, TheLoginRoadAsksForTheTokenThenTheUserThenThePicture) {
    WXLesson1* login = Login();
    login->WXLoginCallBack("CODE&1");
    EXPECT_TRUE(log.Contains("微信登录成功，code是：CODE&1"));
    ASSERT_EQ(transport->requests.size(), 1u);
    const WebRequest token = transport->requests[0];
    EXPECT_EQ(token.host, "https://api.chat.test");
    EXPECT_EQ(token.path, "/sns/oauth2/access_token");
    EXPECT_EQ(Query(token, "appid"), "wx0123456789abcdef");
    EXPECT_EQ(Query(token, "secret"), kSecret);
    EXPECT_EQ(Query(token, "code"), "CODE&1");
    EXPECT_EQ(Query(token, "grant_type"), "authorization_code");
    EXPECT_NE(token.Url().find("code=CODE%261&"), std::string::npos) << token.Url();  // typed text cannot add keys

    game.Step(3);  // nothing moves until the reply comes
    EXPECT_EQ(transport->requests.size(), 1u);
    transport->Answer(200, R"({"access_token":"AT","expires_in":7200,"refresh_token":"RT","openid":"OID","scope":"snsapi_userinfo"})");
    game.Step(2);
    ASSERT_EQ(transport->requests.size(), 2u);
    ASSERT_TRUE(login->data);
    EXPECT_EQ(login->data->expires_in, "7200");
    const WebRequest user = transport->requests[1];
    EXPECT_EQ(user.path, "/sns/userinfo");
    EXPECT_EQ(Query(user, "access_token"), "AT");
    EXPECT_EQ(Query(user, "openid"), "OID");

    transport->Answer(200, R"({"openid":"OID","nickname":"玩家","sex":1,"province":"P","city":"C","country":"CN",)"
                           R"("headimgurl":"https://img.chat.test/head.png","privilege":["a","b"],"unionid":"U"})");
    game.Step(2);
    ASSERT_TRUE(login->userInfo);
    EXPECT_EQ(login->userInfo->nickname, "玩家");
    EXPECT_EQ(login->userInfo->sex, 1);
    EXPECT_EQ(login->userInfo->privilege, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(transport->requests.size(), 3u);
    EXPECT_EQ(transport->requests[2].Url(), "https://img.chat.test/head.png");
    transport->Answer(404, "", "Not Found");
    game.Step(2);
    EXPECT_TRUE(log.Contains("下载出错404,Not Found"));
    EXPECT_TRUE(login->headImage.empty());
    EXPECT_FALSE(SecretLogged());
}

TEST_F(DevScreensTest, ATokenReplyWithAnErrorSendsNoUserRequest) {
    WXLesson1* login = Login();
    struct Case {
        int code;
        const char* body;
        const char* error;
    };
    for (const Case& c : {Case{0, "", "timed out"}, Case{500, "oops", ""}, Case{200, R"({"errcode":40029,"errmsg":"invalid code"})", ""},
                          Case{200, "not json", ""}}) {
        SCOPED_TRACE(c.body);
        transport->requests.clear();
        login->WXLoginCallBack("CODE");
        transport->Answer(c.code, c.body, c.error);
        game.Step(3);
        EXPECT_EQ(transport->requests.size(), 1u);
    }
    EXPECT_FALSE(SecretLogged());
}

TEST_F(DevScreensTest, TheSecretGoesOnlyToAnHttpsHost) {
    for (const char* host : {"http://api.chat.test", "", "ftp://api.chat.test"}) {
        SCOPED_TRACE(host);
        engine::Object* holder = engine::Object::Create("WXLesson1", game.Find("MainCanvas"));
        auto* component = holder->AddComponent<WXLesson1>();
        component->apiHost = host;
        component->WXLoginCallBack("CODE");
        game.Step(2);
        EXPECT_TRUE(transport->requests.empty());
        EXPECT_TRUE(Logged("not an https address"));
    }
}

TEST_F(DevScreensTest, TheRegistryFindsWidgetsByNameAndKind) {
    engine::Object* layout = OpenLayout();
    auto* registry = layout->GetComponent<UIMonoParent>();
    ASSERT_TRUE(registry);
    // "Title" names an image only: asked for a text it gives none.
    EXPECT_TRUE(registry->GetUI<ui::Image>("Title"));
    EXPECT_EQ(registry->GetUI<ui::Text>("Title"), nullptr);
    EXPECT_EQ(registry->GetUI<ui::Button>("no such name"), nullptr);
    ui::Button* center = registry->GetUI<ui::Button>("testCenter");
    ASSERT_TRUE(center);
    // One name, several kinds: the button comes before the image in its list.
    const auto& kinds = registry->uiDic.at("testCenter");
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], center);
    game.driver().Tap(std::string(kLayout) + "/testCenter");
    EXPECT_TRUE(log.Contains("测试中心被点击"));
}

TEST_F(DevScreensTest, TheTimersRunOnTheFrameClock) {
    engine::Object* holder = engine::Object::Create("Orvelt", game.Find("MainCanvas"));
    auto* orvelt = holder->AddComponent<Orvelt>();
    orvelt->isTest = true;
    game.Step();
    // The one-second task neither stops the frame nor is done before its second.
    EXPECT_TRUE(orvelt->test4Result.empty());
    EXPECT_TRUE(log.Contains("TestTime2 1"));
    // The first TestTimeAction (TestTime 0) logs nothing; the second logs once and stops.
    game.StepSeconds(1.05f);
    EXPECT_EQ(orvelt->test4Result, "Task1");
    EXPECT_EQ(orvelt->TestTime, 1);
    EXPECT_FALSE(log.Contains("Orvelt 0"));
    game.StepSeconds(1.0f);
    EXPECT_EQ(orvelt->TestTime, 2);
    const auto texts = log.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Orvelt 1"), 1);
    EXPECT_FALSE(orvelt->IsInvoking("TestTimeAction"));
    game.StepSeconds(5.0f);
    EXPECT_EQ(orvelt->TestTime, 2);
    // The routine counts seconds and ends above 9; at 20 s the second one starts counting, stops
    // itself (kept by its handle) a second later and ends at its next wait.
    game.StepSeconds(10.0f);
    EXPECT_EQ(orvelt->TestTime2, 10);
    game.StepSeconds(2.5f);  // 19.55 s
    EXPECT_EQ(orvelt->TestTime2, 10);
    game.StepSeconds(1.0f);
    EXPECT_EQ(orvelt->TestTime2, 11);
    game.StepSeconds(1.0f);
    EXPECT_EQ(orvelt->TestTime2, 12);
    game.StepSeconds(3.0f);
    EXPECT_EQ(orvelt->TestTime2, 12);
    EXPECT_EQ(orvelt->RunningRoutineCount(), 0);
}

}  // namespace
