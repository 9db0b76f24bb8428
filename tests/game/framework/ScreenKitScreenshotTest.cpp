// What the headless backend draws: the sign-in screen with Chinese text and a colour span, and
// the dialog and toast over it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "support/GameHarness.h"
#include "ui/Text.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb Split(std::uint32_t rgba) {
    return {static_cast<int>(rgba >> 24 & 0xff), static_cast<int>(rgba >> 16 & 0xff), static_cast<int>(rgba >> 8 & 0xff)};
}

// Width and height from the PNG header.
std::array<std::uint32_t, 2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto be = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
               std::uint32_t{header[at + 3]};
    };
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
    return {be(16), be(20)};
}

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        game.Step(5);
        shot = game.dataDir() / "shot.png";
    }
    // Pixels of the last frame in a rectangle that are close to a colour.
    int CountNear(int x0, int y0, int x1, int y1, Rgb want, int tolerance) {
        int n = 0;
        for (int y = y0; y < y1; y += 1) {
            for (int x = x0; x < x1; x += 1) {
                const Rgb p = Split(game.backend().renderer().ReadPixel(x, y));
                if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                    std::abs(p.b - want.b) <= tolerance) {
                    ++n;
                }
            }
        }
        return n;
    }
    testsupport::GameHarness game;
    std::filesystem::path shot;
};

TEST_F(ScreenshotTest, TheSignInScreenShowsChineseTextWithAColourSpan) {
    auto* title = game.Get<ui::Text>("MainCanvas/LoginPanels/GameTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->visibleText(), "挂机传奇");
    ASSERT_TRUE(game.Screenshot(shot));
    EXPECT_EQ(PngSize(shot), (std::array<std::uint32_t, 2>{720, 1280}));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);

    // Not blank: many colours over the canvas.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 1280; y += 8) {
        for (int x = 0; x < 720; x += 8) colours.insert(game.backend().renderer().ReadPixel(x, y));
    }
    EXPECT_GT(colours.size(), 20u);

    // The title line: the tagged span "挂机" in its gold on the left half, the rest in the
    // text's own light colour on the right half.
    const ui::Rect r = game.driver().RectOf("MainCanvas/LoginPanels/GameTitle");
    const int top = static_cast<int>(r.y), bottom = static_cast<int>(r.yMax());
    const int middle = static_cast<int>(r.center().x);
    EXPECT_GT(CountNear(static_cast<int>(r.x), top, middle, bottom, {0xFF, 0xD3, 0x7A}, 24), 300);
    EXPECT_LT(CountNear(middle, top, static_cast<int>(r.xMax()), bottom, {0xFF, 0xD3, 0x7A}, 24), 20);
    EXPECT_GT(CountNear(middle, top, static_cast<int>(r.xMax()), bottom, {0xF4, 0xF1, 0xEA}, 24), 300);
}

TEST_F(ScreenshotTest, TheDialogAndTheToastDrawOverTheScreen) {
    Alert::Show("警告", "游戏已经在其他地方登陆", nullptr, {}, nullptr, false);
    AlertDec::Show("<color=red>元宝不足</color>");
    game.Step(3);
    ASSERT_TRUE(game.Screenshot(shot));
    // The mask darkens the sign-in screen's background around the dialog.
    const Rgb corner = Split(game.backend().renderer().ReadPixel(10, 10));
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 0x1B);
    // The toast label's red text, clear of the dialog's title and buttons.
    EXPECT_GT(CountNear(0, 0, 720, 1280, {0xFF, 0x00, 0x00}, 60), 50);
    for (const char* part : {"MainCanvas/Alert/bg/ButtonBar", "MainCanvas/Alert/bg/titleBar"}) {
        const ui::Rect r = game.driver().RectOf(part);
        EXPECT_EQ(CountNear(0, static_cast<int>(r.y), 720, static_cast<int>(r.yMax()), {0xFF, 0x00, 0x00}, 60), 0) << part;
    }
    if (const char* keep = std::getenv("GUAJI_KEEP_SHOTS")) {
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "dialog.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(ScreenshotTest, AToastSitsOnADarkPlateClearOfTheButtonJustTapped) {
    // Without the agreement ticked, entering the game answers with a toast.
    const char* button = "MainCanvas/LoginPanels/OkButton";
    game.driver().Tap("MainCanvas/LoginPanels/window/closeBtn");
    game.driver().Tap("MainCanvas/LoginPanels/TapLoginBtn");
    game.Step(10);
    game.driver().Tap(button);
    game.Step(3);
    auto* container = game.Find("MainCanvas/AlertDec/container");
    ASSERT_NE(container, nullptr);
    ASSERT_FALSE(container->Children().empty()) << "the toast shows a label";
    const ui::Rect tapped = game.driver().RectOf(button);
    const ui::Rect label = game.driver().RectOf("MainCanvas/AlertDec/container/" + container->Children()[0]->name());
    EXPECT_TRUE(label.yMax() <= tapped.y || label.y >= tapped.yMax()) << "the label covers the button";

    ASSERT_TRUE(game.Screenshot(shot));
    // The plate: dark pixels between the label's edge and its text, on the label's middle row.
    const int row = static_cast<int>(label.center().y);
    int dark = 0;
    for (int x = static_cast<int>(label.x) + 6; x < static_cast<int>(label.x) + 30; ++x) {
        const Rgb p = Split(game.backend().renderer().ReadPixel(x, row));
        dark += p.r + p.g + p.b < 3 * 40;
    }
    EXPECT_GE(dark, 20);
    // The text itself, white on the plate.
    EXPECT_GT(CountNear(static_cast<int>(label.x), static_cast<int>(label.y), static_cast<int>(label.xMax()),
                        static_cast<int>(label.yMax()), {0xFF, 0xFF, 0xFF}, 40),
              50);
}

TEST_F(ScreenshotTest, ARisingToastNeverCrossesThePlaceJustTapped) {
    // A tap in the middle of the screen, where a toast below the middle would rise through.
    game.driver().TapAt({360, 700});
    AlertDec::Show("存入物品");
    auto* container = game.Find("MainCanvas/AlertDec/container");
    ASSERT_NE(container, nullptr);
    const ui::Rect tapped{336, 676, 48, 48};
    for (int frame = 0; frame < 60; ++frame) {
        game.Step(1);
        if (container->Children().empty()) break;
        const ui::Rect label = game.driver().RectOf("MainCanvas/AlertDec/container/" + container->Children()[0]->name());
        ASSERT_TRUE(label.yMax() <= tapped.y || label.y >= tapped.yMax()) << "frame " << frame << ": y " << label.y;
    }
}

}  // namespace
