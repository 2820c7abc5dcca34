/*
 * Checks parseOptions on whole command lines: the defaults of an empty list, values given as a
 * separate word or after '=', backslash escapes decoded inside texts, repeated --record entries
 * kept in order, and lines that must each be refused. A valid line is recognised only by an empty
 * error string, so each test looks at error before trusting the options.
 */
#include <gtest/gtest.h>

#include "sim_options.h"

namespace {

// An empty argument list must parse cleanly, and each optional fault stays unset, so nothing
// misbehaves unless asked.
TEST(SimOptions, DefaultsAreAQuietWellBehavedUnit) {
    const OptionsResult r = parseOptions({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.version, "VER_ORIR-3");
    EXPECT_EQ(r.options.gapMs, 15);
    EXPECT_EQ(r.options.charUs, 1042);
    EXPECT_EQ(r.options.com, 0);
    EXPECT_FALSE(r.options.earlyTerminator.has_value());
    EXPECT_FALSE(r.options.dropAfter.has_value());
}

TEST(SimOptions, ValuesInBothSpellingsAndCombinedFlags) {
    // Zero is a valid count for --drop-after here, while --com 0 and --stray-before-ready 0 are
    // refused below. In --record=58=0,F\r the option's own '=' comes first, then N=TEXT, and the
    // escape makes record 58 four bytes long.
    const OptionsResult r =
        parseOptions({"--com", "2", "--gap-ms=0", "--early-terminator", "58", "--bang-bang",
                      "--no-ready-after=20", "--drop-after", "0", "--version", "VER\\r\\n\\x01",
                      "--log-times", "--record", "56=0455", "--record=58=0,F\\r"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.com, 2);
    EXPECT_EQ(r.options.gapMs, 0);
    EXPECT_EQ(r.options.earlyTerminator, 58);
    EXPECT_TRUE(r.options.bangBang);
    EXPECT_TRUE(r.options.logTimes);
    EXPECT_EQ(r.options.noReadyAfter, 20);
    EXPECT_EQ(r.options.dropAfter, 0);
    EXPECT_EQ(r.options.version, std::string("VER\r\n\x01"));
    EXPECT_EQ(r.options.records,
              (std::vector<std::pair<int, std::string>>{{56, "0455"}, {58, "0,F\r"}}));
}

TEST(SimOptions, RefusesWhatItCannotServe) {
    // Each line hits one refusal: a number out of range, a number with trailing text or a sign, a
    // missing value, a value on a flag, a broken escape, an unknown or short option, or two faults
    // that cannot both hold.
    const std::vector<std::vector<std::string>> bad = {
        {"--com", "0"},
        {"--com", "100"},
        {"--gap-ms", "-1"},
        {"--gap-ms", "5ms"},
        {"--early-terminator", "60"},
        {"--drop-after"},
        {"--silent=yes"},
        {"--version", "bad\\q"},
        {"--version", "cut\\x4"},
        {"--frobnicate"},
        {"-s"},
        {"--early-terminator", "3", "--missing-terminator"},
        {"--glued-version", "--immediate-terminator"},
        {"--bang-bang", "--paced-bang-bang"},
        {"--stray-before-ready", "0"},
        {"--reply-ms", "10001"},
        {"--record", "60=x"},
        {"--record", "0455"},
        {"--record", "56=bad\\q"},
    };
    for (const auto& args : bad) {
        // args[0] names the failing case in the output; every case has at least one word.
        EXPECT_NE(parseOptions(args).error, "") << args[0];
    }
}

}  // namespace

namespace {

// A replay plays the trace as it was: options that change the unit's answers
// would make it another unit.
TEST(SimOptions, ReplayGoesOnlyWithTheLinkAndTimes) {
    // Only --com and --log-times may go with --replay; anything shaping the answers or their
    // timing, even --latency-ms, is refused, and so is an empty file name.
    const OptionsResult r = parseOptions({"--com", "1", "--replay", "field.trace", "--log-times"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.replay, "field.trace");
    for (const char* other : {"--latency-ms=16", "--silent", "--gap-ms=0", "--drop-after=3"})
        EXPECT_NE(parseOptions({"--replay", "field.trace", other}).error, "") << other;
    EXPECT_NE(parseOptions({"--replay="}).error, "");
}

}  // namespace
