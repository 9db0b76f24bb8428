/*
 * Checks that JSON templates become live widget trees: property values arrive in the components,
 * live objects can be copied with their current state, and bad values raise an exception. Two
 * tests share one row template, which is parsed, instantiated under a fresh canvas and read back
 * widget by widget. The last test asks the component registry about type names instead of building
 * anything.
 */
#include "UiTestSupport.h"

#include "engine/ComponentTypes.h"

namespace {

using nlohmann::json;
using uitest::UiTest;

class TemplateTest : public UiTest {};

// Writes colours in three forms: hex digits with alpha, a list of four numbers, and a name. The
// load test compares against these values and sizes, so a change here needs the same change there.
const char* const kRowTemplate = R"({
  "name": "Row",
  "components": [
    {"type": "RectTransform", "anchor": "top-left", "size": [600, 80]},
    {"type": "Image", "sprite": "Show_Icon/frame/frame_3", "color": "#FFFFFF80", "imageType": "Filled",
     "fillMethod": "Horizontal", "fillAmount": 0.25},
    {"type": "Button", "interactable": false, "longPressTime": 0.8},
    {"type": "HorizontalLayoutGroup", "spacing": 8, "padding": [4, 4, 4, 4], "childAlignment": "MiddleLeft"}
  ],
  "children": [
    {"name": "Name", "components": [
      {"type": "RectTransform", "size": [200, 40]},
      {"type": "Text", "text": "<color=orange>屠龙刀</color>", "fontSize": 28, "alignment": "MiddleCenter",
       "fontStyle": "Bold", "color": [1, 0.9, 0.2, 1]},
      {"type": "Outline", "effectColor": "black", "distance": [2, 2]}
    ]},
    {"name": "Count", "components": [
      {"type": "RectTransform", "size": [100, 40]},
      {"type": "Slider", "maxValue": 10, "value": 4, "wholeNumbers": true}
    ]},
    {"name": "Lock", "components": [
      {"type": "RectTransform", "size": [40, 40]},
      {"type": "Toggle", "isOn": true},
      {"type": "LayoutElement", "ignoreLayout": true}
    ]}
  ]
})";

TEST_F(TemplateTest, AWidgetTreeLoadsWithItsProperties) {
  engine::Object* canvas = Canvas();
  const engine::Template row("Row", json::parse(kRowTemplate));
  engine::Object* o = engine::Instantiate(row, canvas);
  ASSERT_EQ(o->name(), "Row(Clone)");

  ui::Image* image = o->GetComponent<ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->spritePath(), "Show_Icon/frame/frame_3");
  // The alpha of 80 hex is 128 of 255 and must survive the way into the colour and back to text.
  EXPECT_EQ(ui::ToHex(image->color()), "#FFFFFF80");
  EXPECT_EQ(image->type(), ui::ImageType::Filled);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  ui::Button* button = o->GetComponent<ui::Button>();
  EXPECT_FALSE(button->interactable());
  EXPECT_FLOAT_EQ(button->longPressTime(), 0.8f);

  ui::Text* name = o->Find("Name")->GetComponent<ui::Text>();
  // visibleText leaves out the colour tag that the template's text contains.
  EXPECT_EQ(name->visibleText(), "屠龙刀");
  EXPECT_EQ(name->fontSize(), 28);
  EXPECT_EQ(name->alignment(), ui::TextAnchor::MiddleCenter);
  EXPECT_EQ(name->fontStyle(), ui::FontStyle::Bold);
  EXPECT_NE(o->Find("Name")->GetComponent<ui::Outline>(), nullptr);
  EXPECT_FLOAT_EQ(o->Find("Count")->GetComponent<ui::Slider>()->value(), 4.0f);
  EXPECT_TRUE(o->Find("Lock")->GetComponent<ui::Toggle>()->isOn());

  // The row lays out its children; the lock keeps out of the row.
  ui::RunLayout(canvas);
  EXPECT_EQ(ui::WorldRect(o), (ui::Rect{0, 0, 600, 80}));
  // Name starts after the padding of 4, Count at 4 + 200 + 8 = 212. Both are centred in height:
  // (80 - 40) / 2 = 20.
  EXPECT_EQ(ui::WorldRect(o->Find("Name")), (ui::Rect{4, 20, 200, 40}));
  EXPECT_EQ(ui::WorldRect(o->Find("Count")), (ui::Rect{212, 20, 100, 40}));
}

TEST_F(TemplateTest, CopiesOfLiveObjectsKeepTheirCurrentState) {
  engine::Object* canvas = Canvas();
  engine::Object* original = engine::Instantiate(engine::Template("Row", json::parse(kRowTemplate)), canvas);
  // These three changes differ from the template, so a copy made from the template data instead of
  // the live object would fail below.
  original->Find("Name")->GetComponent<ui::Text>()->SetText("倚天剑");
  original->GetComponent<ui::RectTransform>()->SetAnchoredPosition({30, 40});
  original->Find("Lock")->GetComponent<ui::Toggle>()->SetIsOnWithoutNotify(false);

  engine::Object* copy = engine::Instantiate(*original, canvas);
  EXPECT_EQ(copy->Find("Name")->GetComponent<ui::Text>()->text(), "倚天剑");
  EXPECT_FALSE(copy->Find("Lock")->GetComponent<ui::Toggle>()->isOn());
  // Placed once, not twice: the copied local position is the one that goes with the rectangle.
  EXPECT_EQ(ui::WorldRect(copy), (ui::Rect{30, 40, 600, 80}));
}

TEST_F(TemplateTest, ABadPropertyFailsNamingIt) {
  // json::array spells out that the single component forms a list; a one-element brace list is
  // open to being read as the element itself.
  const json node = {{"name", "Bad"}, {"components", json::array({json{{"type", "Text"}, {"alignment", "Middle"}}})}};
  // The exception type is left open here; what counts is that the message contains the property's
  // name.
  try {
    engine::BuildFromJson(node, Canvas());
    // FAIL records the failure and returns, so a template that loads in spite of the bad value
    // does not pass silently.
    FAIL() << "the template loaded";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("alignment"), std::string::npos) << e.what();
  }
  const json colour = {{"name", "Bad"}, {"components", json::array({json{{"type", "Image"}, {"color", "#12"}}})}};
  // Two digits are too few for a colour, and here the exception type itself is fixed.
  EXPECT_THROW(engine::BuildFromJson(colour, Canvas()), std::invalid_argument);
}

TEST_F(TemplateTest, EveryWidgetTypeIsRegistered) {
  // A missing registration is reported by its type name, and the loop goes on to the rest because
  // EXPECT does not stop the test.
  for (const char* type : {"RectTransform", "Canvas", "CanvasGroup", "Text", "Shadow", "Outline", "Image", "RawImage",
                           "Button", "Toggle", "ToggleGroup", "Slider", "Dropdown", "InputField", "ScrollRect", "Mask",
                           "RectMask2D", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup",
                           "ContentSizeFitter", "LayoutElement"}) {
    EXPECT_TRUE(engine::ComponentTypes::IsRegistered(type)) << type;
  }
}

}  // namespace
