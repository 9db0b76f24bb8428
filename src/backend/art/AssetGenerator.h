#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace backend {

class FontLibrary;

struct GeneratedFile {
  std::string resource_path;  // relative to the output folder, with extension
  std::size_t bytes = 0;
  std::uint32_t checksum = 0;  // FNV-1a of the content
};

struct GenerateReport {
  std::vector<GeneratedFile> files;
  std::size_t written = 0;  // files whose content changed (the rest were already up to date)
};

// Writes the placeholder pictures and sounds under `out_dir` at their resource paths, plus
// "placeholder-manifest.txt" (one "path<TAB>bytes<TAB>checksum" line per file). Output is the same on every
// run; unchanged files are left alone, and each file is replaced in one rename, so several
// builds may run it at once. Throws std::runtime_error when a file cannot be written.
GenerateReport GenerateAssets(const std::filesystem::path& out_dir, FontLibrary& fonts);

}  // namespace backend
