/*
 * Turns any bytes into a double-quoted printable text and back. quoteBytes escapes every byte
 * outside printable ASCII. unquoteBytes accepts what quoteBytes writes, plus lower-case hex
 * digits, and returns false on anything else.
 */
#include "core/text/quoted_bytes.h"

namespace quarvo {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string quoteBytes(std::string_view bytes) {
    std::string out = "\"";
    // Reserves enough for the all-printable case; escapes grow the string beyond it as needed.
    out.reserve(bytes.size() + 2);
    for (const char c : bytes) {
        // The unsigned copy serves the range test and the hex digits. Since char may be signed, a
        // byte such as 0xE9 would otherwise compare below 0x20 and give a negative index.
        const auto u = static_cast<unsigned char>(c);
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
                if (u >= 0x20 && u <= 0x7E) {
                    out += c;
                } else {
                    // For example, byte 0x07 becomes \x07 and byte 0xFF becomes \xFF, always with
                    // two upper-case digits.
                    out += "\\x";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                }
        }
    }
    out += '"';
    return out;
}

bool unquoteBytes(std::string_view quoted, std::string& bytes) {
    // A text without both enclosing quotes is rejected, and so are an empty text and a lone quote.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
    quoted = quoted.substr(1, quoted.size() - 2);
    // bytes is cleared only after the quote check, so after a false return it may be untouched or
    // partly filled.
    bytes.clear();
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        const char c = quoted[i];
        // An unescaped quote inside the text is never written by quoteBytes, so the text is
        // rejected.
        if (c == '"') return false;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // A backslash as the last character has nothing to escape and fails.
        if (++i >= quoted.size()) return false;
        switch (quoted[i]) {
            case 'r':
                bytes += '\r';
                break;
            case 'n':
                bytes += '\n';
                break;
            case 't':
                bytes += '\t';
                break;
            case '\\':
                bytes += '\\';
                break;
            case '"':
                bytes += '"';
                break;
            case 'x': {
                // With i at the x, two more characters must follow, so i + 2 must still be a valid
                // index.
                if (i + 2 >= quoted.size()) return false;
                const int high = hexValue(quoted[i + 1]);
                const int low = hexValue(quoted[i + 2]);
                if (high < 0 || low < 0) return false;
                // For example, \x4a gives 4*16+10 = 74; lower-case digits are read too, though
                // quoteBytes writes upper case.
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

}  // namespace quarvo
