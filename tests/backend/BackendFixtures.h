#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "backend/sdl/FontLibrary.h"

namespace backend_test {

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The interface font, opened once for the test binary.
backend::FontLibrary& Fonts();

// The generated placeholder assets, written once per test binary into a temp folder.
const std::filesystem::path& GeneratedAssets();

// 0xRRGGBBAA of a pixel of a 32-bit surface.
std::uint32_t PixelAt(SDL_Surface* surface, int x, int y);

inline std::uint8_t R(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba >> 24); }
inline std::uint8_t G(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba >> 16); }
inline std::uint8_t B(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba >> 8); }
inline std::uint8_t A(std::uint32_t rgba) { return static_cast<std::uint8_t>(rgba); }

std::filesystem::path Utf8Path(const std::string& text);

}  // namespace backend_test
