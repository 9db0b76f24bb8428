#pragma once

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "ui/UiServices.h"
#include "ui/Widgets.h"
#include "ui/driver/TestDriver.h"
#include "ui/text/Utf8.h"

namespace uitest {

// Every character 10 pixels wide whatever its size, lines 20 pixels apart, so expected
// positions can be worked out by hand.
class FixedMeasurer : public ui::TextMeasurer {
 public:
  float MeasureWidth(std::string_view utf8, const ui::TextStyle&) override {
    return 10.0f * static_cast<float>(ui::Utf8Length(utf8));
  }
  float LineHeight(int) override { return 20.0f; }
  float Ascent(int) override { return 16.0f; }
};

// A fresh engine with a canvas, the widget types registered, a fixed-width measurer, a touch
// router and a driver.
class UiTest : public testing::Test {
 protected:
  UiTest() : router(engine), driver(engine, router) {}

  void SetUp() override {
    ui::RegisterWidgetTypes();
    ui::UiServices::SetMeasurer(&measurer);
  }
  void TearDown() override {
    ui::UiServices::SetMeasurer(nullptr);
    ui::DriverHooks::SetToastProvider({});
    ui::DriverHooks::SetDialogProvider({});
    ui::DriverHooks::SetScreenshotHandler({});
  }

  // Builds an object tree from its template form under parent (nullptr: top level).
  engine::Object* Build(const nlohmann::json& node, engine::Object* parent = nullptr) {
    return engine::BuildFromJson(node, parent, "Node");
  }
  // A top-level canvas named "Canvas".
  engine::Object* Canvas(std::vector<nlohmann::json> children = {}) {
    nlohmann::json node = nlohmann::json::object();
    node["name"] = "Canvas";
    node["components"] = nlohmann::json::array({nlohmann::json{{"type", "Canvas"}}});
    node["children"] = nlohmann::json(children);
    return Build(node);
  }

  engine::Engine engine;
  FixedMeasurer measurer;
  ui::TouchRouter router;
  ui::TestDriver driver;
};

// A rectangle pinned at the parent's top-left corner: {"type": "RectTransform", ...}.
inline nlohmann::json Rect(float x, float y, float w, float h) {
  return {{"type", "RectTransform"}, {"anchor", "top-left"}, {"anchoredPosition", {x, y}}, {"size", {w, h}}};
}

// An object node with components and children (lists, so that one element stays a list).
inline nlohmann::json Node(const std::string& name, std::vector<nlohmann::json> components,
                           std::vector<nlohmann::json> children = {}) {
  nlohmann::json node = nlohmann::json::object();
  node["name"] = name;
  node["components"] = nlohmann::json(components);
  node["children"] = nlohmann::json(children);
  return node;
}

inline nlohmann::json ButtonNode(const std::string& name, float x, float y, float w, float h,
                                 std::vector<nlohmann::json> children = {}) {
  return Node(name, {Rect(x, y, w, h), nlohmann::json{{"type", "Image"}}, nlohmann::json{{"type", "Button"}}},
              std::move(children));
}

}  // namespace uitest
