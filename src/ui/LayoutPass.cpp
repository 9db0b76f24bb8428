#include "ui/LayoutPass.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"
#include "ui/UiComponent.h"

namespace ui {

namespace {

struct Node {
  const UiParts& parts;
};

// The objects of the tree that take part in the layout, in tree order (parents first).
void Gather(engine::Object* o, std::vector<Node>& out) {
  Node node{PartsOf(*o)};
  if (node.parts.layoutGroup || node.parts.fitter || node.parts.scroll) out.push_back(node);
  for (int i = 0, n = o->childCount(); i < n; ++i) {
    engine::Object* child = o->GetChild(i);
    if (child->activeSelf()) Gather(child, out);
  }
}

}  // namespace

void RunLayout(engine::Object* root) {
  if (!root || !root->activeInHierarchy()) return;
  std::vector<Node> nodes;
  Gather(root, nodes);
  if (nodes.empty()) return;
  for (int round = 0; round < 2; ++round) {
    // Fitters from the inside out (in reverse tree order every child comes before its parent),
    // then groups from the outside in.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      if (ContentSizeFitter* f = it->parts.fitter; f && f->enabled()) f->Fit();
    }
    for (const Node& n : nodes) {
      if (LayoutGroup* g = n.parts.layoutGroup; g && g->enabled()) g->Arrange();
    }
  }
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (ScrollRect* s = it->parts.scroll; s && s->enabled()) s->Clamp();
  }
}

void RunLayout(engine::Engine& engine) {
  for (engine::Object* top : engine.TopLevelObjects()) RunLayout(top);
}

}  // namespace ui
