/*
 * Shared helpers for the backend tests: temp folders, one font library, one generated asset tree
 * and pixel reading. The fonts and assets are built on first use and kept until the process ends.
 */
#include "BackendFixtures.h"

#include <unistd.h>

#include <atomic>
#include <memory>

#include "backend/art/AssetGenerator.h"

namespace backend_test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  // The process id separates parallel test runs, the counter separates folders within one run.
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() /
          ("guaji-backend-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

backend::FontLibrary& Fonts() {
  static backend::FontLibrary fonts;
  return fonts;
}

const fs::path& GeneratedAssets() {
  static TempDir dir;
  static bool generated = false;
  if (!generated) {
    backend::GenerateAssets(dir.path(), Fonts());
    // Set only after generation returns, so an exception leaves the next call to try again.
    generated = true;
  }
  return dir.path();
}

std::uint32_t PixelAt(SDL_Surface* surface, int x, int y) {
  Uint32 raw = 0;
  // Rows are stepped by pitch, not width, because SDL may pad them.
  const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                  x * surface->format->BytesPerPixel;
  SDL_memcpy(&raw, p, surface->format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(raw, surface->format, &r, &g, &b, &a);
  return (static_cast<std::uint32_t>(r) << 24) | (static_cast<std::uint32_t>(g) << 16) |
         (static_cast<std::uint32_t>(b) << 8) | a;
}

fs::path Utf8Path(const std::string& text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

}  // namespace backend_test
