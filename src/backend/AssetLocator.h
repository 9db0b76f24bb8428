#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// A resource path is relative, slash-separated and stays inside the resource tree: no empty
// start, no "." or ".." parts, no backslashes or control characters. Names built from stored
// data (item names) pass through here, so this is what keeps them from reaching other files.
bool IsSafeResourcePath(std::string_view resource_path);

// Finds resource files ("Show_Icon/icon/show_zeph_金币" -> .../Show_Icon/icon/show_zeph_金币.png)
// under a list of roots, earlier roots first.
class AssetLocator {
 public:
  explicit AssetLocator(std::vector<std::filesystem::path> roots);

  // The resources tree of the engine (engine::Application::assetsPath()).
  static AssetLocator Default();

  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // The first file of the resource with one of the extensions (".png"); the path itself when
  // it already names a file.
  std::optional<std::filesystem::path> Find(std::string_view resource_path,
                                            std::initializer_list<std::string_view> extensions) const;
  // Files with the extension directly inside a resource folder, one per name (earlier roots
  // win), sorted by name. Pairs of (name without extension, file).
  std::vector<std::pair<std::string, std::filesystem::path>> List(std::string_view folder,
                                                                  std::string_view extension) const;
  bool FolderExists(std::string_view folder) const;

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace backend
