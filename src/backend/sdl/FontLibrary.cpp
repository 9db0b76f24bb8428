/*
 * Chooses one font file and hands out SDL_ttf faces of it by size and style. The constructor tries
 * the given setting, then GUAJI_FONT, then fontconfig; it then starts SDL_ttf, maps the file into
 * memory and opens a trial face. Get keeps a limited list of faces per style and resizes the least
 * recently used one when the list is full. MetricsOf goes through Get once per size and style and
 * remembers the answer. Without a usable font file_ stays empty and Get returns null.
 */
#include "backend/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace backend {

namespace {

bool Covers(FcPattern* font, FcChar32 c) {
  FcCharSet* charset = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
         FcCharSetHasChar(charset, c);
}

// Splits "path:index" at the last colon, so "a.ttc:2" means face 2 of a.ttc. Unless only digits
// follow that colon, the whole text is the path and the index stays at its default. Gives nothing
// when the path is not a regular file.
std::optional<FontFile> ParseFontSetting(const std::string& setting) {
  FontFile file;
  file.path = setting;
  const auto colon = setting.rfind(':');
  if (colon != std::string::npos && colon + 1 < setting.size() &&
      std::all_of(setting.begin() + static_cast<std::ptrdiff_t>(colon) + 1, setting.end(),
                  [](char c) { return c >= '0' && c <= '9'; })) {
    file.path = setting.substr(0, colon);
    file.index = std::atoi(setting.c_str() + colon + 1);
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file.path, ec)) return std::nullopt;
  return file;
}

}  // namespace

namespace {

std::optional<FontFile> AskFontconfig() {
  if (!FcInit()) return std::nullopt;
  std::optional<FontFile> found;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The best match alone may be a Latin-only face; walk the sorted list for one that has both
  // the ideographs and the Latin letters the interface uses.
  FcFontSet* set = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  if (set != nullptr) {
    for (int i = 0; i < set->nfont && !found; ++i) {
      FcPattern* font = set->fonts[i];
      if (!Covers(font, 0x4E2D) || !Covers(font, 0x91D1) || !Covers(font, 'A') ||
          !Covers(font, 0xFF0C)) {
        continue;
      }
      FcChar8* file = nullptr;
      if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
      int index = 0;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      // Copied because the string belongs to the font set, which is destroyed below.
      const std::string path = reinterpret_cast<const char*>(file);
      // FreeType reads these; SDL_ttf does not read bitmap-only formats well.
      if (path.ends_with(".pcf") || path.ends_with(".pcf.gz")) continue;
      found = FontFile{path, index};
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pattern);
  // Fontconfig keeps its whole configuration until it is finished with; the answer is all we need.
  FcFini();
  return found;
}

}  // namespace

std::optional<FontFile> FindCjkFont() {
  // Asked once per process: the installed fonts do not change while the game runs.
  static const std::optional<FontFile> found = AskFontconfig();
  return found;
}

FontLibrary::FontLibrary(const std::string& font_path) {
  if (!font_path.empty()) {
    file_ = ParseFontSetting(font_path);
    if (!file_) engine::Log::Warningf("font file {} not found; looking for an installed one", font_path);
  }
  if (!file_) {
    if (const char* env = std::getenv("GUAJI_FONT"); env != nullptr && *env != '\0') {
      file_ = ParseFontSetting(env);
      if (!file_) engine::Log::Warningf("GUAJI_FONT={} is not a font file", env);
    }
  }
  if (!file_) file_ = FindCjkFont();
  if (!file_) {
    engine::Log::Warning("no font with Chinese characters found; text is drawn as boxes");
    return;
  }
  if (TTF_Init() != 0) {
    engine::Log::Errorf("SDL_ttf did not start: {}", TTF_GetError());
    file_.reset();
    return;
  }
  ttf_started_ = true;
  MapFile();
  // Must follow MapFile, since Get reads from the mapping when there is one. The trial face stays
  // in the cache; on failure clearing file_ makes later Get calls return null.
  if (Get(24) == nullptr) {
    engine::Log::Errorf("font {} could not be opened: {}", file_->path, TTF_GetError());
    file_.reset();
  }
}

// The order matters: faces close before SDL_ttf quits, and the mapping goes last because open
// faces read from it.
FontLibrary::~FontLibrary() {
  for (std::vector<Face>& style : faces_) {
    for (Face& face : style) TTF_CloseFont(face.font);
  }
  if (ttf_started_) TTF_Quit();
  if (mapped_ != nullptr) munmap(const_cast<void*>(mapped_), mapped_size_);
}

// Optional step: on failure mapped_ stays null and Get opens the file by its path instead. The
// mapping remains valid after the descriptor is closed.
void FontLibrary::MapFile() {
  const int fd = open(file_->path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT_MAX) {  // SDL's memory reader counts in int
    void* at = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      mapped_ = at;
      mapped_size_ = static_cast<std::size_t>(st.st_size);
    }
  }
  close(fd);
}

const std::string& FontLibrary::path() const {
  static const std::string none;
  return file_ ? file_->path : none;
}

TTF_Font* FontLibrary::Get(int size, bool bold, bool italic) {
  if (!file_) return nullptr;
  size = std::clamp(size, 1, 512);
  std::vector<Face>& style = faces_[(bold ? 1u : 0u) | (italic ? 2u : 0u)];
  ++uses_;
  Face* oldest = nullptr;
  for (Face& face : style) {
    if (face.size == size) {
      face.used = uses_;
      return face.font;
    }
    if (oldest == nullptr || face.used < oldest->used) oldest = &face;
  }
  if (style.size() < kFacesPerStyle) {
    TTF_Font* font =
        mapped_ != nullptr
            ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(mapped_, static_cast<int>(mapped_size_)), 1, size, file_->index)
            : TTF_OpenFontIndex(file_->path.c_str(), size, file_->index);
    if (font == nullptr) return nullptr;
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    style.push_back(Face{font, size, uses_});
    return font;
  }
  // Reusing a face changes the size behind a pointer returned earlier, so callers should not keep
  // a TTF_Font across later Get calls. Its bold and italic flags still fit, as each style has its
  // own list.
  if (TTF_SetFontSize(oldest->font, size) != 0) return nullptr;
  oldest->size = size;
  oldest->used = uses_;
  return oldest->font;
}

std::optional<FontLibrary::Metrics> FontLibrary::MetricsOf(int size, bool bold, bool italic) {
  size = std::clamp(size, 1, 512);
  // The style takes the two low bits: size 24 in bold gives 97. A failed lookup is stored as well
  // and is not tried again.
  const int key = size << 2 | (bold ? 1 : 0) | (italic ? 2 : 0);
  if (const auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  std::optional<Metrics> metrics;
  if (TTF_Font* font = Get(size, bold, italic); font != nullptr) {
    metrics = Metrics{TTF_FontAscent(font), TTF_FontLineSkip(font)};
  }
  metrics_.emplace(key, metrics);
  return metrics;
}

std::size_t FontLibrary::openFaces() const {
  std::size_t n = 0;
  for (const std::vector<Face>& style : faces_) n += style.size();
  return n;
}

}  // namespace backend
