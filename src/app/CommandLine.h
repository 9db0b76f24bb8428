#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The program's options.
struct CommandLine {
    std::optional<std::string> config;      // --config FILE
    bool headless = false;                  // --headless
    std::optional<long long> frames;        // --frames N
    std::optional<std::string> screenshot;  // --screenshot FILE
    std::optional<std::string> script;      // --script FILE
    std::optional<std::uint64_t> seed;      // --seed N
    bool help = false;                      // --help, -h

    // Throws std::invalid_argument with a message for the user.
    static CommandLine Parse(const std::vector<std::string_view>& args);
    static std::string Usage();
};

} // namespace app
