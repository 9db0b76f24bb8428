// A canvas drawn box by box (only what changed, over the frame before) against the same scene
// drawn from scratch: each kind of change, one after another, must leave no pixel different.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendFixtures.h"
#include "backend/Backend.h"
#include "backend/headless/HeadlessRenderer.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "ui/UiScene.h"
#include "ui/Widgets.h"

namespace {

using nlohmann::json;

// Each inner pair starts with a string, so nlohmann::json reads the outer braces as an object,
// while {x, y} and {w, h} hold only numbers and become arrays.
json RectAt(float x, float y, float w, float h) {
  return {{"type", "RectTransform"}, {"anchor", "top-left"}, {"anchoredPosition", {x, y}}, {"size", {w, h}}};
}

// The default for `children` is an explicit empty array because a default-constructed json would
// be null; a leaf node therefore still carries a list under "children".
json Node(const std::string& name, json components, json children = json::array()) {
  return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// A dark panel with a picture, a text with a shadow, a bar, a list clipped by a mask, and a
// second panel above the first; with `backdrop`, all of it over an opaque colour filling the
// whole canvas (a box drawn again then needs no clear of its own).
json Scene(bool backdrop) {
  // Siblings are drawn in list order, so Above covers part of Panel. Row starts at 150 in a List
  // 200 high, so the mask lets 50 of its 120 pixels through until the scroll step moves it to 40,
  // where it fits whole.
  json children = json::array({
      Node("Panel", json::array({RectAt(20, 20, 680, 900), json{{"type", "Image"}, {"sprite", "UIKit/panel_dark"}, {"imageType", "Sliced"}}}),
           json::array({
               Node("Coin", json::array({RectAt(40, 40, 128, 128), json{{"type", "Image"}, {"sprite", "Show_Icon/icon/show_zeph_金币"}}})),
               Node("Label", json::array({RectAt(200, 60, 300, 60), json{{"type", "Text"}, {"text", "金币 100"}, {"fontSize", 36}},
                                          json{{"type", "Shadow"}}})),
               Node("Bar", json::array({RectAt(40, 200, 400, 24), json{{"type", "Image"}, {"color", "#20C040"}, {"imageType", "Filled"},
                                                                         {"fillAmount", 0.5}}})),
               Node("List", json::array({RectAt(40, 300, 300, 200), json{{"type", "Image"}, {"color", "#303030"}}, json{{"type", "Mask"}}}),
                    json::array({Node("Row", json::array({RectAt(0, 150, 300, 120), json{{"type", "Image"}, {"color", "#C08020"}}}))})),
           })),
      Node("Above", json::array({RectAt(300, 250, 300, 300), json{{"type", "Image"}, {"color", "#2040C080"}}})),
  });
  // Inserted at the front so that it is drawn first and lies beneath everything else.
  if (backdrop) {
    children.insert(children.begin(),
                    Node("Backdrop", json::array({RectAt(0, 0, 720, 1280), json{{"type", "Image"}, {"color", "#182030"}}})));
  }
  return Node("MainCanvas", json::array({json{{"type", "Canvas"}}}), std::move(children));
}

// Holds one live scene and two canvases: the backend's, which carries over from step to step, and
// `full`, which is repainted for every comparison. The bool parameter is passed to Scene as
// `backdrop`.
class DamageDrawing : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    engine::Application::SetAssetsPath(backend_test::GeneratedAssets());
    // The widget types must be registered before BuildFromJson meets their names in the scene's
    // JSON.
    ui::RegisterWidgetTypes();
    backend::BackendOptions options;
    options.headless = true;
    backend = std::make_unique<backend::Backend>(options);
    // BuildFromJson is not handed an engine, so this one has to exist before the scene is built.
    engine = std::make_unique<engine::Engine>();
    canvas = engine::BuildFromJson(Scene(GetParam()), nullptr, "Node");
    // Built on the backend's own fonts, so text can't differ between the two canvases merely
    // because of the font.
    full = std::make_unique<backend::HeadlessRenderer>(backend->fonts());
  }
  void TearDown() override {
    // The scene goes first, then `full`, which was built on the backend's fonts, and the backend
    // last. The assets path is static state, so it is emptied for the tests that follow.
    engine.reset();
    full.reset();
    backend.reset();
    engine::Application::SetAssetsPath({});
  }

  // The path is relative to the canvas and must name an existing object, because the result of
  // Find is dereferenced at once.
  template <class T>
  T* At(const std::string& path) {
    return canvas->Find(path)->GetComponent<T>();
  }

  // The first pixel where the canvas drawn box by box differs from the scene drawn whole.
  std::string FirstDifference() {
    full->BeginFrame(ui::colors::kBlack);
    ui::DrawScene(*engine, *full);
    full->EndFrame();
    // The reference cast throws std::bad_cast if the backend's renderer isn't the headless one, so
    // SetUp has to keep `headless` on.
    SDL_Surface* a = dynamic_cast<backend::HeadlessRenderer&>(backend->renderer()).surface();
    SDL_Surface* b = full->surface();
    for (int y = 0; y < a->h; ++y) {
      for (int x = 0; x < a->w; ++x) {
        // The lowest byte is alpha; shifting it out compares colour alone, so 0xFF0000FF becomes
        // 0xFF0000, which also fits the six digits printed below.
        const std::uint32_t pa = backend_test::PixelAt(a, x, y) >> 8;
        const std::uint32_t pb = backend_test::PixelAt(b, x, y) >> 8;
        if (pa == pb) continue;
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d: 0x%06X != 0x%06X", x, y, pa, pb);
        return text;
      }
    }
    // An empty string means that every pixel matched, which is why the test compares the result
    // with "".
    return {};
  }

  std::unique_ptr<backend::Backend> backend;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<backend::HeadlessRenderer> full;
  // Not owned here; it is the root that the test's paths start from.
  engine::Object* canvas = nullptr;
};

TEST_P(DamageDrawing, EachChangeDrawnAloneMatchesTheWholeScene) {
  ASSERT_TRUE(backend->DrawChangedFrame(*engine));
  ASSERT_EQ(FirstDifference(), "");
  // FirstDifference has just drawn the scene into the other renderer, so this also checks that
  // such a drawing doesn't count as a change.
  EXPECT_FALSE(backend->DrawChangedFrame(*engine)) << "nothing changed";

  // The steps build on each other and can't be reordered freely: Coin must hide before it shows
  // again, Row must scroll before it is destroyed, and New must exist before the last step moves
  // it. With the backdrop, SetAsFirstSibling puts Above under Backdrop as well as Panel.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a picture moves far", [&] { canvas->Find("Panel/Coin")->GetComponent<ui::RectTransform>()->SetAnchoredPosition({420, 600}); }},
      {"a picture moves a little", [&] { canvas->Find("Panel/Coin")->GetComponent<ui::RectTransform>()->SetAnchoredPosition({423, 598}); }},
      {"a text grows", [&] { At<ui::Text>("Panel/Label")->SetText("金币 1000000"); }},
      {"a text shrinks", [&] { At<ui::Text>("Panel/Label")->SetText("金"); }},
      {"its shadow moves", [&] { canvas->Find("Panel/Label")->GetComponent<ui::Shadow>()->SetDistance({6, 6}); }},
      {"a text fades", [&] { At<ui::Text>("Panel/Label")->SetAlpha(0.3f); }},
      {"a bar fills", [&] { At<ui::Image>("Panel/Bar")->SetFillAmount(0.9f); }},
      {"a bar empties", [&] { At<ui::Image>("Panel/Bar")->SetFillAmount(0.1f); }},
      {"a clipped row scrolls", [&] { canvas->Find("Panel/List/Row")->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 40}); }},
      {"a picture hides", [&] { canvas->Find("Panel/Coin")->SetActive(false); }},
      {"and shows again", [&] { canvas->Find("Panel/Coin")->SetActive(true); }},
      {"a graphic is switched off", [&] { At<ui::Image>("Above")->SetEnabled(false); }},
      {"and on", [&] { At<ui::Image>("Above")->SetEnabled(true); }},
      {"the top panel goes below", [&] { canvas->Find("Above")->SetAsFirstSibling(); }},
      {"a new object comes", [&] {
         engine::BuildFromJson(Node("New", json::array({RectAt(100, 1000, 200, 100), json{{"type", "Image"}, {"color", "#FF0000"}}})), canvas,
                               "Node");
       }},
      {"an object goes", [&] {
         canvas->Find("Panel/List/Row")->Destroy();
         // Called by hand because this test never steps the engine.
         engine->FlushDestroyed();
       }},
      {"two changes far apart", [&] {
         // Bar lies at y 220 to 244 of the canvas, while New goes from y 1000 to 1150, so the
         // changed areas are far from each other.
         At<ui::Image>("Panel/Bar")->SetFillAmount(0.7f);
         canvas->Find("New")->GetComponent<ui::RectTransform>()->SetAnchoredPosition({400, 1150});
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(backend->DrawChangedFrame(*engine)) << what;
    // Stops at the first mismatch, since wrong pixels would stay on the backend's canvas and blur
    // the result of later steps.
    ASSERT_EQ(FirstDifference(), "") << what;
  }
  const auto& stats = backend->drawStats();
  // The pixel comparison would also pass if every change repainted the whole canvas; this count is
  // what shows that the other steps were drawn as boxes.
  EXPECT_EQ(stats.full, 2u) << "the first frame and the new drawing order";
}

// Bool() runs the test once with false and once with true, and the lambda gives each run a
// readable suffix.
INSTANTIATE_TEST_SUITE_P(OverTheClearOrABackdrop, DamageDrawing, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OverAnOpaqueBackdrop" : "OverTheClear"; });

}  // namespace
