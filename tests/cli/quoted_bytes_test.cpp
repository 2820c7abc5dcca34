// What `quarvo-cli read` prints of a record: scripts parse it, so every byte
// the unit may send has exactly one printed form, and the printed text reads
// back to the same bytes.

#include "core/text/quoted_bytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace quarvo::cli {
namespace {

TEST(QuotedExactly, PrintsEachByteAsTheTableSays) {
    struct Case {
        std::string bytes;
        std::string printed;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"0041446681", R"("0041446681")"},
        {"Y         ", R"("Y         ")"},  // trailing blanks show inside the quotes
        {"Release\r\n ", R"("Release\r\n ")"},
        {"\n", R"("\n")"},
        {"\r", R"("\r")"},
        {"\t", R"("\t")"},
        {"\\", R"("\\")"},
        {"\"", R"("\"")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {std::string(1, '\0'), R"("\x00")"},
        {"\x01\x1B\x1F", R"("\x01\x1B\x1F")"},
        {" ~", R"(" ~")"},  // 0x20 and 0x7E: the ends of printable ASCII
        {"\x7F", R"("\x7F")"},
        {"\x80\x81\x9D\xA0", R"("\x80\x81\x9D\xA0")"},
        {"M\xFC"
         "ller",
         R"("M\xFCller")"},  // Windows-1252 u-umlaut: escaped, not decoded
        {"\xFF", R"("\xFF")"},
        {"----------", R"("----------")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoteBytes(c.bytes), c.printed) << "bytes of size " << c.bytes.size();
    }
}

// A reader as a script would write it: the printed form between its quotes,
// with the escapes above. nullopt for anything else.
std::optional<std::string> unquote(const std::string& printed) {
    if (printed.size() < 2 || printed.front() != '"' || printed.back() != '"') return std::nullopt;
    std::string bytes;
    for (std::size_t i = 1; i + 1 < printed.size(); ++i) {
        const char c = printed[i];
        if (c == '"') return std::nullopt;  // an unescaped quote inside
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i + 1 >= printed.size()) return std::nullopt;
        switch (printed[i]) {
            case '\\':
                bytes += '\\';
                break;
            case '"':
                bytes += '"';
                break;
            case 'r':
                bytes += '\r';
                break;
            case 'n':
                bytes += '\n';
                break;
            case 't':
                bytes += '\t';
                break;
            case 'x':
                if (i + 3 >= printed.size()) return std::nullopt;
                bytes += static_cast<char>(std::stoi(printed.substr(i + 1, 2), nullptr, 16));
                i += 2;
                break;
            default:
                return std::nullopt;
        }
    }
    return bytes;
}

TEST(QuotedExactly, EveryByteValuePrintsAsPlainAsciiAndReadsBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string printed = quoteBytes(all);
    for (const char c : printed) {
        const auto byte = static_cast<unsigned char>(c);
        ASSERT_TRUE(byte >= 0x20 && byte < 0x7F) << "byte " << int(byte) << " printed raw";
    }
    EXPECT_EQ(unquote(printed), all);
}

}  // namespace
}  // namespace quarvo::cli
