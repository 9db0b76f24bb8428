/*
 * Synthesises the placeholder sounds, draws the placeholder pictures and stores them under one
 * output folder. GenerateAssets builds resource paths from the catalogue names; sounds go from
 * synthesis through EncodeWav to the Writer, and pictures go from PlaceholderFor through
 * PlaceholderArt::Draw to PNG bytes. Both kinds end in Writer::Bytes, which records the file in
 * the shared report and touches the disk only when the content differs. The manifest is built from
 * that report, so it has to come last.
 */
#include "backend/art/AssetGenerator.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "backend/art/AssetCatalog.h"
#include "backend/art/PlaceholderArt.h"
#include "backend/art/SoundSynth.h"

namespace backend {

namespace fs = std::filesystem;

namespace {

// The names are UTF-8 in a plain std::string. Passing them as char8_t makes the path constructor
// read them as UTF-8 instead of the platform's narrow encoding.
fs::path Utf8Path(const std::string& text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

// The xor comes before the multiplication, which is what makes it FNV-1a. The unsigned product
// wraps at 32 bits, and empty content yields the starting value 2166136261.
std::uint32_t Checksum(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t h = 2166136261u;
  for (const std::uint8_t b : bytes) {
    h ^= b;
    h *= 16777619u;
  }
  return h;
}

// A file that cannot be opened reads as empty, just like an empty file, so Bytes first checks that
// the target exists.
std::vector<std::uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class Writer {
 public:
  explicit Writer(fs::path root) : root_(std::move(root)) {}

  void Bytes(const std::string& resource_path, const std::vector<std::uint8_t>& bytes) {
    const fs::path target = root_ / Utf8Path(resource_path);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot create " + target.parent_path().string());
    // Recorded before the comparison below, so that the report and the manifest also list files
    // that are already up to date.
    report_.files.push_back(GeneratedFile{resource_path, bytes.size(), Checksum(bytes)});
    if (fs::is_regular_file(target, ec) && ReadAll(target) == bytes) return;
    // Written beside the target and renamed over it: a reader never sees half a file, and two
    // builds writing the same content at once do no harm.
    fs::path temp = target;
    // The process id keeps the temporary files of two running builds apart. Staying in the
    // target's folder keeps the rename within one file system.
    temp += ".tmp-" + std::to_string(::getpid());
    {
      // The inner scope closes the stream, and so flushes it, before the rename.
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, target, ec);
    if (ec) {
      // This overwrites `ec`, but the error is already known and the exception follows whether or
      // not the removal works.
      fs::remove(temp, ec);
      throw std::runtime_error("cannot replace " + target.string());
    }
    ++report_.written;
  }

  void Text(const std::string& resource_path, const std::string& text) {
    Bytes(resource_path, std::vector<std::uint8_t>(text.begin(), text.end()));
  }

  // Takes ownership of `surface` and frees it even when encoding fails, so the caller must not use
  // it afterwards. The scratch name is the same for each picture of a process, so pictures have to
  // be encoded one after another.
  void Png(const std::string& resource_path, SDL_Surface* surface) {
    if (surface == nullptr) throw std::runtime_error("no picture for " + resource_path);
    // SDL_image writes into a growing memory stream only through a file; use a private one.
    const fs::path scratch =
        fs::temp_directory_path() / ("guaji-assetgen-" + std::to_string(::getpid()) + ".png");
    const int rc = IMG_SavePNG(surface, scratch.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot encode " + resource_path + ": " + IMG_GetError());
    std::vector<std::uint8_t> bytes = ReadAll(scratch);
    std::error_code ec;
    fs::remove(scratch, ec);
    Bytes(resource_path, bytes);
  }

  GenerateReport& report() { return report_; }

 private:
  fs::path root_;
  GenerateReport report_;
};

}  // namespace

GenerateReport GenerateAssets(const fs::path& out_dir, FontLibrary& fonts) {
  Writer writer(out_dir);
  PlaceholderArt art(fonts);

  for (const auto name : catalog::kEffectClips) {
    writer.Bytes("AudioClip/" + std::string(name) + ".wav", EncodeWav(SynthEffect(name)));
  }
  for (const auto name : catalog::kMusicClips) {
    writer.Bytes("AudioClip/BGM/" + std::string(name) + ".wav", EncodeWav(SynthMusic(name)));
  }

  // Kept without extension, because PlaceholderFor reads numbers and labels from the end of the
  // name.
  std::vector<std::string> pictures;
  // Frame 0 lies outside the quality table and gets the grey of QualityColor.
  for (int q = 0; q <= 8; ++q) pictures.push_back("Show_Icon/frame/frame_" + std::to_string(q));
  for (const auto name : catalog::kIconNames) pictures.push_back("Show_Icon/icon/show_zeph_" + std::string(name));
  for (int c = 1; c <= 3; ++c) {
    pictures.push_back("AAANew/Panels/Bag/type" + std::to_string(c));
    pictures.push_back("Show_Icon/BattlePlayer/" + std::to_string(c));
    pictures.push_back("Show/bullet/bullet-" + std::to_string(c));
  }
  for (const auto name : catalog::kClassNames) pictures.push_back("Show/HeroStages/" + std::string(name));
  for (int v = 0; v <= 10; ++v) pictures.push_back("Show/VIPIcon/Character_VIPIcon_" + std::to_string(v));
  for (int lv = 1; lv <= 10; ++lv) pictures.push_back("Show_Icon/gem/gem00" + std::to_string(lv));
  for (const auto name : catalog::kMapNames) {
    pictures.push_back("Show_Icon/Show_Map/maplist_" + std::string(name));
    pictures.push_back("AAANew/Panels/Map/Name/" + std::string(name));
  }
  for (const auto name : catalog::kZodiacs) {
    pictures.push_back("Show/Animal_RingPanels/Zodiacs/" + std::string(name));
  }
  for (const auto name : catalog::kKitSprites) pictures.push_back("UIKit/" + std::string(name));
  // Folders that screens load whole and cycle through: a few frames each.
  for (int i = 1; i <= 4; ++i) {
    pictures.push_back("AAANew/Panels/三日豪华礼包/Weapon/武器" + std::to_string(i));
    pictures.push_back("AAANew/Panels/三日豪华礼包/魂环边框/魂环" + std::to_string(i));
  }

  for (const std::string& path : pictures) {
    const auto spec = PlaceholderFor(path);
    // A path without a rule stops the whole run instead of leaving a picture out silently.
    if (!spec) throw std::runtime_error("no placeholder rule for " + path);
    writer.Png(path + ".png", art.Draw(*spec));
    const SpriteBorder border = PlaceholderBorder(*spec);
    if (!border.empty()) {
      std::ostringstream text;
      // A button, for example, gets the line "24 24 24 24".
      text << border.left << ' ' << border.top << ' ' << border.right << ' ' << border.bottom << '\n';
      writer.Text(path + ".png.border", text.str());
    }
  }

  std::ostringstream manifest;
  manifest << "# Generated placeholder pictures and sounds: path, bytes, FNV-1a checksum.\n";
  for (const GeneratedFile& f : writer.report().files) {
    // Without the switch back to std::dec, the next file's byte count would come out in
    // hexadecimal.
    manifest << f.resource_path << '\t' << f.bytes << '\t' << std::hex << f.checksum << std::dec << '\n';
  }
  // Copied before the manifest is written, so the manifest does not appear in the returned list.
  // The count is fetched again below, so a changed manifest does count as written.
  GenerateReport report = writer.report();
  writer.Text("placeholder-manifest.txt", manifest.str());
  report.written = writer.report().written;
  // The manifest's time says when the generator last ran, so a build knows it is up to date
  // even when no file had to change.
  std::error_code ec;
  fs::last_write_time(out_dir / "placeholder-manifest.txt", fs::file_time_type::clock::now(), ec);
  return report;
}

}  // namespace backend
