/*
 * Converts UTF-8 and UTF-16 text to Windows-1252 bytes one character at a time; decodeAt is the
 * one UTF-8 decoder shared by validation, conversion and the search for a character without a
 * byte, and windows1252ByteOf decides for each code whether a byte exists.
 */
#include "files/common/text_encoding.h"

#include <cstdint>
#include <cstdio>

#include "core/text/windows1252.h"

namespace quarvo {

namespace {

char windows1252Byte(char32_t code) {
    const int byte = windows1252ByteOf(code);
    // A negative answer means no byte, which becomes kNoWindows1252Byte.
    return byte < 0 ? kNoWindows1252Byte : static_cast<char>(byte);
}

// The length of the UTF-8 sequence at `at` and its character; 0 when it is
// not well-formed.
std::size_t decodeAt(std::string_view text, std::size_t at, char32_t& code) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 0;
    // The lead byte's high bits give the length: 0xxxxxxx one, 110xxxxx two, 1110xxxx three,
    // 11110xxx four; a continuation byte or 0xF8 and above as lead is refused.
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not well-formed.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and codes beyond Unicode are not UTF-8.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest is indexed by length, so two bytes must give at least 0x80: C0 80, an overlong
    // zero, decodes to 0 and is refused.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

bool isUtf8(std::string_view text) {
    char32_t code = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decodeAt(text, at, code);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    char32_t code = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decodeAt(text, at, code);
        // An ill-formed byte becomes one kNoWindows1252Byte and the scan moves on by a single
        // byte, so the sequence after it is still read.
        bytes += length == 0 ? kNoWindows1252Byte : windows1252Byte(code);
        at += length == 0 ? 1 : length;
    }
    return bytes;
}

std::optional<char32_t> firstCharacterWithoutWindows1252Byte(std::string_view text) {
    char32_t code = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decodeAt(text, at, code);
        // Ill-formed bytes are passed over here; only a well-decoded character without a byte is
        // returned.
        if (length != 0 && windows1252ByteOf(code) < 0) return code;
        at += length == 0 ? 1 : length;
    }
    return std::nullopt;
}

std::string unicodeName(char32_t code) {
    char name[16];
    // At least four hex digits: 0xE9 gives U+00E9, 0x1F600 gives U+1F600.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

bool startsWithUtf16ByteOrderMark(std::string_view bytes) {
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

std::string utf16ToWindows1252(std::string_view bytes) {
    // FF FE means little-endian; anything else, FE FF included, is read big-endian.
    const bool little = bytes.substr(0, 2) == "\xFF\xFE";
    auto unitAt = [&](std::size_t at) -> char32_t {
        const auto first = static_cast<std::uint8_t>(bytes[at]);
        const auto second = static_cast<std::uint8_t>(bytes[at + 1]);
        return little ? char32_t(first | (second << 8)) : char32_t((first << 8) | second);
    };
    std::string text;
    // Starting at 2 skips the mark, and each step takes one two-byte unit while both bytes exist.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        char32_t code = unitAt(at);
        if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes.size()) {
            const char32_t low = unitAt(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // A high surrogate followed by a low one joins into one code: D83D DE00 gives
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a lone surrogate falls through to
                // kNoWindows1252Byte.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        text += (code >= 0xD800 && code <= 0xDFFF) ? kNoWindows1252Byte : windows1252Byte(code);
    }
    return text;
}

}  // namespace quarvo
