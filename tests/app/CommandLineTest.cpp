/*
 * Checks the command-line parser from three sides: accepted options, refused arguments and the
 * usage text. Parse is called directly on argument lists without a program name. Refusal means
 * throwing std::invalid_argument.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using app::CommandLine;

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    // Mixes a value in the next argument with a value after "=", so both forms have to work within
    // one list.
    const CommandLine line = CommandLine::Parse({"--config", "a.toml", "--headless", "--frames=5", "--screenshot",
                                                 "shot.png", "--script=run.txt", "--seed", "42"});
    EXPECT_EQ(line.config, "a.toml");
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 5);
    EXPECT_EQ(line.screenshot, "shot.png");
    EXPECT_EQ(line.script, "run.txt");
    EXPECT_EQ(line.seed, 42u);
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.verbose);
    EXPECT_TRUE(CommandLine::Parse({"--verbose"}).verbose);

    // An empty list is valid and leaves these options testing false.
    const CommandLine none = CommandLine::Parse({});
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.frames);
    EXPECT_FALSE(none.seed);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // Each entry is one whole argument list. Numbers must be used up completely, so "5x" is
    // refused rather than read as 5; flags take no value, and a bare word is no option.
    const std::vector<std::vector<std::string_view>> bad{
        {"--frames"},          {"--frames", "five"}, {"--frames", "-1"}, {"--frames", "5x"},
        {"--seed", "-3"},      {"--windowed"},       {"--headless=yes"}, {"shot.png"},
        {"--config"},          {"--verbose=1"},
    };
    for (const auto& args : bad) {
        std::string joined;
        for (auto a : args) joined += std::string(a) + " ";
        // Names the failing list in the report, since every case shares the one expectation below.
        SCOPED_TRACE(joined);
        EXPECT_THROW(CommandLine::Parse(args), std::invalid_argument);
    }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--config", "--headless", "--frames", "--screenshot", "--script", "--seed", "--verbose", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
