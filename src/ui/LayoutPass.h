#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace ui {

// Brings the rectangles of a widget tree up to date: size fitters (inner objects first), then
// layout groups (outer groups first, so inner ones see their final size), twice so that wrapped
// text measured at its new width settles, then scroll views pull their content back inside its
// bounds. Inactive objects are skipped. Top-level canvases run it in their late-frame hook;
// drawing and touches run it first as well, so code that adds cells sees them placed by the
// next touch or frame. ForceLayout is the same for code that must read positions at once.
void RunLayout(engine::Object* root);
inline void ForceLayout(engine::Object* root) { RunLayout(root); }
// RunLayout for every top-level object of the scene.
void RunLayout(engine::Engine& engine);

}  // namespace ui
