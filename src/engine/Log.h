#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// "Debug", "Info", "Warning", "Error".
std::string_view LogLevelName(LogLevel level);

// The process log. Lines go to the sink: by default spdlog on stderr; a LogCapture takes them
// instead while it lives. Thread-safe.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // fmt-formatted forms: Log::Infof("{} heroes", n).
    template <class... Args>
    static void Debugf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Replaces the default sink (nullptr restores spdlog on stderr). Captures still take precedence.
    static void SetSink(Sink sink);
    // Lines below this level are dropped before reaching the default sink (captures see all).
    static void SetMinimumLevel(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// Records every line written while it lives (innermost capture only), for tests that assert on
// exact log lines. With echo set the lines also reach the normal sink.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // The texts of the lines, optionally only those of one level.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Record(LogLevel level, std::string_view text);

    LogCapture* previous_;
    bool echo_;
    std::vector<LogLine> lines_;
};

} // namespace engine
