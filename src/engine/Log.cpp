/*
 * Passes each line to the innermost living capture and then, if there is none or it echoes, to the
 * sink. One recursive mutex guards the sink, the minimum level, the chain of captures and their
 * recorded lines. Each capture restores the one it replaced, so captures must end in the reverse
 * order of their construction.
 */
#include "engine/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

struct LogState {
    // Recursive because the sink runs with the lock held: a sink that logs a line itself enters
    // Write again on the same thread.
    std::recursive_mutex mutex;
    Log::Sink sink;
    LogCapture* capture = nullptr;
    LogLevel minimum = LogLevel::Debug;
};

LogState& State() {
    static LogState state;
    return state;
}

void DefaultSink(LogLevel level, std::string_view text) {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("guaji");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // ToSink has already dropped what is below the minimum; at spdlog's default level, info,
        // the Debug lines would be lost here.
        l->set_level(spdlog::level::trace);
        return l;
    }();
    switch (level) {
    case LogLevel::Debug: logger->debug("{}", text); break;
    case LogLevel::Info: logger->info("{}", text); break;
    case LogLevel::Warning: logger->warn("{}", text); break;
    case LogLevel::Error: logger->error("{}", text); break;
    }
}

void ToSink(LogState& s, LogLevel level, std::string_view text) {
    // Applies to a custom sink as well as to the default one.
    if (level < s.minimum) return;
    if (s.sink) {
        s.sink(level, text);
    } else {
        DefaultSink(level, text);
    }
}

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.capture) {
        s.capture->Record(level, text);
        // Without echo the line ends here. With echo it goes straight to the sink, so an outer
        // capture does not get it either way.
        if (!s.capture->echo_) return;
    }
    ToSink(s, level, text);
}

void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    previous_ = s.capture;
    s.capture = this;
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capture = previous_;
}

// Takes no lock of its own: Write calls it with the mutex held.
void LogCapture::Record(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

// Returns a copy, so the caller can go through it while other threads keep logging.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(State().mutex);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> out;
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> out;
    for (const auto& l : lines_) {
        if (l.level == level) out.push_back(l.text);
    }
    return out;
}

// Compares whole lines: "heroes" does not match a line "3 heroes".
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(State().mutex);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(State().mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == text; });
}

void LogCapture::Clear() {
    std::lock_guard lock(State().mutex);
    lines_.clear();
}

} // namespace engine
