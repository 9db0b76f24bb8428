/*
 * Checks how sprites are found across several asset roots and what is drawn when a picture has no
 * file. The fixture writes small one-colour PNGs into two temporary roots, and each fixture test
 * builds its own SpriteLibrary over them, so the statistics start fresh. The remaining tests skip
 * the library: they ask PlaceholderFor what a path stands for, let PlaceholderArt draw the answer
 * and count pixels, or compare the answer with a table.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "BackendFixtures.h"
#include "backend/SpriteLibrary.h"
#include "engine/Log.h"
#include "backend/art/PlaceholderArt.h"

namespace {

namespace fs = std::filesystem;
using backend::PlaceholderKind;

// The parent folders are created first because IMG_SavePNG does not make them. ASSERT_EQ needs a
// function returning void, and on failure it leaves only this helper, so the caller carries on.
void WritePng(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

// Tests hand the address of art_ to a library that is a local variable. The local is destroyed
// before the fixture, so the pointer stays valid for the library's whole life.
class SpriteLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = dir_.path() / "assets";
    const fs::path generated = dir_.path() / "generated";
    WritePng(root / backend_test::Utf8Path("Show_Icon/icon/show_zeph_测试.png"), 8, 6, 255, 0, 0);
    WritePng(root / "UIKit/panel_x.png", 30, 30, 0, 0, 255);
    // The border file is named after the whole picture file, extension included. Its four numbers
    // all differ, so a swapped order would show up in the comparison with SpriteBorder.
    std::ofstream(root / "UIKit/panel_x.png.border") << "10 11 12 13\n";
    // The same name in a later root loses to the earlier one.
    WritePng(generated / backend_test::Utf8Path("Show_Icon/icon/show_zeph_测试.png"), 2, 2, 0, 255, 0);
    WritePng(generated / backend_test::Utf8Path("Show_Icon/icon/show_zeph_金币.png"), 4, 4, 255, 200, 0);
    // The order here is the search order. The duplicate picture is 8 x 6 in the first root and 2 x
    // 2 in the second, so its width tells which one was loaded.
    locator_roots_ = {root, generated};
  }

  backend_test::TempDir dir_;
  std::vector<fs::path> locator_roots_;
  backend::PlaceholderArt art_{backend_test::Fonts()};
};

TEST_F(SpriteLibraryTest, FilesWinAndLaterRootsFillIn) {
  backend::SpriteLibrary sprites(backend::AssetLocator(locator_roots_), &art_);
  const auto mine = sprites.LoadSprite("Show_Icon/icon/show_zeph_测试");
  ASSERT_NE(mine, nullptr);
  EXPECT_FALSE(mine->placeholder());
  EXPECT_EQ(mine->width(), 8);
  EXPECT_EQ(mine->name(), "show_zeph_测试");
  EXPECT_EQ(sprites.LoadSprite("Show_Icon/icon/show_zeph_测试.png"), mine);  // one load per path
  const auto coin = sprites.LoadSprite("Show_Icon/icon/show_zeph_金币");
  ASSERT_NE(coin, nullptr);
  // This picture exists only in the second root, so a width of 4 shows that the search goes on
  // past the first.
  EXPECT_EQ(coin->width(), 4);
  const auto panel = sprites.LoadSprite("UIKit/panel_x");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->border(), (backend::SpriteBorder{10, 11, 12, 13}));
  // Four LoadSprite calls but three loads: asking again with the extension was answered by the
  // sprite already held.
  EXPECT_EQ(sprites.stats().files_loaded, 3u);
}

TEST_F(SpriteLibraryTest, UnknownNamesInKnownFoldersGetCachedPlaceholders) {
  backend::SpriteLibrary sprites(backend::AssetLocator(locator_roots_), &art_);
  // The folder and the name are joined into one path, and that path is the cache key. Loading the
  // joined path below must therefore return the same object and leave the count at one.
  const auto sword = sprites.FindSprite("Show_Icon/icon/", "show_zeph_屠龙刀");
  ASSERT_NE(sword, nullptr);
  EXPECT_TRUE(sword->placeholder());
  EXPECT_EQ(sword->path(), "Show_Icon/icon/show_zeph_屠龙刀");
  EXPECT_EQ(sprites.LoadSprite("Show_Icon/icon/show_zeph_屠龙刀"), sword);
  EXPECT_EQ(sprites.stats().placeholders_made, 1u);
  // A sheet path without a trailing slash still names its sprites inside it.
  const auto wing = sprites.FindSprite("Show/Wing/wing002", "00200");
  ASSERT_NE(wing, nullptr);
  EXPECT_EQ(wing->path(), "Show/Wing/wing002/00200");
  // The placeholder shows the item's first character in white over its tile.
  SDL_Surface* s = sword->surface();
  int white = 0;
  for (int y = 32; y < 96; ++y) {
    for (int x = 32; x < 96; ++x) {
      const auto p = backend_test::PixelAt(s, x, y);
      if (backend_test::R(p) > 230 && backend_test::G(p) > 230 && backend_test::B(p) > 230) ++white;
    }
  }
  EXPECT_GT(white, 300);
}

TEST_F(SpriteLibraryTest, UnsafeOrUnknownPathsGiveNothing) {
  backend::SpriteLibrary sprites(backend::AssetLocator(locator_roots_), &art_);
  // The first path would reach an existing picture if it were simply joined to the root, so a null
  // result shows that the path itself is refused. The others cover a climb in the middle, an
  // absolute path, an empty segment, a backslash, a folder without a rule and an empty path.
  for (const char* bad : {"../assets/UIKit/panel_x", "Show_Icon/../../etc/passwd", "/etc/passwd",
                          "Show_Icon//x", "Show_Icon/icon/a\\b", "NoSuchRoot/thing", ""}) {
    EXPECT_EQ(sprites.LoadSprite(bad), nullptr) << bad;
  }
  EXPECT_EQ(sprites.FindSprite("Show_Icon/icon/", ""), nullptr);  // no name, no picture
  // Seven refused paths plus the empty name; each one counts as missing.
  EXPECT_EQ(sprites.stats().missing, 8u);
}

TEST_F(SpriteLibraryTest, AMissingPictureIsLoggedOnceWithItsPath) {
  backend::SpriteLibrary sprites(backend::AssetLocator(locator_roots_), &art_);
  // The capture has to exist before the lookups, or their warning would be gone by the time it is
  // read. No placeholder rule covers Textures, so the lookup really ends with nothing.
  engine::LogCapture capture;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sprites.LoadSprite("Textures/没有的"), nullptr);
  const auto lines = capture.Texts(engine::LogLevel::Warning);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Textures/没有的"), std::string::npos) << lines[0];
}

// Pixels of a drawn placeholder: how many are fully opaque, and how many have any ink at all.
struct Coverage {
  int opaque = 0;
  int inked = 0;
  int total = 0;
};
// Counts pixels at least inset away from every edge. Alpha is read as the fourth byte of a
// four-byte pixel, so the surface must be in RGBA byte order, and rows are stepped by pitch
// because they may be padded. An inset of half the picture or more leaves all counts at zero.
Coverage Measure(SDL_Surface* s, int inset) {
  Coverage c;
  for (int y = inset; y < s->h - inset; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = inset; x < s->w - inset; ++x) {
      const Uint8 alpha = row[x * 4 + 3];
      c.opaque += alpha == 255;
      c.inked += alpha > 0;
      ++c.total;
    }
  }
  return c;
}

TEST(Placeholders, PanelsAreOpaqueSoNothingShowsThrough) {
  backend::PlaceholderArt art{backend_test::Fonts()};
  for (const char* panel : {"UIKit/panel_dark", "UIKit/panel_cell", "UIKit/panel_title", "UIKit/panel_light"}) {
    // PlaceholderFor returns an optional that is dereferenced unchecked, so a path added to this
    // list must have a rule. Draw hands over a new surface, which the caller frees.
    SDL_Surface* s = art.Draw(*backend::PlaceholderFor(panel));
    ASSERT_NE(s, nullptr) << panel;
    const Coverage c = Measure(s, 12);  // inside the rounded border
    EXPECT_EQ(c.opaque, c.total) << panel;
    SDL_FreeSurface(s);
  }
}

TEST(Placeholders, MarksAndCountersAreDrawnNotBlank) {
  backend::PlaceholderArt art{backend_test::Fonts()};
  for (const char* path : {"UIKit/mark_lock", "UIKit/mark_up", "UIKit/mark_tick", "UIKit/mark_target", "ResourcesBagImg/hero",
                           "ResourcesBagImg/金币", "ResourcesBagImg/元宝", "Show/bullet/bullet-1", "Show/bullet/bullet-2"}) {
    SDL_Surface* s = art.Draw(*backend::PlaceholderFor(path));
    ASSERT_NE(s, nullptr) << path;
    // On a 100 x 100 picture this allows 1667 to 8999 pixels with ink.
    const Coverage c = Measure(s, 0);
    // A sign, not a filled square: ink on part of the picture, clear around it.
    EXPECT_GT(c.inked, c.total / 6) << path;
    EXPECT_LT(c.inked, c.total * 9 / 10) << path;
    SDL_FreeSurface(s);
  }
}

TEST_F(SpriteLibraryTest, LoadAllListsTheFilesOfAFolderByName) {
  backend::SpriteLibrary sprites(backend::AssetLocator(locator_roots_), &art_);
  sprites.LoadSprite("Show_Icon/icon/show_zeph_没有的");  // placeholders are not files
  const auto all = sprites.LoadAll("Show_Icon/icon/");
  // The two roots hold three files in this folder, but the duplicate name counts once, and the
  // width of 8 below shows that the first root's copy is kept.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "show_zeph_测试");
  EXPECT_EQ(all[0]->width(), 8);
  EXPECT_EQ(all[0], sprites.Load("Show_Icon/icon/show_zeph_测试"));  // the same object
  EXPECT_EQ(all[1]->name(), "show_zeph_金币");
  EXPECT_TRUE(sprites.LoadAll("Show_Icon/nothing/").empty());
  // Listing a folder refuses to climb out of the roots, just as loading does.
  EXPECT_TRUE(sprites.LoadAll("../").empty());
}

TEST(Placeholders, RulesFollowTheFolders) {
  struct Case {
    const char* path;
    PlaceholderKind kind;
    const char* label;
    int number;
  };
  // Labels lose known prefixes and suffixes: show_zeph_金币 gives 金币, 鼠图标 gives 鼠, yet a bare 图标
  // stays whole so that the label is not empty. Digits become the number only for some kinds:
  // gem0010 gives 10, while skill_3 keeps 3 as its label and has number 0. For 法师 the number 2
  // comes from the name, as the path has no digit.
  const Case cases[] = {
      {"Show_Icon/frame/frame_6", PlaceholderKind::QualityFrame, "frame_6", 6},
      {"Show_Icon/icon/show_zeph_金币", PlaceholderKind::CurrencyIcon, "金币", 0},
      {"Show_Icon/icon/show_zeph_屠龙刀", PlaceholderKind::ItemIcon, "屠龙刀", 0},
      {"Show_Icon/Show_Monster/骷髅精灵", PlaceholderKind::MonsterBadge, "骷髅精灵", 0},
      {"Show_Icon/BattlePlayer/2", PlaceholderKind::ClassBadge, "2", 2},
      {"Show_Icon/BattlePlayer/神兽", PlaceholderKind::MonsterBadge, "神兽", 0},
      {"AAANew/Panels/Bag/type3", PlaceholderKind::ClassBadge, "type3", 3},
      {"Show/HeroStages/法师", PlaceholderKind::ClassBadge, "法师", 2},
      {"Show_Icon/Show_Map/maplist_骷髅洞", PlaceholderKind::MapBackground, "骷髅洞", 0},
      {"AAANew/Skill/雷电术", PlaceholderKind::SkillIcon, "雷电术", 0},
      {"Show_Icon/Show_Skill/petSkill/skill_3", PlaceholderKind::SkillIcon, "3", 0},
      {"Show/VIPIcon/Character_VIPIcon_7", PlaceholderKind::VipBadge, "Character_VIPIcon_7", 7},
      {"Show_Icon/gem/gem0010", PlaceholderKind::Gem, "gem0010", 10},
      {"Show/petPrefabs/Pet003", PlaceholderKind::Generic, "3", 0},
      {"Show/wing/wing00初级翅膀", PlaceholderKind::Generic, "初级翅膀", 0},
      {"UIKit/button_red", PlaceholderKind::Button, "button_red", 0},
      {"UIKit/panel_dark", PlaceholderKind::Panel, "panel_dark", 0},
      {"UIKit/mark_lock", PlaceholderKind::Mark, "lock", 0},
      {"UIKit/mark_up", PlaceholderKind::Mark, "up", 0},
      {"UIKit/mark_tick", PlaceholderKind::Mark, "tick", 0},
      {"UIKit/mark_target", PlaceholderKind::Mark, "target", 0},
      {"ResourcesBagImg/金币", PlaceholderKind::CurrencyIcon, "金币", 0},
      {"ResourcesBagImg/元宝", PlaceholderKind::CurrencyIcon, "元宝", 0},
      {"ResourcesBagImg/hero", PlaceholderKind::Portrait, "hero", 0},
      {"Show/bullet/bullet-1", PlaceholderKind::SoulArrow, "bullet-1", 1},
      {"Show/HideMapSelectPanels/Bg/鼠图标", PlaceholderKind::MapBackground, "鼠", 0},
      {"AAANew/Panels/困魔塔/Icon/鼠图标", PlaceholderKind::Generic, "鼠", 0},
      {"AAANew/Panels/图标", PlaceholderKind::Generic, "图标", 0},
      {"Show/bullet/bullet-3", PlaceholderKind::SoulArrow, "bullet-3", 3},
  };
  for (const Case& c : cases) {
    const auto spec = backend::PlaceholderFor(c.path);
    // Stops before the optional is dereferenced.
    ASSERT_TRUE(spec.has_value()) << c.path;
    EXPECT_EQ(spec->kind, c.kind) << c.path;
    EXPECT_EQ(spec->label, c.label) << c.path;
    EXPECT_EQ(spec->number, c.number) << c.path;
  }
  EXPECT_FALSE(backend::PlaceholderFor("Textures/thing").has_value());
  // The drawn label is one Chinese character, or the first two letters when the name starts with
  // Latin ones. An empty name still gives a visible sign.
  EXPECT_EQ(backend::PlaceholderLabel("屠龙刀"), "屠");
  EXPECT_EQ(backend::PlaceholderLabel("HP药水"), "HP");
  EXPECT_EQ(backend::PlaceholderLabel("Velmir羽"), "Ve");
  EXPECT_EQ(backend::PlaceholderLabel("Tarvesh腰牌"), "Ta");
  EXPECT_EQ(backend::PlaceholderLabel(""), "?");
  // Pack puts red in the top byte and alpha in the lowest, so this is A3, 35, EE, fully opaque.
  EXPECT_EQ(backend::QualityColor(6).Pack(), 0xA335EEFFu);
}

}  // namespace
