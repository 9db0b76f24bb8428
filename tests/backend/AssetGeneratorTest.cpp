/*
 * Checks the generated placeholder assets on disk: sounds are decoded with SDL and compared by
 * content, and the manifest is read back against the files it names. The tests share the one
 * folder that GeneratedAssets fills on first use, so they run in any order and must leave its
 * files unchanged. The last test generates into that same folder again and expects nothing to be
 * written.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <set>
#include <sstream>

#include "BackendFixtures.h"
#include "backend/art/AssetCatalog.h"
#include "backend/art/AssetGenerator.h"

namespace {

namespace fs = std::filesystem;

struct Wav {
  SDL_AudioSpec spec{};
  std::vector<Uint8> data;
};

// Copies the samples into the vector before freeing SDL's buffer, so the caller has nothing to
// release. On failure it returns false with wav.data untouched, and SDL_GetError holds the reason.
bool LoadWav(const fs::path& file, Wav& wav) {
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &wav.spec, &buffer, &length) == nullptr) return false;
  wav.data.assign(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  return true;
}

TEST(AssetGenerator, WritesEveryEffectAsADistinctShortWav) {
  const fs::path& root = backend_test::GeneratedAssets();
  std::set<std::vector<Uint8>> distinct;
  for (const auto name : backend::catalog::kEffectClips) {
    const fs::path file = root / backend_test::Utf8Path("AudioClip/" + std::string(name) + ".wav");
    Wav wav;
    ASSERT_TRUE(LoadWav(file, wav)) << name << ": " << SDL_GetError();
    EXPECT_EQ(wav.spec.format, AUDIO_S16LSB) << name;
    EXPECT_EQ(wav.spec.channels, 1) << name;
    EXPECT_EQ(wav.spec.freq, 22050) << name;
    // Two bytes per sample on one channel, as checked above: 22050 bytes at 22050 Hz last 0.5
    // seconds.
    const double seconds = wav.data.size() / 2.0 / wav.spec.freq;
    EXPECT_GT(seconds, 0.03) << name;
    EXPECT_LT(seconds, 1.0) << name;
    // Not silent.
    int peak = 0;
    // Joins each little-endian byte pair into a signed sample; the i + 1 bound skips an odd last
    // byte. Bytes 0x10 0xD8 give 0xD810, which is -10224 as Sint16, so the peak becomes 10224 and
    // passes. Widening to int before abs keeps -32768 representable.
    for (std::size_t i = 0; i + 1 < wav.data.size(); i += 2) {
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<Sint16>(wav.data[i] | (wav.data[i + 1] << 8)))));
    }
    EXPECT_GT(peak, 10000) << name;
    distinct.insert(wav.data);
  }
  // The set drops equal sample data, so two clips with the same sound would make it smaller than
  // the catalog.
  EXPECT_EQ(distinct.size(), backend::catalog::kEffectClips.size());
  // The button click is the shortest of them.
  Wav click;
  ASSERT_TRUE(LoadWav(root / backend_test::Utf8Path("AudioClip/购买物品.wav"), click));
  EXPECT_LT(click.data.size() / 2.0 / click.spec.freq, 0.1);
}

TEST(AssetGenerator, WritesEveryMusicTrack) {
  const fs::path& root = backend_test::GeneratedAssets();
  std::set<std::vector<Uint8>> distinct;
  for (const auto name : backend::catalog::kMusicClips) {
    Wav wav;
    ASSERT_TRUE(LoadWav(root / backend_test::Utf8Path("AudioClip/BGM/" + std::string(name) + ".wav"), wav))
        << name;
    EXPECT_GT(wav.data.size() / 2.0 / wav.spec.freq, 2.0) << name;
    distinct.insert(wav.data);
  }
  EXPECT_EQ(distinct.size(), backend::catalog::kMusicClips.size());
}

TEST(AssetGenerator, ManifestListsEveryFileAndPicturesLoad) {
  const fs::path& root = backend_test::GeneratedAssets();
  std::ifstream manifest(root / "placeholder-manifest.txt");
  ASSERT_TRUE(manifest);
  std::string line;
  int pictures = 0;
  int sounds = 0;
  while (std::getline(manifest, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string path;
    std::size_t bytes = 0;
    // The path ends at the tab, so it may contain spaces; the byte count follows it.
    std::getline(fields, path, '\t');
    fields >> bytes;
    const fs::path file = root / backend_test::Utf8Path(path);
    ASSERT_TRUE(fs::is_regular_file(file)) << path;
    EXPECT_EQ(fs::file_size(file), bytes) << path;
    if (path.ends_with(".png")) {
      SDL_Surface* s = IMG_Load(file.c_str());
      ASSERT_NE(s, nullptr) << path;
      EXPECT_GE(s->w, 64) << path;
      SDL_FreeSurface(s);
      ++pictures;
    } else if (path.ends_with(".wav")) {
      ++sounds;
    }
  }
  // The sum of the effect clips and the music tracks; a clip added to the catalog changes it.
  EXPECT_EQ(sounds, 13 + 16);
  EXPECT_GT(pictures, 100);
  for (const char* must : {"Show_Icon/frame/frame_1.png", "Show_Icon/frame/frame_7.png",
                           "Show_Icon/icon/show_zeph_金币.png", "Show_Icon/icon/show_zeph_元宝.png",
                           "Show_Icon/icon/show_zeph_银币.png", "Show_Icon/icon/show_zeph_技能书.png",
                           "AAANew/Panels/Bag/type1.png", "Show/HeroStages/道士.png",
                           "UIKit/button_yellow.png", "UIKit/button_yellow.png.border",
                           "UIKit/panel_dark.png"}) {
    EXPECT_TRUE(fs::is_regular_file(root / backend_test::Utf8Path(must))) << must;
  }
}

TEST(AssetGenerator, SecondRunChangesNothing) {
  const fs::path& root = backend_test::GeneratedAssets();
  const auto report = backend::GenerateAssets(root, backend_test::Fonts());
  // The shared folder is already complete here, yet the report still lists the files it found
  // unchanged.
  EXPECT_EQ(report.written, 0u);
  EXPECT_GT(report.files.size(), 100u);
}

}  // namespace
