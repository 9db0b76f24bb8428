/*
 * Turns the program's arguments into a CommandLine value and supplies the help text. Parse walks
 * the list once, accepts a value as "--name=value" or as the following argument, and sends numbers
 * through detail::Number. The first bad argument throws, so a caller gets either a complete result
 * or none. When an option is repeated, the last value stays.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The program's options. (Defined here, so the tests of the program can parse lines too.)
struct CommandLine {
    // An empty optional means the option was not given, which differs from a given zero: "--frames
    // 0" runs no frames, while leaving it out sets no limit.
    std::optional<std::string> config;      // --config FILE
    bool headless = false;                  // --headless
    std::optional<long long> frames;        // --frames N
    std::optional<std::string> screenshot;  // --screenshot FILE
    std::optional<std::string> script;      // --script FILE
    std::optional<std::uint64_t> seed;      // --seed N
    bool verbose = false;                   // --verbose: debug lines too
    bool help = false;                      // --help, -h

    // Throws std::invalid_argument with a message for the user.
    static CommandLine Parse(const std::vector<std::string_view>& args);
    static std::string Usage();
};

namespace detail {

template <class T>
T Number(std::string_view option, std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" parses as 12 but stops at the x, so it is refused.
    // Empty text, a leading space or plus sign, a number too large for T, and a minus sign for an
    // unsigned T fail here too.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(std::string(option) + " needs a whole number, not \"" + std::string(text) + "\"");
    }
    return value;
}

} // namespace detail

inline CommandLine CommandLine::Parse(const std::vector<std::string_view>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool inlineValue = false;
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                value = arg.substr(eq + 1);
                // Cutting arg down to the bare name lets the comparisons below treat both
                // spellings alike. Only the first '=' splits, so "--config=a=b" gives the value
                // "a=b".
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        // Call this at most once per option, because the separate form advances i past the value.
        // It accepts what follows even if it starts with a dash, so "--frames -5" reaches the
        // check for negatives. "--config=" yields an empty value and not an error.
        auto next = [&]() -> std::string_view {
            if (inlineValue) return value;
            if (i + 1 >= args.size()) throw std::invalid_argument(std::string(arg) + " needs a value");
            return args[++i];
        };
        if ((arg == "--help" || arg == "--headless" || arg == "--verbose") && inlineValue) {
            throw std::invalid_argument(std::string(arg) + " takes no value");
        }
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--config") {
            line.config = std::string(next());
        } else if (arg == "--frames") {
            const long long n = detail::Number<long long>(arg, next());
            if (n < 0) throw std::invalid_argument("--frames cannot be negative");
            line.frames = n;
        } else if (arg == "--screenshot") {
            line.screenshot = std::string(next());
        } else if (arg == "--script") {
            line.script = std::string(next());
        } else if (arg == "--seed") {
            line.seed = detail::Number<std::uint64_t>(arg, next());
        } else {
            // Quotes args[i] and not arg, so the user sees the argument as typed, with its
            // "=value" part.
            throw std::invalid_argument("unknown option \"" + std::string(args[i]) + "\"");
        }
    }
    return line;
}

inline std::string CommandLine::Usage() {
    return "usage: guaji [options]\n"
           "\n"
           "  --config FILE      settings file (else GUAJI_CONFIG, ./guaji.toml, ~/.config/guaji/guaji.toml)\n"
           "  --headless         no window and no sound; frames are drawn off screen\n"
           "  --frames N         run N frames, then stop (30 frames a second)\n"
           "  --screenshot FILE  write what the screen shows as a PNG at the end of the run\n"
           "  --script FILE      run a test-driver script (tap, type, frames, expect, ...)\n"
           "  --seed N           fixed random seed, for reproducible runs\n"
           "  --verbose          log debug lines too (the log starts at info lines)\n"
           "  --help             this text\n";
}

} // namespace app
