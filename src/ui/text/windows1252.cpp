/*
 * Converts between QString and Windows-1252 bytes with its own table: only bytes 0x80 to 0x9F go
 * through it, every other byte is the code point of the same value, and byteOf searches the table
 * for the reverse lookup.
 */
#include "ui/text/windows1252.h"

#include <array>

namespace quarvo::ui {

namespace {

// Unicode of bytes 0x80..0x9F; the unassigned ones map to themselves.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

int byteOf(QChar c) {
    const char16_t u = c.unicode();
    // ASCII and 0xA0..0xFF map to themselves, so U+00E9 gives byte 0xE9 with no table lookup;
    // anything else is found by a linear search of the 32 entries or gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

QString fromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(kHighControls[byte - 0x80]) : QChar(byte));
    }
    return text;
}

std::string toWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const int byte = byteOf(c);
        bytes.push_back(static_cast<char>(byte < 0 ? '?' : byte));
    }
    return bytes;
}

bool representable(QChar c) {
    return byteOf(c) >= 0;
}

bool representable(const QString& text) {
    for (QChar c : text)
        if (!representable(c)) return false;
    return true;
}

}  // namespace quarvo::ui
