/*
 * Keeps the hook in a function-local static, so it is constructed on first use, even during
 * another file's static initialisation.
 */
#include "mvc/Log.h"

#include <iostream>
#include <utility>

namespace DruvanMVC {

namespace {
LogHook& Hook() {
    static LogHook hook;
    return hook;
}
} // namespace

void SetDebugLogHook(LogHook hook) { Hook() = std::move(hook); }

void DebugLog(const std::string& line) {
    if (const LogHook& hook = Hook()) {
        hook(line);
    } else {
        std::clog << line << '\n';
    }
}

} // namespace DruvanMVC
