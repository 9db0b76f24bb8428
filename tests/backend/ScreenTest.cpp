#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "BackendFixtures.h"
#include "backend/Backend.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "ui/Widgets.h"
#include "ui/driver/TestDriver.h"

namespace {

using nlohmann::json;
using backend_test::B;
using backend_test::G;
using backend_test::R;

json RectAt(float x, float y, float w, float h) {
  return {{"type", "RectTransform"}, {"anchor", "top-left"}, {"anchoredPosition", {x, y}}, {"size", {w, h}}};
}

// A screen the way templates describe one: a dark panel, a title in Chinese with a red span,
// and a sliced yellow button with a label.
json Screen() {
  return {
      {"name", "MainCanvas"},
      {"components", json::array({json{{"type", "Canvas"}}})},
      {"children",
       json::array({
           {{"name", "Panel"},
            {"components", json::array({RectAt(20, 20, 680, 600),
                                        json{{"type", "Image"}, {"sprite", "UIKit/panel_dark"}, {"imageType", "Sliced"}}})},
            {"children",
             json::array({
                 {{"name", "Title"},
                  {"components",
                   json::array({RectAt(40, 40, 600, 80),
                                json{{"type", "Text"}, {"text", "获得<color=red>屠龙宝刀</color>一把"}, {"fontSize", 48}}})}},
                 {{"name", "OkButton"},
                  {"components", json::array({RectAt(200, 400, 280, 100),
                                              json{{"type", "Image"}, {"sprite", "UIKit/button_yellow"}, {"imageType", "Sliced"}},
                                              json{{"type", "Button"}}})},
                  {"children", json::array({{{"name", "Text"},
                                             {"components", json::array({json{{"type", "Text"},
                                                                              {"text", "确定"},
                                                                              {"fontSize", 36},
                                                                              {"alignment", "MiddleCenter"}}})}}})}},
             })},
           },
       })},
  };
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetAssetsPath(backend_test::GeneratedAssets());
    ui::RegisterWidgetTypes();
  }
  void TearDown() override { engine::Application::SetAssetsPath({}); }

  static backend::BackendOptions Headless() {
    backend::BackendOptions options;
    options.headless = true;
    return options;
  }
};

// The headless backend draws a screen of widgets with Chinese text and a rich-text colour
// span; the test driver's screenshot is a 720 x 1280 PNG showing them.
TEST_F(ScreenTest, ScreenshotOfAWidgetScreen) {
  engine::Engine engine;
  backend::Backend backend(Headless());
  backend.InstallScreenshotHook(engine);
  engine::Object* canvas = engine::BuildFromJson(Screen(), nullptr, "Node");
  ASSERT_NE(canvas, nullptr);
  engine.Step(2);

  ui::TouchRouter router(engine);
  ui::TestDriver driver(engine, router);
  backend_test::TempDir dir;
  const std::string file = (dir.path() / "screen.png").string();
  driver.Screenshot(file);
  // GUAJI_KEEP_SHOT=FILE keeps a copy for a look by eye.
  if (const char* keep = std::getenv("GUAJI_KEEP_SHOT"); keep != nullptr && *keep != 0) {
    std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
  }
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);

  int red = 0;
  int white = 0;
  int yellow = 0;
  int dark = 0;
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 720; ++x) {
      const auto p = backend_test::PixelAt(shot, x, y);
      if (y >= 60 && y < 130 && R(p) > 200 && G(p) < 60 && B(p) < 60) ++red;
      if (y >= 60 && y < 130 && R(p) > 220 && G(p) > 220 && B(p) > 220) ++white;
      if (y >= 420 && y < 520 && R(p) > 200 && G(p) > 140 && B(p) < 100) ++yellow;
      if (y >= 200 && y < 380 && R(p) < 50 && G(p) < 50 && B(p) < 60 && (x > 30 && x < 690)) ++dark;
    }
  }
  EXPECT_GT(red, 500);     // 屠龙宝刀
  EXPECT_GT(white, 300);   // 获得 ... 一把
  EXPECT_GT(yellow, 5000); // the button
  EXPECT_GT(dark, 50000);  // the panel
  // Below the panel only the clear colour.
  for (int y = 700; y < 1280; y += 37) {
    for (int x = 0; x < 720; x += 29) EXPECT_EQ(backend_test::PixelAt(shot, x, y) | 0xFF, 0x000000FFu);
  }
  SDL_FreeSurface(shot);
}

// Touches injected into the backend reach the widgets through the router, as a finger would.
TEST_F(ScreenTest, TouchesReachTheButton) {
  engine::Engine engine;
  backend::Backend backend(Headless());
  engine::Object* canvas = engine::BuildFromJson(Screen(), nullptr, "Node");
  engine.Step(1);
  ui::TouchRouter router(engine);
  backend.Attach(router);
  int clicks = 0;
  canvas->Find("Panel/OkButton")->GetComponent<ui::Button>()->onClick.AddListener([&] { ++clicks; });
  backend::InputEvent down;
  down.kind = backend::InputKind::TouchDown;
  down.x = 360;  // the button's middle: 20 + 200 + 140, 20 + 400 + 50
  down.y = 470;
  backend::InputEvent up = down;
  up.kind = backend::InputKind::TouchUp;
  backend.Inject(down);
  backend.Inject(up);
  backend::Backend::Route(backend.PumpInto(engine), router);
  EXPECT_EQ(clicks, 1);
  // A tap outside the button clicks nothing.
  down.y = 300;
  up.y = 300;
  backend.Inject(down);
  backend.Inject(up);
  backend::Backend::Route(backend.PumpInto(engine), router);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
