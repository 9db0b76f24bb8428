// What a player sees of the bag and hero screens in the headless game against the test database:
// the bag sheet hides the menu below it, its open tab is marked and names the sheet, a hero name of
// the name field's full length stays on one line wherever it is shown, and a feature not built yet
// answers with its coming-soon screen.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using namespace signin;

constexpr const char* kBag = "MainCanvas/BagPanels";
constexpr const char* kTabs = "MainCanvas/BagPanels/bagBG/UpFunction/";
// Twelve characters: the hero name field's limit.
constexpr const char* kLongName = "龙腾四海威震八方天下无双";

struct Rgb {
    int r, g, b;
};

class ScreensAsSeen : public Road {
protected:
    // A fresh frame on screen, with every toast of the taps before it gone.
    void Settle() {
        game->Step(30 * 8);
        ASSERT_TRUE(game->Screenshot(game->dataDir() / "shot.png"));
    }
    Rgb Pixel(int x, int y) {
        const std::uint32_t p = game->backend().renderer().ReadPixel(x, y);
        return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
    }
    std::vector<std::uint32_t> PixelsIn(const ui::Rect& r) {
        std::vector<std::uint32_t> out;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); y += 2) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); x += 2) {
                out.push_back(game->backend().renderer().ReadPixel(x, y));
            }
        }
        return out;
    }
    // The tab's art on its left end, clear of its label: the highlighted (yellow) art or the plain
    // (blue) one.
    bool Marked(const std::string& tab) {
        const ui::Rect r = game->driver().RectOf(kTabs + tab);
        const Rgb p = Pixel(static_cast<int>(r.x + 14), static_cast<int>(r.center().y));
        return p.r > 150 && p.g > 110 && p.b < 110;
    }
    bool Plain(const std::string& tab) {
        const ui::Rect r = game->driver().RectOf(kTabs + tab);
        const Rgb p = Pixel(static_cast<int>(r.x + 14), static_cast<int>(r.center().y));
        return p.b > p.r + 40;
    }
    // A name shown in one line of the text at path: one laid-out line, and no text pixels of
    // the label's colour in the band just below its box.
    void OneLine(const std::string& path) {
        SCOPED_TRACE(path);
        auto* text = game->Get<ui::Text>(path);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->layout().lines.size(), 1u);
        const ui::Rect r = game->driver().RectOf(path);
        const ui::Color c = text->color();
        int spilled = 0;
        for (int y = static_cast<int>(r.yMax()) + 2; y < static_cast<int>(r.yMax()) + 30; ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const Rgb p = Pixel(x, y);
                spilled += std::abs(p.r - c.R8()) < 24 && std::abs(p.g - c.G8()) < 24 && std::abs(p.b - c.B8()) < 24;
            }
        }
        EXPECT_EQ(spilled, 0);
    }
};

TEST_F(ScreensAsSeen, TheSheetHidesTheMenuMarksItsOpenTabAndNamesStayOnOneLine) {
    NewPlayerWithHero(1, kLongName);
    ASSERT_TRUE(Shown(kMenu));

    Settle();
    OneLine(std::string(kMenu) + "/ResourcesBar/Hero/Number");

    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/BagPanelsBtn");
    ASSERT_TRUE(Shown(kBag));
    Settle();
    EXPECT_TRUE(Marked("equip"));
    EXPECT_TRUE(Plain("Material"));
    EXPECT_TRUE(Plain("house"));
    EXPECT_EQ(TextAt(std::string(kBag) + "/bagBG/Title/Text"), "背包");

    // Nothing of the menu inside the sheet: the same pixels with the menu taken away (inside the
    // rim of the panel art, whose rounded edge lets the background show).
    const ui::Rect outer = game->driver().RectOf(std::string(kBag) + "/bagBG");
    const ui::Rect sheet{outer.x + 8, outer.y + 8, outer.w - 16, outer.h - 16};
    const std::vector<std::uint32_t> withMenu = PixelsIn(sheet);
    engine::Object* menu = game->Find(kMenu);
    menu->SetActive(false);
    ASSERT_TRUE(game->Screenshot(game->dataDir() / "without-menu.png"));
    EXPECT_EQ(PixelsIn(sheet), withMenu);
    menu->SetActive(true);

    Tap(std::string(kTabs) + "house");
    Settle();
    EXPECT_TRUE(Marked("house"));
    EXPECT_TRUE(Plain("equip"));
    EXPECT_EQ(TextAt(std::string(kBag) + "/bagBG/Title/Text"), "仓库");
    Tap(std::string(kBag) + "/CloseButton");
    game->Step();

    // The hero screen and the bag-and-equipment screen name the same hero, on one line each; the
    // equipment screen's bag button opens the sheet on its equipment tab, whatever tab was open.
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
    Settle();
    OneLine("MainCanvas/HeroPanels/Content/Name");
    EXPECT_NE(TextAt("MainCanvas/HeroPanels/Content/Name").find(kLongName), std::string::npos);
    Tap("MainCanvas/HeroPanels/Content/CloseButton");
    game->Step();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/Panel_BagBtn");
    Settle();
    OneLine("MainCanvas/Panel_Bag/base_hero/HeroEquip/Name");
    EXPECT_EQ(TextAt("MainCanvas/Panel_Bag/base_hero/HeroEquip/Name"), kLongName);
    EXPECT_EQ(TextAt("MainCanvas/Panel_Bag/base_hero/HeroEquip/Formation/Text"), "下阵") << "the first hero is deployed";
    // The deployed hero's mark on its class badge is drawn art, not a bare coloured square.
    EXPECT_TRUE(Shown("MainCanvas/Panel_Bag/base_hero/type/battle"));
    auto* mark = game->Get<ui::Image>("MainCanvas/Panel_Bag/base_hero/type/battle");
    ASSERT_NE(mark, nullptr);
    EXPECT_NE(mark->sprite(), nullptr);
    Tap("MainCanvas/Panel_Bag/base_bag/DownFunction/BagPanelsBtn");
    Settle();
    ASSERT_TRUE(Shown(kBag));
    EXPECT_TRUE(Marked("equip"));
    EXPECT_EQ(TextAt(std::string(kBag) + "/bagBG/Title/Text"), "背包");
}

// The achievement switch of the base content is on: the hero screen's 成就 button opens the
// achievement page in its widget area, its series tabs closed, and its 返回 leaves the hero screen.
TEST_F(ScreensAsSeen, TheHeroScreensAchievementButtonOpensTheAchievementPage) {
    NewPlayerWithHero(2, "成就法师");
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
    game->Step();
    Tap("MainCanvas/HeroPanels/Content/Function/HandBook");
    game->Step();
    const std::string page = "MainCanvas/HeroPanels/Content/Widget/AchievePanels";
    ASSERT_TRUE(Shown(page));
    EXPECT_EQ(TextAt(page + "/Scroll/Viewport/Content/achieve_type_item0/info"), "击杀系列");
    EXPECT_FALSE(Shown(page + "/show_offect"));
    Tap(page + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(page));
    EXPECT_TRUE(Shown("MainCanvas/HeroPanels"));
}

}  // namespace
