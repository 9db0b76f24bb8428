/*
 * Keeps the current measurer and sprite source as process-wide globals, each paired with a counter
 * that its setter raises. A cache can save the counter and redo its work when the number differs,
 * without comparing pointers.
 */
#include "ui/UiServices.h"


#include "ui/text/Utf8.h"

namespace ui {

namespace {
ApproximateMeasurer gApproximate;
TextMeasurer* gMeasurer = nullptr;
// Starts at 1, so a cache whose saved number begins at 0 sees a change.
std::uint64_t gMeasurerGeneration = 1;
SpriteSource* gSprites = nullptr;
std::uint64_t gSpriteGeneration = 1;
}  // namespace

void UiServices::SetMeasurer(TextMeasurer* measurer) {
  gMeasurer = measurer;
  ++gMeasurerGeneration;
}

TextMeasurer& UiServices::measurer() { return gMeasurer ? *gMeasurer : gApproximate; }

std::uint64_t UiServices::measurerGeneration() { return gMeasurerGeneration; }

void UiServices::SetSpriteSource(SpriteSource* source) {
  gSprites = source;
  ++gSpriteGeneration;
}

SpriteSource* UiServices::spriteSource() { return gSprites; }

std::uint64_t UiServices::spriteGeneration() { return gSpriteGeneration; }

// At size 24, one Latin letter and one tab give 12 + 48 = 60.
float ApproximateMeasurer::MeasureWidth(std::string_view utf8, const TextStyle& style) {
  float width = 0;
  std::size_t pos = 0;
  const float size = static_cast<float>(style.size);
  while (pos < utf8.size()) {
    const char32_t c = DecodeUtf8At(utf8, pos);
    if (c == U'\t') {
      width += size * 2.0f;
    } else if (IsBreakAnywhere(c)) {
      width += size;
    } else {
      width += size * 0.5f;
    }
  }
  return width;
}

}  // namespace ui
