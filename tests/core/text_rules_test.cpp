/*
 * Checks four text helpers: how much of a text reads as a number, the key texts are compared by,
 * the code of a text's first character, and the byte order of colour words.
 */
#include "core/text/text_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text/colour.h"

namespace quarvo {
namespace {

struct NumericCase {
    std::string text;
    double value;
};

class NumericValue : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericValue, ReadsAsFarAsTheNumberGoes) {
    EXPECT_DOUBLE_EQ(numericValue(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Blanks, tabs and line feeds anywhere are skipped but a CR ends the number, so "12\r\n34" reads
// 12 while " 1 2\t3\n4" reads 1234. Reading stops at the first other character; "&H" and "&O" read
// hex and octal, E or d starts an exponent, and only one sign is taken, so "--4" gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericValue,
    ::testing::Values(NumericCase{"", 0}, NumericCase{"7", 7}, NumericCase{"7         ", 7},
                      NumericCase{"0123", 123}, NumericCase{" 1 2\t3\n4", 1234},
                      NumericCase{"12F3", 12}, NumericCase{"12,5", 12}, NumericCase{"1.5", 1.5},
                      NumericCase{"1.2.3", 1.2}, NumericCase{".5", 0.5}, NumericCase{".", 0},
                      NumericCase{"-42", -42}, NumericCase{"+42", 42}, NumericCase{"--4", 0},
                      NumericCase{"- 4", -4}, NumericCase{"1E3", 1000}, NumericCase{"1d2", 100},
                      NumericCase{"2.5E-1", 0.25}, NumericCase{"3E", 3}, NumericCase{"3E+", 3},
                      NumericCase{"&H1F", 31}, NumericCase{"&hff", 255}, NumericCase{"&O17", 15},
                      NumericCase{"&H", 0}, NumericCase{"&X1", 0}, NumericCase{"Y", 0},
                      NumericCase{"Release\r\n", 0}, NumericCase{"12\r\n34", 12},
                      NumericCase{"2021", 2021}, NumericCase{"1E400", HUGE_VAL},
                      NumericCase{"1E-400", 0}));

// Every byte up to 32 goes, control codes and blanks alike; 0x7F and bytes above 127 stay.
TEST(TextRules, ComparisonKeyDropsEveryCodeUpTo32) {
    EXPECT_EQ(comparisonKey("VER_ORIR-3 \r\n \r\n       \r\n"), "VER_ORIR-3");
    EXPECT_EQ(comparisonKey(" AB 12 "), "AB12");
    const std::string withControls =
        "a\x01\x1f\x7f"
        "b\xe9";
    EXPECT_EQ(comparisonKey(withControls),
              "a\x7f"
              "b\xe9");
    EXPECT_EQ(comparisonKey(""), "");
}

// An empty text gives 32 like a leading blank, and bytes above 127 come back as positive codes.
TEST(TextRules, FirstCharCodeIs32ForAnEmptyText) {
    EXPECT_EQ(firstCharCode(""), 32);
    EXPECT_EQ(firstCharCode(" 1"), 32);
    EXPECT_EQ(firstCharCode("Y"), 'Y');
    EXPECT_EQ(firstCharCode("\xe9"), 0xe9);
}

// 0xFF8080 becomes 0x008080FF: the red and blue bytes trade places.
TEST(TextRules, ColourWordsHoldRedInTheLowestByte) {
    EXPECT_EQ(colourWord(0xFF8080), 0x008080FFu);
    EXPECT_EQ(colourWord(0x8080FF), 0x00FF8080u);
    EXPECT_EQ(rgbOf(colour::kYellowArea), 0xFFFFC0u);
}

}  // namespace
}  // namespace quarvo
