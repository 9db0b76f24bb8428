// The sign-in road with the server unreachable, then paused, then back: confirm fails with one
// "网络链接失败", the sign-in step stays (no empty zone panel), frames go on during the outage,
// and the same run reaches the main menu once the server answers. The game reaches the server
// through a relay, so the server the other test binaries use is left alone.
#include <chrono>

#include "game/framework/SignInRoadTestSupport.h"

namespace {

using namespace signin;

class SignInOutage : public Relayed<> {
protected:
    int Failures() {
        const auto toasts = game->driver().Toasts();
        return static_cast<int>(std::count(toasts.begin(), toasts.end(), std::string("网络链接失败")));
    }
};

TEST_F(SignInOutage, ConfirmAgainOnceTheServerAnswersReachesTheMenu) {
    Start();
    SignInWithTheAccountService();

    relay->Down(true);
    AgreeAndConfirm();
    EXPECT_EQ(Failures(), 1);
    EXPECT_FALSE(Shown(kZones)) << "no empty zone panel";
    EXPECT_TRUE(Shown(std::string(kLogin) + "/OkButton")) << "confirm can be pressed again";

    // A server that stops answering: the tap's frame waits at most the bound, the next frames run.
    relay->Down(false);
    relay->Pause(true);
    const auto start = std::chrono::steady_clock::now();
    AgreeAndConfirm();
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto before = game->engine().frameCount();
    game->Step(30);
    const auto during = game->engine().frameCount() - before;
    relay->Pause(false);
    EXPECT_LT(waited, 8.0);
    EXPECT_EQ(during, 30);
    EXPECT_EQ(Failures(), 2);
    EXPECT_FALSE(Shown(kZones));

    AgreeAndConfirm();
    ASSERT_TRUE(Shown(kZones)) << "the zones are read";
    EnterZone(1);
    CreateHero(1, "归来");
    EXPECT_TRUE(Shown(kMenu));
    std::printf("sign-in outage: down refused at once, paused failed after %.2f s, %lld frames during the outage, "
                "the menu reached once the server answered\n",
                waited, static_cast<long long>(during));
}

} // namespace
