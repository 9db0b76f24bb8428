#pragma once

#include <functional>
#include <string>

namespace DruvanMVC {

// The core writes its few debug lines through this hook, so that the layers above can route them
// into the engine's log without the core depending on it. Without a hook the lines go to std::clog.
using LogHook = std::function<void(const std::string& line)>;

void SetDebugLogHook(LogHook hook);
void DebugLog(const std::string& line);

} // namespace DruvanMVC
