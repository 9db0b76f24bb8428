// Writes the placeholder pictures and sounds of the game into an assets folder.
//   guaji_assetgen --out DIR [--font FILE]
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "backend/art/AssetGenerator.h"
#include "backend/sdl/FontLibrary.h"

// Returns 2 for bad arguments, 1 when an exception is caught and 0 on success.
int main(int argc, char** argv) {
  std::string out;
  std::string font;
  for (int i = 1; i < argc; ++i) {
    // An option in last place has no value, so it fails this test and ends in the usage message.
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
      font = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s --out DIR [--font FILE]\n", argv[0]);
      return 2;
    }
  }
  // Catches a missing --out as well as one given an empty value.
  if (out.empty()) {
    std::fprintf(stderr, "usage: %s --out DIR [--font FILE]\n", argv[0]);
    return 2;
  }
  try {
    backend::FontLibrary fonts(font);
    const backend::GenerateReport report = backend::GenerateAssets(out, fonts);
    // A font that is not ok only adds a note to the summary; the exit code stays 0.
    std::printf("assetgen: %zu files in %s (%zu changed)%s\n", report.files.size(), out.c_str(),
                report.written, fonts.ok() ? "" : ", without a font");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
