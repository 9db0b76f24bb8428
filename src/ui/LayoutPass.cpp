#include "ui/LayoutPass.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"

namespace ui {

namespace {

void FitPass(engine::Object* o) {
  for (engine::Object* child : o->Children()) {
    if (child->activeSelf()) FitPass(child);
  }
  for (ContentSizeFitter* f : o->GetComponents<ContentSizeFitter>()) {
    if (f->enabled()) f->Fit();
  }
}

void ArrangePass(engine::Object* o) {
  for (LayoutGroup* g : o->GetComponents<LayoutGroup>()) {
    if (g->enabled()) {
      g->Arrange();
      break;
    }
  }
  for (engine::Object* child : o->Children()) {
    if (child->activeSelf()) ArrangePass(child);
  }
}

void ClampPass(engine::Object* o) {
  for (engine::Object* child : o->Children()) {
    if (child->activeSelf()) ClampPass(child);
  }
  for (ScrollRect* s : o->GetComponents<ScrollRect>()) {
    if (s->enabled()) s->Clamp();
  }
}

}  // namespace

void RunLayout(engine::Object* root) {
  if (!root || !root->activeInHierarchy()) return;
  for (int round = 0; round < 2; ++round) {
    FitPass(root);
    ArrangePass(root);
  }
  ClampPass(root);
}

void RunLayout(engine::Engine& engine) {
  for (engine::Object* top : engine.TopLevelObjects()) RunLayout(top);
}

}  // namespace ui
