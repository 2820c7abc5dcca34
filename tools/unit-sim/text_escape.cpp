/*
 * Turns arbitrary bytes into one printable token and back: escapeBytes writes backslash forms for
 * CR, LF, tab, backslash and double quote, copies printable ASCII as it is and writes any other
 * byte as \x with two upper-case hex digits; unescapeText reads those forms back and returns
 * nothing on any malformed escape.
 */
#include "text_escape.h"

namespace {

// Gives the value 0..15 of a hex digit in either case, or -1 so that unescapeText rejects the
// escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string escapeBytes(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() + 2);
    for (char ch : bytes) {
        // Unsigned, so a byte such as 0xFF splits into kHex indices 15 and 15.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            default:
                if (c >= 0x20 && c <= 0x7E) {
                    out += ch;
                } else {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                }
        }
    }
    return out;
}

std::optional<std::string> unescapeText(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end of the text is malformed.
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'x': {
                // Both hex digits must follow the x: for a trailing \x4, i + 2 equals the size and
                // the text is rejected.
                if (i + 2 >= text.size()) return std::nullopt;
                const int hi = hexValue(text[i + 1]);
                const int lo = hexValue(text[i + 2]);
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                // Skips both digits; the loop's ++i then steps past the second one.
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}
