/*
 * Checks escapeBytes and unescapeText as inverses: plain printable bytes pass unchanged, quote,
 * backslash, control and high bytes become one escape each, output stays within printable ASCII
 * for all 256 byte values, and truncated or unknown escapes make unescapeText return no value.
 */
#include "text_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEscape, OneUnambiguousTokenPerByte) {
    const struct {
        std::string bytes;
        std::string escaped;
    } cases[] = {
        {"Y         ", "Y         "},
        {"Release\r\n ", "Release\\r\\n "},
        {"a\"b\\c\t", "a\\\"b\\\\c\\t"},
        {std::string("\x00\x7F\xFF", 3), "\\x00\\x7F\\xFF"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeBytes(c.bytes), c.escaped);
        EXPECT_EQ(unescapeText(c.escaped), c.bytes);
    }
}

TEST(TextEscape, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const std::string escaped = escapeBytes(all);
    for (char c : escaped) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << int(c);
    EXPECT_EQ(unescapeText(escaped), all);
}

TEST(TextEscape, RejectsBrokenEscapes) {
    for (const char* text : {"\\", "\\q", "\\x", "\\x4", "\\xG0"}) {
        EXPECT_FALSE(unescapeText(text).has_value()) << text;
    }
}

}  // namespace
