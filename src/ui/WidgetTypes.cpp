/*
 * Ties each widget class to the type name under which the engine's registry knows it. One template
 * helper wraps the class's own LoadProperties and SaveProperties in two lambdas, so a new widget
 * needs those two members and one more line in RegisterWidgetTypes.
 */
#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "ui/Widgets.h"

namespace ui {

namespace {

// Registers a widget whose class reads and writes its own properties.
template <class T>
void Register(const char* name) {
  engine::ComponentTypes::Register<T>(
      name, [](T& w, const nlohmann::json& p) { w.LoadProperties(p); },
      [](const T& w) { return w.SaveProperties(); });
}

}  // namespace

// The strings are what templates spell in "type": changing one breaks the templates that use it,
// while renaming a class does not.
void RegisterWidgetTypes() {
  Register<RectTransform>("RectTransform");
  Register<Canvas>("Canvas");
  Register<CanvasGroup>("CanvasGroup");
  Register<Text>("Text");
  Register<Shadow>("Shadow");
  Register<Outline>("Outline");
  Register<Image>("Image");
  Register<RawImage>("RawImage");
  Register<Button>("Button");
  Register<Toggle>("Toggle");
  Register<ToggleGroup>("ToggleGroup");
  Register<Slider>("Slider");
  Register<Dropdown>("Dropdown");
  Register<InputField>("InputField");
  Register<ScrollRect>("ScrollRect");
  Register<Mask>("Mask");
  Register<RectMask2D>("RectMask2D");
  Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  Register<GridLayoutGroup>("GridLayoutGroup");
  Register<ContentSizeFitter>("ContentSizeFitter");
  Register<LayoutElement>("LayoutElement");
}

}  // namespace ui
