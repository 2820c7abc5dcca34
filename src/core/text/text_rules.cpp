/*
 * Implements the numeric, comparison and trimming rules of text_rules.h. numericValue first strips
 * blanks, tabs and line feeds from the whole text. It then reads either an &H or &O whole number
 * through radixValue, or the longest decimal prefix, which it hands to std::from_chars. The other
 * functions are small independent views of a text.
 */
#include "core/text/text_rules.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace quarvo {

namespace {

bool skippedInNumbers(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

std::string withoutSkippedCharacters(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!skippedInNumbers(c)) compact.push_back(c);
    return compact;
}

// Accumulates digits left to right and stops at the first character that is not a digit of the
// radix, so "1FZ" in radix 16 gives 31 and "78" in radix 8 gives 7. Very long digit runs lose
// precision in the double rather than fail.
double radixValue(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix) break;
        value = value * radix + digit;
    }
    return value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double numericValue(std::string_view text) {
    const std::string s = withoutSkippedCharacters(text);
    // For example, "& h 1f" compacts to "&h1f", the h is upper-cased, and radixValue gets "1f",
    // giving 31. Any other character after & gives 0.
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H') return radixValue(std::string_view(s).substr(2), 16);
        if (kind == 'O') return radixValue(std::string_view(s).substr(2), 8);
        return 0;
    }

    // Copy the longest prefix that reads as a decimal number, in C syntax.
    // from_chars, unlike strtod, does not depend on the process's locale.
    std::string number;
    std::size_t i = 0;
    bool negative = false;
    // The sign is kept aside and applied at the end, since the copied number never holds it.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) number.push_back(s[i++]), anyDigit = true;
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) number.push_back(s[i++]), anyDigit = true;
    }
    // A text with no digit before any exponent, such as "-.", "" or "E5", reads as 0.
    if (!anyDigit) return 0;
    // Both E and D exponents are rewritten as e so that from_chars reads them. An exponent with no
    // digits, as in "12E", is left out, and the value stays 12.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        const std::size_t firstExponentDigit = exponent.size();
        while (j < s.size() && isDigit(s[j])) exponent.push_back(s[j++]);
        if (exponent.size() > firstExponentDigit) number += exponent;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec ==
        std::errc::result_out_of_range)  // beyond a double: as large or as small as it gets
        value = number.find("e-") == std::string::npos ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

std::string comparisonKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32) key.push_back(c);
    return key;
}

int firstCharCode(std::string_view text) {
    // The unsigned cast makes a byte such as 0xC9 give 201, never a negative code.
    return text.empty() ? 32 : static_cast<unsigned char>(text.front());
}

std::string_view trimTrailingBlanks(std::string_view text) {
    // Only the space is trimmed here; an all-blank or empty text gives an empty view.
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // An all-blank text has already returned empty, so find_last_not_of cannot give npos here.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace quarvo
