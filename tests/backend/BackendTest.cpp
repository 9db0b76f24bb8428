#include <gtest/gtest.h>

#include <SDL_image.h>

#include "BackendFixtures.h"
#include "backend/Backend.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "ui/Widgets.h"
#include "ui/UiServices.h"

namespace {

backend::BackendOptions Headless() {
  backend::BackendOptions options;
  options.headless = true;
  return options;
}

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::SetAssetsPath(backend_test::GeneratedAssets()); }
  void TearDown() override { engine::Application::SetAssetsPath({}); }
};

TEST_F(BackendTest, HeadlessBackendServesTheWidgets) {
  {
    backend::Backend backend(Headless());
    EXPECT_TRUE(backend.headless());
    EXPECT_FALSE(backend.audio().audible());
    EXPECT_EQ(&ui::UiServices::measurer(), &backend.renderer());
    ui::SpritePtr coin = ui::Sprites::Load("Show_Icon/icon/show_zeph_金币");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width(), 128);
    // The engine's resources hand out the same picture.
    EXPECT_EQ(engine::Resources::Load<ui::Sprite>("Show_Icon/icon/show_zeph_金币"), coin);
    // Pictures named after stored data exist even without a file.
    EXPECT_NE(ui::Sprites::Find("Show_Icon/icon/", "show_zeph_屠龙刀"), nullptr);
    EXPECT_TRUE(backend.audio().PlayEffect("AudioClip/购买物品"));
  }
  EXPECT_EQ(ui::UiServices::spriteSource(), nullptr);
  EXPECT_EQ(ui::Sprites::Load("Show_Icon/icon/show_zeph_金币"), nullptr);
}

TEST_F(BackendTest, AppEventsGoToTheEngineAndTouchesToTheInterface) {
  engine::Engine engine;
  backend::Backend backend(Headless());
  backend::InputEvent tap;
  tap.kind = backend::InputKind::TouchDown;
  tap.x = 100;
  tap.y = 200;
  backend::InputEvent back;
  back.kind = backend::InputKind::Back;
  backend::InputEvent quit;
  quit.kind = backend::InputKind::Quit;
  backend.Inject(tap);
  backend.Inject(back);
  backend.Inject(quit);
  const auto rest = backend.PumpInto(engine);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].kind, backend::InputKind::TouchDown);
  EXPECT_FLOAT_EQ(rest[0].y, 200);
  EXPECT_TRUE(engine.backPressed());
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(backend.PollInput().empty());
}

// A frame is drawn only when the scene was marked changed and something drawn changed; an
// opaque fill comes out exactly as blended (no blend is needed for it).
TEST_F(BackendTest, OnlyChangedFramesAreDrawnAndOpaqueFillsKeepTheirColour) {
  engine::Engine engine;
  backend::Backend backend(Headless());
  engine::Object* canvas = engine::Object::Create("Canvas");
  canvas->AddComponent<ui::Canvas>();
  engine::Object* fill = engine::Object::Create("Fill", canvas);
  fill->AddComponent<ui::RectTransform>()->SetSize({100, 100});
  auto* image = fill->AddComponent<ui::Image>();
  EXPECT_TRUE(backend.DrawChangedFrame(engine));  // a new engine's first frame
  EXPECT_FALSE(backend.DrawChangedFrame(engine));
  engine.Step();
  EXPECT_FALSE(backend.DrawChangedFrame(engine));
  backend::InputEvent wheel;
  wheel.kind = backend::InputKind::Wheel;
  backend.Inject(wheel);
  backend.PumpInto(engine);
  EXPECT_FALSE(backend.DrawChangedFrame(engine)) << "input that changes nothing drawn";
  image->SetColor(ui::colors::kRed);
  EXPECT_TRUE(backend.DrawChangedFrame(engine));
  EXPECT_FALSE(backend.DrawChangedFrame(engine));

  backend::Renderer& r = backend.renderer();
  r.BeginFrame(ui::colors::kBlack);
  r.FillRect(ui::Rect{0, 0, 40, 40}, ui::Color::FromRgb24(0x161A24));
  r.FillRect(ui::Rect{10, 10, 20, 20}, ui::Color{1, 0, 0, 0.5f});
  r.EndFrame();
  EXPECT_EQ(r.ReadPixel(2, 2) | 0xFF, 0x161A24FFu);
  EXPECT_EQ(r.ReadPixel(15, 15) >> 24, 0x8Au);  // the half red still blends over what lies below
}

// SDL's dummy video driver opens a window without a screen: the window backend draws its canvas
// into a texture and shows it letterboxed.
TEST_F(BackendTest, WindowBackendOnTheDummyVideoDriver) {
  backend::BackendOptions options;
  options.window.width = 1000;
  options.window.height = 1000;
  options.sound = false;
  backend::Backend backend(options);
  ASSERT_FALSE(backend.headless());
  backend::Renderer& r = backend.renderer();
  r.BeginFrame(ui::colors::kBlack);
  r.FillRect(ui::Rect{10, 10, 20, 20}, ui::colors::kRed);
  r.EndFrame();
  EXPECT_EQ(r.ReadPixel(15, 15) | 0xFF, 0xFF0000FFu);
  backend_test::TempDir dir;
  const std::string file = (dir.path() / "window.png").string();
  ASSERT_TRUE(r.SaveScreenshot(file));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);
  SDL_FreeSurface(shot);
  // A click in the middle of the square window is the middle of the canvas.
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 500;
  down.button.y = 500;
  SDL_PushEvent(&down);
  bool found = false;
  for (const auto& e : backend.PollInput()) {
    if (e.kind == backend::InputKind::TouchDown) {
      found = true;
      EXPECT_FLOAT_EQ(e.x, 360);
      EXPECT_FLOAT_EQ(e.y, 640);
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
