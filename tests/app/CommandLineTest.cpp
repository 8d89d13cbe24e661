/*
 * Feeds argument lists to CommandLine::Parse and checks both the parsed fields and the exit code.
 * A local helper builds the argv and silences the output. One test walks a table of values that
 * must be refused with exit code 2, the other pins values at the edge of their range that must
 * come through unchanged.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Parses `args` after the program name; `exitCode` is what a refusal would exit with.
std::optional<CommandLine> Parse(std::vector<std::string> args, int& exitCode) {
    // The name goes in before any pointer is taken: inserting later would move the strings and
    // leave argv dangling.
    args.insert(args.begin(), "velvet-rope");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // Overwrites the caller's value, so a 2 seen afterwards can only have been set by the parser.
    exitCode = -1;
    // GoogleTest allows one capture per stream at a time, so both are released below before the
    // next call.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto parsed = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), exitCode);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(CommandLine, RefusesWhatIsNotAFiniteNumberInRangeAndEmptyPaths) {
    // Several rows sit just past a limit: 18446744073709551616 is 2^64, one more than an unsigned
    // 64-bit seed can hold.
    const std::vector<std::vector<std::string>> refused = {
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-1"},
        {"--seconds", "1e10"},
        {"--seconds", "3s"},
        {"--dt", "nan"},
        {"--dt", "0"},
        {"--dt", "2"},
        {"--dt", " 0.1"},
        {"--frames", "99999999999999999999"},
        {"--frames", "1e20"},
        {"--frames", "-3"},
        {"--frames", "1.5"},
        {"--frames", ""},
        {"--seed", "-1"},
        {"--seed", "999999999999999999999999"},
        {"--seed", "18446744073709551616"},
        {"--seed", "0x10"},
        {"--save-dir", ""},
        {"--script", ""},
        {"--screenshot", ""},
        {"--now", "2026-02-30T10:00:00"},
        {"--now", "2026-12-24 21:30:00"},
        {"--now", "2026-12-24T21:30"},
        {"--now", "2026-12-24T24:00:00"},
        {"--now", "tomorrow"},
        {"--location", "nan,nan"},
        {"--location", "40.4,inf"},
    };
    for (const auto& args : refused) {
        int exitCode = 0;
        EXPECT_FALSE(Parse(args, exitCode)) << args[0] << " " << args[1];
        EXPECT_EQ(exitCode, 2) << args[0] << " " << args[1];
    }
}

TEST(CommandLine, TakesTheLargestValuesInRangeExactly) {
    int exitCode = 0;
    auto c = Parse({"--seed", "18446744073709551615", "--frames", "1000000000000", "--seconds", "0.5", "--dt",
                    "0.0001", "--now", "2024-02-29T23:59:59"},
                   exitCode);
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(c);
    EXPECT_EQ(*c->seed, 18446744073709551615ULL);
    EXPECT_EQ(*c->frames, 1000000000000L);
    EXPECT_EQ(*c->seconds, 0.5);
    // 0.0001 has no exact binary form, unlike 0.5 above, so this comparison allows rounding.
    EXPECT_FLOAT_EQ(c->dt, 0.0001f);
    ASSERT_TRUE(c->now);
    EXPECT_EQ(*c->now, (engine::DateTime{2024, 2, 29, 23, 59, 59}));

    // A seed of zero must count as given, while options left out stay empty.
    c = Parse({"--seed", "0"}, exitCode);
    ASSERT_TRUE(c);
    EXPECT_EQ(*c->seed, 0u);
    EXPECT_FALSE(c->now);
    EXPECT_FALSE(c->frames);
}

} // namespace
