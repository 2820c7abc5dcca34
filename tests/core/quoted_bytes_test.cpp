// Bytes shown as quoted text: one printed form for every byte value, read
// back to the same bytes, and anything that is not such a text refused.

#include "core/text/quoted_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvo {
namespace {

TEST(QuotedBytes, EachKindOfByteHasItsForm) {
    const struct {
        std::string bytes;
        std::string quoted;
    } cases[] = {
        {"", R"("")"},
        {"Y         ", R"("Y         ")"},  // trailing blanks stay inside the quotes
        {"\r\n\t", R"("\r\n\t")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {std::string(1, '\0'), R"("\x00")"},
        {"\x1F ~\x7F", R"("\x1F ~\x7F")"},  // the edges of printable ASCII
        {"M\xFC", R"("M\xFC")"},            // upper-case hex, never decoded
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quoteBytes(c.bytes), c.quoted) << c.quoted;
        std::string back;
        EXPECT_TRUE(unquoteBytes(c.quoted, back)) << c.quoted;
        EXPECT_EQ(back, c.bytes) << c.quoted;
    }
}

TEST(QuotedBytes, EveryByteValueReadsBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string back = "left over";
    ASSERT_TRUE(unquoteBytes(quoteBytes(all), back));
    EXPECT_EQ(back, all);
}

TEST(QuotedBytes, ReadsLowerCaseHex) {
    std::string back;
    ASSERT_TRUE(unquoteBytes(R"("\xfc\xAb")", back));
    EXPECT_EQ(back, "\xFC\xAB");
}

TEST(QuotedBytes, RefusesWhatIsNotOneQuotedText) {
    const char* const cases[] = {
        "",          "\"", "abc", "\"abc", "abc\"",
        "\"a\"b\"",  // a bare quote inside
        "\"\\\"",    // the closing quote escaped
        "\"\\q\"",   // an unknown escape
        "\"\\x4\"",  // one hex digit
        "\"\\xG0\"",
    };
    for (const char* c : cases) {
        std::string bytes;
        EXPECT_FALSE(unquoteBytes(c, bytes)) << c;
    }
}

}  // namespace
}  // namespace quarvo
