/*
 * Finds the toolkit components on an object and keeps the result with that object. ScanUi sorts
 * the components by the kind each reports, and PartsOf repeats that scan only when the object's
 * componentsVersion differs from the one stored. Enabled flags are not looked at, so callers must
 * test them.
 */
#include "ui/UiComponent.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/LayoutGroup.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace ui {

void UiComponent::MarkChanged() const {
  if (engine::Object* o = object()) o->MarkDrawChanged();
}

namespace {

struct PartsAnnex : engine::Object::Annex {
  UiParts parts;
  std::uint32_t version = 0;
};

}  // namespace

const UiParts& PartsOf(const engine::Object& object) {
  // The toolkit is the only user of the slot.
  auto* annex = static_cast<PartsAnnex*>(object.annex());
  if (!annex) {
    auto made = std::make_unique<PartsAnnex>();
    // The plain pointer stays good after the move below, which passes on ownership without moving
    // the annex itself.
    annex = made.get();
    annex->parts = ScanUi(object);
    annex->version = object.componentsVersion();
    object.SetAnnex(std::move(made));
  } else if (annex->version != object.componentsVersion()) {
    // Refilled in place, so a reference returned earlier now shows the new parts.
    annex->parts = ScanUi(object);
    annex->version = object.componentsVersion();
  }
  return annex->parts;
}

UiParts ScanUi(const engine::Object& object) {
  UiParts parts;
  for (engine::Component* c : object.Components()) {
    auto* u = dynamic_cast<UiComponent*>(c);
    if (!u) continue;
    // The static casts below trust uiKind: a class that reports a kind must derive from the
    // matching type.
    switch (u->uiKind()) {
      case UiComponent::kRectTransform:
        if (!parts.rect) parts.rect = static_cast<RectTransform*>(u);
        break;
      case UiComponent::kCanvas:
        if (!parts.canvas) parts.canvas = static_cast<Canvas*>(u);
        break;
      case UiComponent::kCanvasGroup:
        if (!parts.group) parts.group = static_cast<CanvasGroup*>(u);
        break;
      case UiComponent::kMask:
        if (!parts.mask) parts.mask = static_cast<Mask*>(u);
        break;
      case UiComponent::kGraphic:
        // At most four graphics are kept. A fifth is left out of the parts, and so is neither
        // drawn nor hit by touches.
        if (parts.graphicCount < UiParts::kMaxGraphics) parts.graphics[parts.graphicCount++] = static_cast<Graphic*>(u);
        break;
      case UiComponent::kLayoutGroup:
        if (!parts.layoutGroup) parts.layoutGroup = static_cast<LayoutGroup*>(u);
        break;
      case UiComponent::kSizeFitter:
        if (!parts.fitter) parts.fitter = static_cast<ContentSizeFitter*>(u);
        break;
      case UiComponent::kScrollRect:
        if (!parts.scroll) parts.scroll = static_cast<ScrollRect*>(u);
        break;
      case UiComponent::kLayoutElement:
        if (!parts.element) parts.element = static_cast<LayoutElement*>(u);
        break;
    }
  }
  return parts;
}

}  // namespace ui
