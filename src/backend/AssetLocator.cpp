/*
 * Maps resource names to files under an ordered list of roots. Find, List and FolderExists check
 * the name with IsSafeResourcePath before joining it to a root, and a refused name looks the same
 * as a missing one. File system errors are taken as "not there" and do not throw.
 */
#include "backend/AssetLocator.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"

namespace backend {

namespace fs = std::filesystem;

namespace {

// Going through char8_t makes the path read the bytes as UTF-8 on every platform; plain char would
// use the native narrow encoding, which can garble Chinese names on Windows.
fs::path Utf8Path(std::string_view text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string PathText(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

std::string_view TrimSlashes(std::string_view s) {
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  return s;
}

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    // A trailing slash names a folder; an empty part elsewhere ("a//b") is a mistake.
    if (part.empty() && end != path.size()) return false;
    if (part == "." || part == "..") return false;
    // Steps past the slash. After the last part, start becomes size + 1, which ends the loop;
    // "icon/" still gets one empty last part, which is allowed.
    start = end + 1;
  }
  for (const char c : path) {
    // With a signed char, UTF-8 bytes from 0x80 up are negative and would be refused as control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == '\\' || c == 0x7F) return false;
  }
  return true;
}

AssetLocator::AssetLocator(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

AssetLocator AssetLocator::Default() {
  return AssetLocator({engine::Application::assetsPath()});
}

std::optional<fs::path> AssetLocator::Find(std::string_view resource_path,
                                           std::initializer_list<std::string_view> extensions) const {
  if (!IsSafeResourcePath(resource_path)) return std::nullopt;
  std::error_code ec;
  for (const fs::path& root : roots_) {
    const fs::path base = root / Utf8Path(resource_path);
    for (const std::string_view ext : extensions) {
      fs::path file = base;
      // Appends the extension and replaces nothing, so "a.b" becomes "a.b.png" and not "a.png".
      file += Utf8Path(ext);
      if (fs::is_regular_file(file, ec)) return file;
    }
    // Tried before moving on, so a bare match in an earlier root beats an extension match in a
    // later one.
    if (fs::is_regular_file(base, ec)) return base;
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, fs::path>> AssetLocator::List(std::string_view folder,
                                                                 std::string_view extension) const {
  std::map<std::string, fs::path> found;
  const std::string_view trimmed = TrimSlashes(folder);
  if (!trimmed.empty() && !IsSafeResourcePath(trimmed)) return {};
  for (const fs::path& root : roots_) {
    const fs::path dir = trimmed.empty() ? root : root / Utf8Path(trimmed);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    // An error while stepping ends this root's listing but keeps the entries found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const fs::path& file = it->path();
      if (PathText(file.extension()) != extension) continue;
      found.emplace(PathText(file.stem()), file);  // an earlier root keeps its entry
    }
  }
  return {found.begin(), found.end()};
}

bool AssetLocator::FolderExists(std::string_view folder) const {
  const std::string_view trimmed = TrimSlashes(folder);
  // An empty name is no folder here, whereas List takes it as the root itself.
  if (trimmed.empty() || !IsSafeResourcePath(trimmed)) return false;
  std::error_code ec;
  for (const fs::path& root : roots_) {
    if (fs::is_directory(root / Utf8Path(trimmed), ec)) return true;
  }
  return false;
}

}  // namespace backend
