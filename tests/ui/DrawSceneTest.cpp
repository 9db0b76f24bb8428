/*
 * Checks what ui::DrawScene sends to a painter and when the engine marks the scene as changed.
 * Tests build canvases from JSON nodes, call DrawScene with a RecordingPainter and compare its
 * list of strings with the expected calls, so order, position, size and opacity are tested
 * together. Pictures come from FakeSprites, which a test registers in the shared UiServices and
 * TearDown unregisters. Further tests move sliders by value or by touch, and the last one steps
 * frames and reads the changed mark.
 */
#include "UiTestSupport.h"

#include <functional>
#include <map>

#include "engine/Tween.h"

namespace {

using nlohmann::json;
using uitest::Node;
using uitest::UiTest;

// Writes down every drawing call.
class RecordingPainter : public ui::Painter {
 public:
  void FillRect(const ui::Rect& r, const ui::Color& c) override { Add("rect", r, c, ""); }
  void DrawSprite(const ui::Sprite& s, const ui::Rect& r, const ui::SpriteStyle& style) override {
    Add("sprite", r, style.tint, s.path());
  }
  // The position is the one passed in, but the size is the layout's, which is why a 100x40 node
  // shows up as 20x20 for two characters. Lines are joined without a separator. The white is a
  // filler, as Add keeps just the alpha.
  void DrawText(const ui::TextLayout& layout, float x, float y, float alpha) override {
    std::string text;
    for (const auto& line : layout.lines) text += ui::VisibleText(line.runs);
    Add("text", ui::Rect{x, y, layout.width, layout.height}, ui::Color{1, 1, 1, alpha}, text);
  }
  void PushClip(const ui::Rect& r) override { Add("clip", r, ui::colors::kWhite, ""); }
  void PopClip() override { calls.push_back("unclip"); }

  std::vector<std::string> calls;

 private:
  // Gives strings such as "rect 0,100 200x50 a=255": coordinates are cut to whole numbers, and of
  // the colour just the alpha is kept, as 0 to 255.
  void Add(const char* what, const ui::Rect& r, const ui::Color& c, const std::string& extra) {
    calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(r.x)) + "," +
                    std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.w)) + "x" +
                    std::to_string(static_cast<int>(r.h)) + " a=" + std::to_string(c.A8()) +
                    (extra.empty() ? "" : " " + extra));
  }
};

class FakeSprites : public ui::SpriteSource {
 public:
  // Counts a request before deciding on it, so failed loads are counted too. Paths under missing/
  // give null; others give a 32x16 sprite named after the part behind the last slash, or after the
  // whole path when it has none (npos + 1 is 0).
  ui::SpritePtr Load(std::string_view path) override {
    ++loads;
    if (path.starts_with("missing/")) return nullptr;
    return std::make_shared<ui::Sprite>(std::string(path.substr(path.rfind('/') + 1)), std::string(path), 32, 16);
  }
  std::vector<ui::SpritePtr> LoadAll(std::string_view) override { return {}; }
  // Goes through Load, so a lookup by folder and name raises loads as well.
  ui::SpritePtr Find(std::string_view folder, std::string_view name) override {
    return Load(std::string(folder) + "/" + std::string(name));
  }
  int loads = 0;
};

class DrawSceneTest : public UiTest {
 protected:
  void TearDown() override {
    // A FakeSprites local to the test body is already gone here, so the shared pointer is cleared
    // before the base class tears down.
    ui::UiServices::SetSpriteSource(nullptr);
    UiTest::TearDown();
  }
  RecordingPainter painter;
};

// Top is built first but has sorting order 2, so its text comes last.
TEST_F(DrawSceneTest, CanvasesInSortingOrderThenTreeOrderWithClipsAndFades) {
  Build(Node("Top", {json{{"type", "Canvas"}, {"sortingOrder", 2}}},
             {Node("Toast", {uitest::Rect(10, 10, 100, 40), json{{"type", "Text"}, {"text", "提示"}}})}));
  Build(Node("Main", {json{{"type", "Canvas"}}},
             {Node("Bg", {uitest::Rect(0, 0, 720, 1280), json{{"type", "Image"}, {"color", "black"}}}),
              Node("View", {uitest::Rect(0, 100, 200, 100), json{{"type", "Mask"}, {"showMaskGraphic", false}},
                            json{{"type", "Image"}}},
                   {Node("Row", {uitest::Rect(0, 0, 200, 50), json{{"type", "Image"}, {"color", {1, 0, 0, 1}}}}),
                    Node("Far", {uitest::Rect(0, 500, 200, 50), json{{"type", "Image"}}})}),
              Node("Faded", {uitest::Rect(0, 0, 10, 10), json{{"type", "CanvasGroup"}, {"alpha", 0.5}},
                             json{{"type", "Image"}}}),
              Node("Hidden", {uitest::Rect(0, 0, 10, 10), json{{"type", "Image"}, {"color", {1, 1, 1, 0}}}})}));
  ui::DrawScene(engine, painter);
  // Row is at 0 inside View, which is at 100, so it is drawn at 0,100; Far lands at 600, outside
  // the clip from 100 to 200. Alpha 0.5 gives 127.5, recorded as 128. Hidden has alpha 0 and
  // leaves no call.
  EXPECT_EQ(painter.calls, (std::vector<std::string>{
                               "rect 0,0 720x1280 a=255",
                               // the mask's own picture is not shown; its content is clipped to it,
                               // and a row wholly outside the view is skipped
                               "clip 0,100 200x100 a=255", "rect 0,100 200x50 a=255", "unclip",
                               "rect 0,0 10x10 a=128",
                               "text 10,10 20x20 a=255 提示",
                           }));
}

TEST_F(DrawSceneTest, ImagesDrawTheirPictureOrTheirColourAndMissingPicturesNothing) {
  FakeSprites sprites;
  engine::Object* canvas = Canvas({Node("Icon", {uitest::Rect(0, 0, 64, 64), json{{"type", "Image"}, {"sprite", "Show_Icon/icon/show_zeph_金币"}}}),
                                   Node("Gone", {uitest::Rect(0, 0, 64, 64), json{{"type", "Image"}, {"sprite", "missing/x"}}}),
                                   Node("Plain", {uitest::Rect(0, 0, 8, 8), json{{"type", "Image"}}})});
  ui::DrawScene(engine, painter);
  // No source yet: pictures wait, the plain image shows its colour.
  EXPECT_EQ(painter.calls, std::vector<std::string>{"rect 0,0 8x8 a=255"});

  // A frame drawn without a source must not count as a failed load: the picture of Icon has to
  // appear once a source is there.
  ui::UiServices::SetSpriteSource(&sprites);
  painter.calls.clear();
  ui::DrawScene(engine, painter);
  // The second frame shows that both outcomes are remembered: Icon is drawn again without a new
  // load, and the missing picture is not asked for again.
  ui::DrawScene(engine, painter);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"sprite 0,0 64x64 a=255 Show_Icon/icon/show_zeph_金币",
                                                     "rect 0,0 8x8 a=255",
                                                     "sprite 0,0 64x64 a=255 Show_Icon/icon/show_zeph_金币",
                                                     "rect 0,0 8x8 a=255"}));
  EXPECT_EQ(sprites.loads, 2);  // one try per path, not one per frame

  ui::Image* icon = canvas->Find("Icon")->GetComponent<ui::Image>();
  // Takes the size from the sprite, so 64x64 becomes the 32x16 that FakeSprites gives.
  icon->SetNativeSize();
  EXPECT_EQ(ui::WorldRect(canvas->Find("Icon")), (ui::Rect{0, 0, 32, 16}));
}

TEST_F(DrawSceneTest, SliderFillAndToggleMarkFollowTheirValue) {
  engine::Object* canvas = Canvas(
      {Node("Slider", {uitest::Rect(0, 0, 200, 20), json{{"type", "Slider"}, {"maxValue", 100}, {"value", 25}}},
            {Node("Fill Area", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}},
                  {Node("Fill", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}, json{{"type", "Image"}}})})}),
       Node("Toggle", {uitest::Rect(0, 100, 20, 20), json{{"type", "Toggle"}}},
            {Node("Checkmark", {json{{"type", "RectTransform"}, {"anchor", "stretch"}}, json{{"type", "Image"}}})})});
  // Fill stretches along a slider 200 wide, so the value 25 of 100 draws a bar of 50.
  ui::DrawScene(engine, painter);
  // A quarter of the bar is filled; the toggle is off, so its check mark is not drawn.
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"rect 0,0 50x20 a=255"}));
  canvas->Find("Toggle")->GetComponent<ui::Toggle>()->SetIsOn(true);
  painter.calls.clear();
  ui::DrawScene(engine, painter);
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"rect 0,0 50x20 a=255", "rect 0,100 20x20 a=255"}));
  ui::Slider* slider = canvas->Find("Slider")->GetComponent<ui::Slider>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // 25 of 50 is half of 200, so the fill is 100 wide. The value did not change, so no event is
  // sent.
  slider->SetMaxValue(50);  // the value stays, the bar doubles
  EXPECT_EQ(ui::WorldRect(canvas->Find("Slider/Fill Area/Fill")), (ui::Rect{0, 0, 100, 20}));
  // 25 no longer fits and becomes 10, which is the one event in seen.
  slider->SetMaxValue(10);  // the value is pulled down to the new maximum
  EXPECT_EQ(seen, std::vector<float>{10});
  slider->SetRatio(3'000'000'000'000LL, 12'000'000'000'000LL);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  // 3000000000000 fits neither a 32-bit int nor, exactly, a float, so the text has to be made from
  // the 64-bit arguments and not from the slider's float value.
  EXPECT_EQ(ui::Slider::RatioText(3'000'000'000'000LL, 12'000'000'000'000LL), "3000000000000/12000000000000");
  // Display bars take no touches unless their template says so.
  driver.Tap("Canvas/Slider");
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
}

TEST_F(DrawSceneTest, AnInteractableSliderFollowsTheFinger) {
  engine::Object* canvas = Canvas(
      {Node("Slider", {uitest::Rect(100, 0, 200, 20), json{{"type", "Image"}},
                       json{{"type", "Slider"}, {"interactable", true}, {"maxValue", 10}, {"wholeNumbers", true}}})});
  ui::Slider* slider = canvas->Find("Slider")->GetComponent<ui::Slider>();
  // The bar runs from x 100 to 300 for the values 0 to 10, so x 150 is 2.5, which wholeNumbers
  // turns into 3.
  router.PointerDown({150, 10});
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);  // 2.5 rounded
  // (260 - 100) / 200 * 10 = 8.
  router.PointerMove({260, 10});
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);
  // No move to this point comes first, so the release itself sets the value; x 400 lies past the
  // end of the bar and is held at 10.
  router.PointerUp({400, 10});
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

}  // namespace

namespace {

// To hide what is behind it, an image needs both the full 720x1280 area and full opacity. Label
// comes after Panel in the tree, so it is still drawn.
TEST_F(DrawSceneTest, WhatAnOpaqueFillOfTheWholeCanvasCoversIsNotDrawn) {
  Build(Node("Under", {json{{"type", "Canvas"}}},
             {Node("Old", {uitest::Rect(0, 0, 100, 100), json{{"type", "Image"}, {"color", "red"}}})}));
  Build(Node("Over", {json{{"type", "Canvas"}, {"sortingOrder", 1}}},
             {Node("Veil", {uitest::Rect(0, 0, 720, 1280), json{{"type", "Image"}, {"color", {0, 0, 0, 0.5}}}}),
              Node("Panel", {uitest::Rect(0, 0, 720, 1280), json{{"type", "Image"}, {"color", "black"}}}),
              Node("Label", {uitest::Rect(10, 10, 100, 40), json{{"type", "Text"}, {"text", "上层"}}})}));
  ui::DrawScene(engine, painter);
  // The half-transparent veil hides nothing; the opaque panel hides the veil and the canvas below.
  EXPECT_EQ(painter.calls, (std::vector<std::string>{"rect 0,0 720x1280 a=255", "text 10,10 20x20 a=255 上层"}));

  painter.calls.clear();
  engine::Object::FindByPath("Over/Panel")->GetComponent<ui::Image>()->SetAlpha(0.9f);
  ui::DrawScene(engine, painter);
  // The four are Old, Veil, Panel and Label.
  EXPECT_EQ(painter.calls.size(), 4u);  // nothing covers the whole canvas opaquely any more
}

// The changed-scene mark the frame loop draws by: what changes the picture sets it, a frame in
// which nothing changes leaves it clear.
TEST_F(DrawSceneTest, WhatChangesThePictureMarksTheSceneChanged) {
  engine::Object* canvas = Canvas({Node("Label", {uitest::Rect(0, 0, 100, 40), json{{"type", "Text"}, {"text", "一"}}}),
                                   Node("Box", {uitest::Rect(0, 100, 50, 50), json{{"type", "Image"}}})});
  engine::Object* label = canvas->Find("Label");
  engine::Object* box = canvas->Find("Box");
  auto* text = label->GetComponent<ui::Text>();
  auto* image = box->GetComponent<ui::Image>();
  auto* rect = ui::RectTransform::Of(box);
  // The text in what names the case in a failure trace; marks is the value TakeChanged() must give
  // after the change.
  struct Case {
    const char* what;
    std::function<void()> change;
    bool marks;
  };
  // The order matters: cases build on the state the earlier ones left, such as "the same colour"
  // after "a new colour". A case that expects no mark has to stand before the move, whose tween
  // goes on changing the picture in later frames.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"the same text", [&] { text->SetText("一"); }, false},
      {"a new text", [&] { text->SetText("二"); }, true},
      {"a new font size", [&] { text->SetFontSize(30); }, true},
      {"a new colour", [&] { image->SetColor(ui::Color{1, 0, 0, 1}); }, true},
      {"the same colour", [&] { image->SetColor(ui::Color{1, 0, 0, 1}); }, false},
      {"a new size", [&] { rect->SetSizeDelta({60, 60}); }, true},
      {"the same size", [&] { rect->SetSizeDelta({60, 60}); }, false},
      {"hidden", [&] { box->SetActive(false); }, true},
      {"hidden again", [&] { box->SetActive(false); }, false},
      {"shown", [&] { box->SetActive(true); }, true},
      {"the same position", [&] { label->SetLocalPosition(label->localPosition()); }, false},
      {"a move", [&] { engine::Tweens::MoveLocal(*label, {5, 5, 0}, 1.0f); }, true},
      {"a touch", [&] { router.PointerDown({1, 1}); router.PointerUp({1, 1}); }, true},
      {"a new object", [&] { engine::Object::Create("More", canvas); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This frame and the TakeChanged() after it use up marks left by building the scene or by the
    // previous case. TakeChanged() clears the mark as it reads it, so the second call sees just
    // what came since.
    engine.Step();
    engine.TakeChanged();
    c.change();
    engine.Step();
    EXPECT_EQ(engine.TakeChanged(), c.marks);
  }
  // A running tween keeps marking every frame it moves.
  engine.Step();
  // The one-second tween has had 6 of its 30 frames by now: one in its own case, two in each of
  // the two later cases and the one just stepped.
  EXPECT_TRUE(engine.TakeChanged());
}

}  // namespace
