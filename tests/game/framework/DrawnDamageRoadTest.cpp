// The game draws each frame only the boxes of its canvas that changed, over the pixels of the
// frame before. Here every such frame of a signed-in player's main menu (its map battle running:
// moving numbers, bars, units), of screens opening and closing over it and of the bag is checked
// against the same scene drawn from scratch into a second canvas: one pixel of difference fails.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "backend/headless/HeadlessRenderer.h"
#include "game/framework/AlertDec.h"
#include "game/framework/Panels.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/framework/UIManager.h"
#include "ui/UiScene.h"

namespace {

using namespace signin;

class DrawnDamageRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "画面战士");
        ASSERT_TRUE(Shown(kMenu));
        full = std::make_unique<backend::HeadlessRenderer>(game->backend().fonts());
    }

    // The first pixel where the canvas drawn box by box differs from the scene drawn whole,
    // as "x,y: 0xRRGGBB != 0xRRGGBB"; empty when none does.
    std::string FirstDifference() {
        full->BeginFrame(ui::colors::kBlack);
        ui::DrawScene(game->engine(), *full);
        full->EndFrame();
        auto& drawn = dynamic_cast<backend::HeadlessRenderer&>(game->backend().renderer());
        SDL_Surface* a = drawn.surface();
        SDL_Surface* b = full->surface();
        for (int y = 0; y < a->h; ++y) {
            const auto* ra = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch);
            const auto* rb = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch);
            for (int x = 0; x < a->w; ++x) {
                // What the screen shows: the colour, not the alpha the canvas keeps.
                if ((ra[x] & 0xFFFFFFu) == (rb[x] & 0xFFFFFFu)) continue;
                char text[64];
                std::snprintf(text, sizeof text, "%d,%d: 0x%06X != 0x%06X", x, y, ra[x] & 0xFFFFFFu, rb[x] & 0xFFFFFFu);
                return text;
            }
        }
        return {};
    }

    // Runs frames as the program does (input, the frame loop, the drawing of what changed) and
    // compares every frame that drew.
    void FramesMatch(int frames, const std::string& where) {
        for (int i = 0; i < frames; ++i) {
            if (!game->backend().DrawChangedFrame(game->engine())) {
                game->host().Step();
                continue;
            }
            const std::string difference = FirstDifference();
            ASSERT_EQ(difference, "") << where << ", frame " << i;
            game->host().Step();
        }
    }

    std::unique_ptr<backend::HeadlessRenderer> full;
};

// What only decorates the idle main menu (the battle's numbers, bars, labels, countdown, waves and
// fallen units, the rising kill toasts) changes in the engine's motion steps: the screen changes at
// most ten times a second, in the first frame of a step. Only a toast's end keeps its own time
// (two seconds after its message, exactly), so a frame in which one ends may come between.
TEST_F(DrawnDamageRoad, TheIdleMainMenuChangesAtMostTenTimesASecond) {
    game->host().Run(app::GameHost::Loop{60, false, true});
    const int frames = 10 * game->engine().frameRate();
    const auto before = game->backend().drawStats().frames;
    AlertDec* toast = AlertDec::instance.get();
    ASSERT_NE(toast, nullptr);
    const auto toastsShown = [&] { return toast->object()->activeSelf() ? toast->container->childCount() : 0; };
    int offStep = 0;
    int toastEnds = 0;
    for (int i = 0; i < frames; ++i) {
        const int shown = toastsShown();
        game->host().Step();
        const bool ended = toastsShown() < shown;
        toastEnds += ended ? 1 : 0;
        if (game->backend().DrawChangedFrame(game->engine()) && !game->engine().motionStepBegan() && !ended) ++offStep;
    }
    const auto drawn = game->backend().drawStats().frames - before;
    EXPECT_GT(drawn, 20u);  // the battle runs
    EXPECT_LE(drawn, 10u * 10u + static_cast<unsigned>(toastEnds));
    EXPECT_EQ(offStep, 0);
}

TEST_F(DrawnDamageRoad, EveryFrameDrawnBoxByBoxMatchesTheWholeScene) {
    FramesMatch(240, "the main menu with its battle");
    const auto& stats = game->backend().drawStats();
    EXPECT_GT(stats.frames, 10u);
    EXPECT_LT(stats.full, stats.frames);  // most frames drew a part of the canvas only

    for (Panels panel : {Panels::BagPanels, Panels::Panel_Bag}) {
        UIManager::I()->TogglePanel(panel, true);
        FramesMatch(45, std::string(EnumName(panel)) + " opening");
        UIManager::I()->TogglePanel(panel, false);
        FramesMatch(45, std::string(EnumName(panel)) + " closed again");
    }
}

}  // namespace

