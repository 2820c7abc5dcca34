#pragma once
// The text rules shared by packing, showing, the version check and Verify.

#include <string>
#include <string_view>

namespace quarvo {

// Numeric value of a text: blanks, tabs and line feeds are skipped wherever
// they stand; then an optional sign, digits with at most one decimal point,
// and an optional E or D exponent, read as far as they go. "&H" and "&O"
// start a hexadecimal or octal whole number. No number at the start gives 0.
double numericValue(std::string_view text);

// The text without any character of code 32 or less, the rest in order.
std::string comparisonKey(std::string_view text);

// Code of the first character, 32 for an empty text.
int firstCharCode(std::string_view text);

// Trailing blanks removed.
std::string_view trimTrailingBlanks(std::string_view text);

// The blank, tab, line feed, vertical tab, form feed and carriage return.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The text without the leading and trailing characters that `blanks` holds.
std::string trimmed(std::string_view text, std::string_view blanks = " ");

}  // namespace quarvo
