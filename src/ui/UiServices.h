#pragma once

#include <cstdint>

#include "ui/text/LineBreaker.h"

namespace ui {

class SpriteSource;

// What the widgets need from the platform below them: text metrics of the font that draws,
// and pictures by resource path. The backend installs its own at start-up; until then (and in
// tests that install nothing) text is measured by an approximation (CJK characters as wide as
// the font size, others half of it) and no picture loads. The pointers are not owned; whoever
// installs one keeps it alive and uninstalls it (nullptr) before it dies.
class UiServices {
 public:
  static void SetMeasurer(TextMeasurer* measurer);
  static TextMeasurer& measurer();
  // Bumped whenever the measurer changes, so cached text layouts know to redo themselves.
  static std::uint64_t measurerGeneration();

  static void SetSpriteSource(SpriteSource* source);
  static SpriteSource* spriteSource();
  // Bumped whenever the source changes, so images retry the pictures they could not find.
  static std::uint64_t spriteGeneration();
};

// The stand-in measurer used when none is installed.
class ApproximateMeasurer : public TextMeasurer {
 public:
  float MeasureWidth(std::string_view utf8, const TextStyle& style) override;
};

}  // namespace ui
