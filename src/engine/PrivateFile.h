#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces `file` with `text` as one step (written beside it, then renamed over it), readable and
// writable by its owner only: the local files that identify a player are nobody else's to read.
// Returns false with the reason in `error` when the file cannot be written; the old file is then
// left as it was.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view text, std::string& error);

// Moves a file that cannot be read aside, to "<file>.damaged-<n>" with the first n not yet taken,
// so it is kept for the player and never overwritten. Returns the new path, empty when it failed.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& file);

} // namespace engine
