#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Properties.h"

namespace engine {
class Object;
}

namespace ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectTransform;
class ScrollRect;

// Base of the components that layout, drawing and touches look for on every object. Each
// says what it is, so one pass over an object's components finds them all (the layout and the
// drawing visit every object of every screen each frame).
class UiComponent : public engine::Component {
 public:
  enum Kind : unsigned {
    kRectTransform = 1u << 0,
    kCanvas = 1u << 1,
    kCanvasGroup = 1u << 2,
    kMask = 1u << 3,
    kGraphic = 1u << 4,
    kLayoutGroup = 1u << 5,
    kSizeFitter = 1u << 6,
    kScrollRect = 1u << 7,
    kLayoutElement = 1u << 8,
  };
  virtual Kind uiKind() const = 0;

 protected:
  // Sets a property that drawing or layout reads; a new value marks the scene changed, so the
  // next frame is drawn (engine::Engine::MarkChanged).
  template <class T, class V>
  void Assign(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    MarkChanged();
  }
  void MarkChanged() const;
};

// The toolkit's components on one object (the first of each kind; enabled or not).
struct UiParts {
  static constexpr int kMaxGraphics = 4;
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  ContentSizeFitter* fitter = nullptr;
  ScrollRect* scroll = nullptr;
  LayoutElement* element = nullptr;
  Graphic* graphics[kMaxGraphics] = {};
  int graphicCount = 0;
};

UiParts ScanUi(const engine::Object& object);

// The same, found once per change of the object's component list and kept with the object: the
// layout, the drawing and the touches ask for every object of the shown screens each frame.
const UiParts& PartsOf(const engine::Object& object);

}  // namespace ui
